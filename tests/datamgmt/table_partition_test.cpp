// Partitioning a table through the analysis frame: new tables of each group's active rows
// with every column and no colours, tab-separated files read back against R's split(), the
// file names cleaned and kept apart, workbooks of both kinds, and a file that cannot be written.
#include "datamgmt/table_partition.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "core/errors.h"
#include "data/formats/excel_workbook.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/stats/sampling/new_table_windows.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace table_partition_test {

using Textos = std::vector<std::string>;
using S = TSalidaParticion;

// The cells of a workbook's first sheet, by (row, column) from 1.
std::map<std::pair<int, int>, std::string> CeldasDeLibro(const std::string& ruta) {
  std::map<std::pair<int, int>, std::string> celdas;
  AbrirLibroExcel(ruta)->RecorrerHoja(1, [&](const CeldaDeLibro& c) {
    celdas[{c.fila, c.columna}] = c.texto;
    return true;
  });
  return celdas;
}

// "mi tabla": the groups of G are "a:b", "c d" and "e.f"; row 4 is inactive; U holds text in a
// column of no type; H, the last column, is hidden; a cell and a row are coloured.
class Particion : public ::testing::Test {
 protected:
  Particion() : tabla(4, 6) {
    Columna(1, "G", tdCategoria, {"a:b", "c d", "e.f", "a:b", "c d", "e.f"});
    Columna(2, "Año", tdReal, {"1.5", "2", "3", "4", "5", "6.25"});
    Columna(3, "U", tdIndefinido, {"hola", "", "chau", "", "", ""});
    Columna(4, "H", tdEntero, {"7", "8", "9", "10", "11", "12"});
    tabla->SetVisible(4, false);
    tabla->GrabarDecimales(2, 2);
    tabla->SetFilaSeleccionada(4, false);
    tabla->Setcolor(2, 1, 0x0000FF);
    tabla->SetColorFila(3, 0x00FF00);
    tabla->FNombreTabla = "mi tabla";
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    op.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias};
    op.SetYlabel("Particionar por...");
    op.Algoritmo = [this](TOperGen& o) {
      IdentificarGruposDeParticion(o);
      EscribirParticiones(o, opciones, archivos);
    };
    s.roles = {{TCajaDeRol::Y, {"G"}}};
  }
  void Columna(int j, const std::string& etiqueta, TTipoDato tipo, const Textos& valores) {
    tabla->GrabarEtiqueta(j, etiqueta);
    prueba::LlenarColumna(*tabla, j, tipo, valores);
  }
  bool Correr(S salida) {
    opciones = {salida, carpetas.Raiz()};
    archivos.Olvidar();
    lastdata = tabla.tabla.get();
    return op.Ejecutar();
  }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::CarpetasDePrueba carpetas;
  prueba::TablaDePrueba tabla;
  prueba::VentanaPrincipalDeTablasNuevas principal;
  prueba::SelectorQueElige s;
  TOperGen op;
  TOpcionesParticion opciones;
  ArchivosDeParticion archivos;
};

// Three new tables, one per group in name order, of every column with its label and
// attributes and of the active rows only; no colours, no closing message.
TEST_F(Particion, TablasDeCadaGrupo) {
  ASSERT_TRUE(Correr(S::Tablas));
  ASSERT_EQ(principal.ventanas.size(), 3u);
  EXPECT_EQ(principal.Columna(0, 1), Textos{"a:b"});
  EXPECT_EQ(principal.Columna(1, 1), (Textos{"c d", "c d"}));
  EXPECT_EQ(principal.Columna(1, 2), (Textos{"2", "5"}));
  EXPECT_EQ(principal.Columna(2, 2), (Textos{"3", "6.25"}));
  EXPECT_EQ(principal.Columna(2, 3), (Textos{"", ""}));  // text in a column of no type
  EXPECT_EQ(principal.Columna(2, 4), (Textos{"9", "12"}));
  for (std::size_t t = 0; t < 3; ++t) {
    TGrilla& g = principal.Tabla(t);
    ASSERT_EQ(g.LeerNroCampos(), 4);
    EXPECT_EQ(g.LeerEtiqueta(2), "Año");
    EXPECT_EQ(g.LeerDecimales(2), 2);
    EXPECT_FALSE(g.getvisible(4));
    EXPECT_EQ(principal.Nombre(t).rfind("Nueva tabla", 0), 0u);  // the main window's own name
  }
  EXPECT_EQ(principal.Tabla(1).getcolor(1, 1), clWhite);
  EXPECT_EQ(principal.Tabla(2).GetColorFila(1), clWhite);
  EXPECT_TRUE(ui.ui.mensajes.empty());

  // A table of one column gives tables of one column.
  prueba::TablaDePrueba sola(1, 3);
  sola->GrabarNroCampos(1);  // a new grid starts with two columns
  sola->GrabarEtiqueta(1, "G");
  prueba::LlenarColumna(*sola, 1, tdCategoria, {"p", "q", "p"});
  op.setFuenteDatos(sola.tabla.get());
  ASSERT_TRUE(Correr(S::Tablas));
  ASSERT_EQ(principal.ventanas.size(), 5u);
  EXPECT_EQ(principal.Tabla(3).LeerNroCampos(), 1);
  EXPECT_EQ(principal.Columna(3, 1), (Textos{"p", "p"}));
}

// One UTF-8 file per group in the folder, named after the table and the group without blanks,
// ":" or ".": labels then display texts of the visible columns, a tab after each but the
// table's last column (hidden here, so every line ends in a tab), CR LF line ends. The lines
// are R's split(d[activas, c("G", "Año", "U")], d$G[activas]) with U empty.
TEST_F(Particion, ArchivosDeTextoComoElSplitDeR) {
  ASSERT_TRUE(Correr(S::ArchivosDeTexto));
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(carpetas.Ruta("mitabla_ab.txt")),
            "G\tAño\tU\t\r\na:b\t1.5\t\t\r\n");
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(carpetas.Ruta("mitabla_cd.txt")),
            "G\tAño\tU\t\r\nc d\t2\t\t\r\nc d\t5\t\t\r\n");
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(carpetas.Ruta("mitabla_ef.txt")),
            "G\tAño\tU\t\r\ne.f\t3\t\t\r\ne.f\t6.25\t\t\r\n");
  EXPECT_EQ(ui.ui.Textos(), Textos{"Final de exportación"});
  bool leyenda = false;
  for (const std::string& p : ui.ui.progreso)
    leyenda = leyenda || p == "FijarTitulo(Guardando tabla 3 / 3)";
  EXPECT_TRUE(leyenda);

  // With the last column shown, its texts end the lines.
  tabla->SetVisible(4, true);
  ASSERT_TRUE(Correr(S::ArchivosDeTexto));
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(carpetas.Ruta("mitabla_ab.txt")),
            "G\tAño\tU\tH\r\na:b\t1.5\t\t7\r\n");
}

// The file names: what the cleaning removes, "/" included, and two groups that clean to one
// name keeping a file each within a run; a path outside the folder is refused.
TEST_F(Particion, NombresDeArchivo) {
  const struct {
    const char* grupo;
    const char* nombre;
  } casos[] = {{"a/b", "t_ab"}, {"x:y", "t_xy"},      {"¿z?", "t_z"},      {"  a b ", "t_ab"},
               {"ab", "t_ab"},  {"a\"b\tc", "t_abc"}, {"año_1", "t_año_1"}};
  for (const auto& c : casos)
    EXPECT_EQ(NombreDeArchivoDeParticion("t", c.grupo), c.nombre) << c.grupo;
  const std::string carpeta = carpetas.Raiz();
  ArchivosDeParticion a;
  EXPECT_EQ(a.Ruta(carpeta, "t_ab", ".txt"), carpetas.Ruta("t_ab.txt"));
  EXPECT_EQ(a.Ruta(carpeta, "t_ab", ".txt"), carpetas.Ruta("t_ab_2.txt"));
  EXPECT_EQ(a.Ruta(carpeta, "t_ab", ".txt"), carpetas.Ruta("t_ab_3.txt"));
  EXPECT_EQ(a.Ruta(carpeta, "t_ab", ".xls"), carpetas.Ruta("t_ab.xls"));
  a.Olvidar();
  EXPECT_EQ(a.Ruta(carpeta, "t_ab", ".txt"), carpetas.Ruta("t_ab.txt"));
  EXPECT_THROW(a.Ruta(carpeta, "../fuera", ".txt"), ErrorCorvana);
  EXPECT_THROW(a.Ruta(carpeta, "sub/dentro", ".txt"), ErrorCorvana);

  // Groups "a b" and "ab" write two files (in whichever order the collation puts them).
  prueba::LlenarColumna(*tabla, 1, tdCategoria, {"a b", "ab", "a b", "ab", "ab", "ab"});
  ASSERT_TRUE(Correr(S::ArchivosDeTexto));
  const std::set<std::string> contenidos{
      prueba::CarpetasDePrueba::Leer(carpetas.Ruta("mitabla_ab.txt")),
      prueba::CarpetasDePrueba::Leer(carpetas.Ruta("mitabla_ab_2.txt"))};
  EXPECT_EQ(contenidos,
            (std::set<std::string>{"G\tAño\tU\t\r\na b\t1.5\t\t\r\na b\t3\t\t\r\n",
                                   "G\tAño\tU\t\r\nab\t2\t\t\r\nab\t5\t\t\r\nab\t6.25\t\t\r\n"}));
}

// The workbooks: row 1 the visible labels, then the display texts, numbers as numbers; a group
// too long for ".xls" fails with the files before it kept.
TEST_F(Particion, LibrosExcel) {
  ASSERT_TRUE(Correr(S::ExcelXlsx));
  auto celdas = CeldasDeLibro(carpetas.Ruta("mitabla_cd.xlsx"));
  EXPECT_EQ(celdas[std::pair(1, 2)], "Año");
  EXPECT_EQ(celdas[std::pair(2, 1)], "c d");
  EXPECT_EQ(celdas[std::pair(3, 2)], "5");
  EXPECT_FALSE(celdas.contains(std::pair(1, 4)));  // the hidden column
  ASSERT_TRUE(Correr(S::ExcelXls));
  EXPECT_EQ(CeldasDeLibro(carpetas.Ruta("mitabla_ef.xls"))[std::pair(3, 2)], "6.25");
  EXPECT_EQ(ui.ui.Textos(), (Textos{"Final de exportación", "Final de exportación"}));

  prueba::TablaDePrueba larga(1, 65537);
  larga->GrabarEtiqueta(1, "G");
  Textos g(65537, "b");
  g[0] = "a";
  prueba::LlenarColumna(*larga, 1, tdCategoria, g);
  larga->FNombreTabla = "larga";
  op.setFuenteDatos(larga.tabla.get());
  EXPECT_FALSE(Correr(S::ExcelXls));
  EXPECT_TRUE(std::filesystem::exists(carpetas.Ruta("larga_a.xls")));
  EXPECT_FALSE(std::filesystem::exists(carpetas.Ruta("larga_b.xls")));
  EXPECT_EQ(ui.ui.Textos().back(), "Ha ocurrido un error inespecífico");
}

// A file that cannot be written ends the run with the operator's message; the files before
// it stay and no part of it is left.
TEST_F(Particion, UnArchivoQueNoSePuedeEscribir) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(carpetas.Ruta("mitabla_cd.txt"))));
  EXPECT_FALSE(Correr(S::ArchivosDeTexto));
  EXPECT_EQ(ui.ui.Textos(), Textos{"Ha ocurrido un error inespecífico"});
  EXPECT_TRUE(std::filesystem::is_regular_file(carpetas.Ruta("mitabla_ab.txt")));
  EXPECT_TRUE(std::filesystem::is_directory(carpetas.Ruta("mitabla_cd.txt")));
  EXPECT_FALSE(std::filesystem::exists(carpetas.Ruta("mitabla_ef.txt")));
  int archivos = 0;
  for (const auto& e : std::filesystem::directory_iterator(carpetas.Raiz())) {
    (void)e;
    ++archivos;
  }
  EXPECT_EQ(archivos, 2);
}

}  // namespace table_partition_test
}  // namespace corvana

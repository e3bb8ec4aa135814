// The Excel reader against readxl::read_excel on workbooks written by openxlsx and by Perl's
// Spreadsheet::WriteExcel (tests/data/against_r/excel_fixture.*): names, row counts and every
// value, numbers to 15 significant digits and dates as R's day numbers moved to the
// program's origin; both workbooks give the same table. The writer's fills are read back
// by openxlsx (.xlsx) and by Perl's Spreadsheet::ParseExcel (.xls).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include "data/formats/excel_table_reader.h"
#include "data/formats/excel_table_writer.h"
#include "data/table/grid_column.h"
#include "data/table/headless_grid.h"
#include "data/window/window_table.h"
#include "tests/data/against_r/readers_against_r.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/excel_doubles.h"

namespace corvana {
namespace excel_against_r_test {

struct Ventana {
  GrillaSinVentana grilla;
  TablaDeVentana datos{grilla};
};

// (row, column from 0) -> "RRGGBB" of each solid fill, as a program printed them.
using Rellenos = std::map<std::pair<int, int>, std::string>;

class ExcelContraR : public prueba::LectoresContraR {
 protected:
  ExcelContraR() { RegistrarTablasExcel(); }

  std::string Generar(const std::string& guion, const std::string& programa,
                      const std::string& nombre) {
    const std::string ruta = carpetas.Ruta(nombre);
    const std::string orden = programa + " '" + carpetas::Programa() + "tests/data/against_r/" +
                              guion + "' '" + ruta + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(orden.c_str()), 0) << orden;
    return ruta;
  }

  std::unique_ptr<Ventana> Abrir(const std::string& ruta) {
    // A file opened again would be renamed apart from its first window.
    entorno.principal.abiertas.clear();
    auto v = std::make_unique<Ventana>();
    v->datos.SetFileName(ruta);
    EXPECT_EQ(v->datos.AbrirTabla(ruta), 1) << ruta;
    return v;
  }

  Rellenos Leer(const std::string& programa, const std::string& codigo) {
    const std::string guion = carpetas.Escribir("rellenos", codigo);
    const std::string salida = carpetas.Ruta("rellenos.txt");
    const std::string orden = programa + " '" + guion + "' > '" + salida + "' 2>/dev/null";
    EXPECT_EQ(std::system(orden.c_str()), 0) << orden;
    Rellenos r;
    std::ifstream entrada(salida);
    int fila = 0, columna = 0;
    std::string rgb;
    while (entrada >> fila >> columna >> rgb) {
      for (char& c : rgb) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      r[{fila, columna}] = rgb.substr(rgb.size() - 6);
    }
    return r;
  }

  prueba::DialogoExcelInstalado dialogo;  // first entry, first row for names, from A1
};

TEST_F(ExcelContraR, XlsxAndXlsAgreeWithReadExcel) {
  const std::string xlsx = Generar("excel_fixture.R", "Rscript --vanilla", "libro.xlsx");
  const std::string xls = Generar("excel_fixture.pl", "perl", "libro.xls");
  for (const std::string& f : {xlsx, xls}) {
    const prueba::Filas r = LeidoPorR(f, "readxl::read_excel(f, sheet = 'Datos')");
    auto v = Abrir(f);
    EXPECT_EQ(dialogo.visto.hojas, (std::vector<std::string>{"Datos"}));
    const TGrilla& t = v->datos.Tabla();
    for (int j = 1; j <= t.LeerNroCampos() && !r.empty(); ++j)
      EXPECT_EQ(t.LeerEtiqueta(j), r[0][static_cast<std::size_t>(j - 1)]);
    EXPECT_EQ(t.LeerTipoDato(3), tdfecha);
    Comparar(t, r, 1e-14);
  }
  auto a = Abrir(xlsx);
  auto b = Abrir(xls);
  const TGrilla& ta = a->datos.Tabla();
  const TGrilla& tb = b->datos.Tabla();
  ASSERT_EQ(ta.LeerNroCampos(), tb.LeerNroCampos());
  ASSERT_EQ(ta.LeerNroRegistros(), tb.LeerNroRegistros());
  for (int j = 1; j <= ta.LeerNroCampos(); ++j) {
    EXPECT_EQ(ta.LeerTipoDato(j), tb.LeerTipoDato(j)) << j;
    for (int i = 1; i <= ta.LeerNroRegistros(); ++i)
      EXPECT_EQ(ta.LeerColumnas(j)->Strings(i), tb.LeerColumnas(j)->Strings(i)) << i << "," << j;
  }
}

TEST_F(ExcelContraR, WrittenValuesAndFillsReadByOtherPrograms) {
  prueba::TablaDePrueba tabla{0, 3};
  TGrilla& t = *tabla;
  for (int j = 1; j <= 3; ++j) t.AsignarColumna(j);
  t.GrabarEtiqueta(1, "x");
  t.GrabarEtiqueta(2, "oculta");
  t.GrabarEtiqueta(3, "nombre");
  t.GrabarTipoDato(1, tdReal);
  t.GrabarTipoDato(3, tdCategoria);
  const char* valores[3][3] = {{"1.25", "9", "a"}, {"-3", "9", "b c"}, {"0.000123456789012345", "9", ""}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) t.GrabarCelda(Row{i}, Col{j}, valores[i - 1][j - 1]);
  t.SetVisible(2, false);
  t.Setcolor(1, 1, 0x0000FF);   // red: mixed with white, FF9999
  t.Setcolor(2, 3, 0xFF0000);   // blue: 9999FF
  t.SetColorFila(3, 0x00FF00);  // a green row: A3FFA3 in each cell
  // Palette index 8 on is where the .xls writer puts its colours; the three are exact there.
  const Rellenos esperados = {{{1, 0}, "FF9999"}, {{2, 1}, "9999FF"}, {{3, 0}, "A3FFA3"}, {{3, 1}, "A3FFA3"}};

  const std::string xlsx = carpetas.Ruta("escrito.xlsx");
  const std::string xls = carpetas.Ruta("escrito.xls");
  ASSERT_TRUE(GuardarTablaXLS(t, xlsx));
  ASSERT_TRUE(GuardarTablaXLS(t, xls));
  for (const std::string& f : {xlsx, xls}) {
    const prueba::Filas r = LeidoPorR(f, "readxl::read_excel(f)");
    ASSERT_EQ(r.size(), 4u) << f;
    EXPECT_EQ(r[0], (std::vector<std::string>{"x", "nombre"}));
    EXPECT_NEAR(std::stod(r[1][0]), 1.25, 1e-15);
    EXPECT_NEAR(std::stod(r[2][0]), -3, 1e-15);
    EXPECT_NEAR(std::stod(r[3][0]), 0.000123456789012345, 1e-19);
    EXPECT_EQ(r[2][1], "b c");
    EXPECT_EQ(r[3][1], "");
  }
  EXPECT_EQ(Leer("Rscript --vanilla",
                 "wb <- openxlsx::loadWorkbook('" + xlsx + "')\n"
                 "for (s in wb$styleObjects) {\n"
                 "  fg <- s$style$fill$fillFg\n"
                 "  if (!is.null(fg)) for (k in seq_along(s$rows))\n"
                 "    cat(s$rows[k] - 1, s$cols[k] - 1, fg[[1]], '\\n')\n"
                 "}\n"),
            esperados);
  EXPECT_EQ(Leer("perl",
                 "use Spreadsheet::ParseExcel;\n"
                 "my $b = Spreadsheet::ParseExcel->new->parse('" + xls + "') or die;\n"
                 "my $h = $b->worksheet(0);\n"
                 "my ($f0, $f1) = $h->row_range; my ($c0, $c1) = $h->col_range;\n"
                 "for my $r ($f0 .. $f1) { for my $c ($c0 .. $c1) {\n"
                 "  my $k = $h->get_cell($r, $c) or next; my $fill = $k->get_format->{Fill};\n"
                 "  print \"$r $c $b->{aColor}[$fill->[1]]\\n\" if $fill->[0] == 1;\n"
                 "} }\n"),
            esperados);
}

}  // namespace excel_against_r_test
}  // namespace corvana

// Stacking blocks of columns through the analysis frame: blocks of two with a copied column
// against R's rbind of the blocks, blocks of one, the first block deciding how later blocks'
// categories and numbers are written, and one new table per partition named after its key.
#include "datamgmt/column_stacking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/stats/sampling/new_table_windows.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace column_stacking_test {

using Textos = std::vector<std::string>;

// A1, A2, B1 and B2 two blocks of numbers, G the category to copy, C a category beside the
// numbers of A1, P the partition.
class Apilado : public ::testing::Test {
 protected:
  Apilado() : tabla(7, 3) {
    Columna(1, "A1", tdReal, {"1.5", "2", "3"});
    Columna(2, "A2", tdEntero, {"10", "20", "30"});
    Columna(3, "B1", tdReal, {"4", "5", "6.25"});
    Columna(4, "B2", tdEntero, {"40", "", "60"});
    Columna(5, "G", tdCategoria, {"x", "y", "z"});
    Columna(6, "C", tdCategoria, {"b", "a", "b"});
    Columna(7, "P", tdEntero, {"1", "2", "1"});
    tabla->LeerColumnas(1)->setdescripcion("longitud");
    tabla->GrabarDecimales(1, 3);
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    op.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::Xoptativas,
                                            TOpSel::YAceptaFechas};
    op.SetYlabel("Columnas");
    op.SetXlabel("Copiar...(opcional)");
    op.Algoritmo = [this](TOperGen& o) { ApilarBloquesDeColumnas(o, opciones); };
  }
  void Columna(int j, const std::string& etiqueta, TTipoDato tipo, const Textos& valores) {
    tabla->GrabarEtiqueta(j, etiqueta);
    prueba::LlenarColumna(*tabla, j, tipo, valores);
  }
  // The selector takes the columns one at a time, so that they keep the order given.
  void Correr(const Textos& columnas, const Textos& copiadas, const Textos& por = {}) {
    s.roles.clear();
    for (const std::string& c : columnas) s.roles.push_back({TCajaDeRol::Y, {c}});
    for (const std::string& c : copiadas) s.roles.push_back({TCajaDeRol::X, {c}});
    if (!por.empty()) s.roles.push_back({TCajaDeRol::By, por});
    lastdata = tabla.tabla.get();
    ASSERT_TRUE(op.Ejecutar());
  }
  Textos Etiquetas(std::size_t t = 0) {
    Textos e;
    for (int j = 1; j <= principal.Tabla(t).LeerNroCampos(); ++j)
      e.push_back(principal.Tabla(t).LeerEtiqueta(j));
    return e;
  }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
  prueba::VentanaPrincipalDeTablasNuevas principal;
  prueba::SelectorQueElige s;
  TOperGen op;
  TOpcionesApilado opciones;
};

// k = 2 with G copied: R's
//   rbind(setNames(d[, c("A1", "A2")], c("v1", "v2")), setNames(d[, c("B1", "B2")], c("v1", "v2")))
// gives v1 = 1.5 2 3 4 5 6.25 and v2 = 10 20 30 40 NA 60; reshape(d, direction = "long",
// varying = list(c("A1", "B1"), c("A2", "B2")), times = c("1_A1...", "2_B1..."),
// timevar = "Grupo.cols") the same rows with G = x y z x y z.
TEST_F(Apilado, BloquesDeDosConUnaColumnaCopiadaSonLosDeR) {
  opciones = {2, true};
  Correr({"A1", "A2", "B1", "B2"}, {"G"});
  ASSERT_EQ(principal.ventanas.size(), 1u);
  EXPECT_EQ(Etiquetas(), (Textos{"G", "Grupo.cols", "A1", "A2"}));
  EXPECT_EQ(principal.Columna(0, 1), (Textos{"x", "y", "z", "x", "y", "z"}));
  EXPECT_EQ(principal.Columna(0, 2),
            (Textos{"1_A1...", "1_A1...", "1_A1...", "2_B1...", "2_B1...", "2_B1..."}));
  EXPECT_EQ(principal.Columna(0, 3), (Textos{"1.5", "2", "3", "4", "5", "6.25"}));
  EXPECT_EQ(principal.Columna(0, 4), (Textos{"10", "20", "30", "40", "", "60"}));
  TGrilla& t = principal.Tabla(0);
  EXPECT_EQ(t.LeerTipoDato(1), tdCategoria);
  EXPECT_EQ(t.LeerTipoDato(2), tdCategoria);
  EXPECT_EQ(t.LeerTipoDato(3), tdReal);
  EXPECT_EQ(t.LeerDecimales(3), 3);  // the first block's column's attributes
  EXPECT_EQ(t.leerDescripcion(3), "longitud");
  EXPECT_EQ(t.LeerTipoDato(4), tdEntero);
  EXPECT_EQ(ui.ui.mensajes.size(), 0u);
  bool leyenda = false;
  for (const std::string& p : ui.ui.progreso)
    leyenda = leyenda || p == "FijarTitulo(Generando la tabla: Nueva tabla (12))";
  EXPECT_TRUE(leyenda);

  // Without the box the value columns keep the new table's own labels.
  opciones = {2, false};
  Correr({"A1", "A2", "B1", "B2"}, {});
  EXPECT_EQ(principal.Tabla(1).LeerEtiqueta(1), "Grupo.cols");
  EXPECT_NE(principal.Tabla(1).LeerEtiqueta(2), "A1");
  EXPECT_NE(principal.Tabla(1).LeerEtiqueta(3), "A2");
}

// k = 1: the group is each column's own label, n rows per column, the box not counting.
TEST_F(Apilado, BloquesDeUno) {
  tabla->GrabarEtiqueta(1, "X");
  tabla->GrabarEtiqueta(2, "Y");
  tabla->GrabarEtiqueta(3, "Z");
  opciones = {1, true};
  Correr({"X", "Y", "Z"}, {});
  EXPECT_EQ(principal.Columna(0, 1), (Textos{"X", "X", "X", "Y", "Y", "Y", "Z", "Z", "Z"}));
  EXPECT_EQ(principal.Columna(0, 2), (Textos{"1.5", "2", "3", "10", "20", "30", "4", "5", "6.25"}));
  EXPECT_NE(principal.Tabla(0).LeerEtiqueta(2), "X");
  EXPECT_FALSE(ColumnasEnBloquesCompletos(5, 2));
  EXPECT_TRUE(ColumnasEnBloquesCompletos(6, 3));
}

// The first block decides the value column's type: numbers go into a column of categories as
// their texts, categories into a numeric column as their codes among the sorted categories
// (a = 0, b = 1).
TEST_F(Apilado, ElPrimerBloqueDecideComoSeEscribenLosOtros) {
  opciones = {1, false};
  Correr({"C", "A1"}, {});
  EXPECT_EQ(principal.Tabla(0).LeerTipoDato(2), tdCategoria);
  EXPECT_EQ(principal.Columna(0, 2), (Textos{"b", "a", "b", "1.5", "2", "3"}));
  Correr({"A1", "C"}, {});
  EXPECT_EQ(principal.Tabla(1).LeerTipoDato(2), tdReal);
  EXPECT_EQ(principal.Columna(1, 2), (Textos{"1.5", "2", "3", "1", "0", "1"}));
}

// With a by-variable each partition gets its table, named after its key, of its own rows.
TEST_F(Apilado, UnaTablaPorParticion) {
  opciones = {2, true};
  Correr({"A1", "A2", "B1", "B2"}, {}, {"P"});
  ASSERT_EQ(principal.ventanas.size(), 2u);
  EXPECT_EQ(principal.Nombre(0), "1");
  EXPECT_EQ(principal.Nombre(1), "2");
  EXPECT_EQ(principal.Columna(0, 2), (Textos{"1.5", "3", "4", "6.25"}));
  EXPECT_EQ(principal.Columna(1, 3), (Textos{"20", ""}));
}

}  // namespace column_stacking_test
}  // namespace corvana

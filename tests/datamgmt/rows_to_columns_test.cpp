// Rows to columns through the analysis frame, on a small layout: one
// variable asked about its identifier, identifying columns standing rows side by side (against
// R's reshape after an occurrence counter), two criteria, a date criterion, two variables, and
// rows left out for a missing criterion or identifier.
#include "datamgmt/rows_to_columns.h"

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
namespace rows_to_columns_test {

using Textos = std::vector<std::string>;

// Rows 1 to 5 hold T1 three times, T2 twice. Row 6 has no criterion
// and row 7 no identifier; row 7 is inactive unless a case activates it.
class FilasAColumnas : public ::testing::Test {
 protected:
  FilasAColumnas() : tabla(7, 7) {
    Columna(1, "T", tdCategoria, {"T1", "T2", "T1", "T2", "T1", "", "T2"});
    Columna(2, "bloque", tdEntero, {"1", "1", "1", "2", "2", "1", ""});
    Columna(3, "y", tdReal, {"1.5", "7", "2", "8", "3", "99", "98"});
    Columna(4, "w", tdCategoria, {"p", "q", "r", "s", "t", "u", "v"});
    Columna(5, "A", tdCategoria, {"a1", "a1", "a2", "a2", "a1", "a1", "a1"});
    Columna(6, "B", tdCategoria, {"b1", "b2", "b1", "b2", "b1", "b1", "b1"});
    Columna(7, "D", tdfecha, {"45000", "45001", "45000", "45001", "45000", "45000", "45000"});
    tabla->SetFilaSeleccionada(7, false);
    tabla->LeerColumnas(3)->setdescripcion("peso");
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    op.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::YAceptaFechas,
                                            TOpSel::Zoptativas, TOpSel::ZaceptaClasificatorias};
    op.SetYlabel("Variables a reubicar");
    op.SetXlabel("Criterios de clasificación");
    op.SetZlabel("Copiar...(opcional)");
    op.Algoritmo = [](TOperGen& o) { ExpandirFilasComoColumnas(o); };
  }
  void Columna(int j, const std::string& etiqueta, TTipoDato tipo, const Textos& valores) {
    tabla->GrabarEtiqueta(j, etiqueta);
    prueba::LlenarColumna(*tabla, j, tipo, valores);
  }
  void Correr(const Textos& variables, const Textos& criterios, const Textos& copiadas = {}) {
    s.roles.clear();
    for (const std::string& v : variables) s.roles.push_back({TCajaDeRol::Y, {v}});
    for (const std::string& c : criterios) s.roles.push_back({TCajaDeRol::X, {c}});
    for (const std::string& c : copiadas) s.roles.push_back({TCajaDeRol::Z, {c}});
    lastdata = tabla.tabla.get();
    ASSERT_TRUE(op.Ejecutar());
  }
  Textos Etiquetas(std::size_t t) {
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
};

// One variable, answered Yes then No. R: with occ <- ave(seq_along(y), T, FUN = seq_along),
// reshape(d[, c("occ", "T", "y")], direction = "wide", idvar = "occ", timevar = "T") gives
// y.T1 = 1.5 2 3 and y.T2 = 7 8 NA; row 6, without a criterion, is in neither.
TEST_F(FilasAColumnas, UnaVariableConYSinIdentificador) {
  ui.ui.respuestas = {Respuesta::Si, Respuesta::No};
  Correr({"y"}, {"T"});
  EXPECT_EQ(ui.ui.preguntas,
            Textos{"¿Agregar el identificador ( _y )  al nombre de las columnas a generar?"});
  EXPECT_EQ(Etiquetas(0), (Textos{"T1_y", "T2_y"}));
  EXPECT_EQ(principal.Columna(0, 1), (Textos{"1.5", "2", "3"}));
  EXPECT_EQ(principal.Columna(0, 2), (Textos{"7", "8", ""}));
  EXPECT_EQ(principal.Tabla(0).LeerTipoDato(2), tdReal);
  EXPECT_EQ(principal.Tabla(0).leerDescripcion(2), "peso");
  Correr({"y"}, {"T"});
  EXPECT_EQ(Etiquetas(1), (Textos{"T1", "T2"}));
}

// The identifying column bloque: group 1 has two rows at T1 and one at T2, so it takes two
// output rows; row 7, activated, has no identifier and is left out. R: with
// occ <- ave(seq_along(y), bloque, T, FUN = seq_along), reshape(d[, c("bloque", "occ", "T",
// "y")], direction = "wide", idvar = c("bloque", "occ"), timevar = "T") gives bloque = 1 1 2,
// y.T1 = 1.5 2 3 and y.T2 = 7 NA 8.
TEST_F(FilasAColumnas, LosIdentificadoresPonenFilasLadoALado) {
  tabla->SetFilaSeleccionada(7, true);
  ui.ui.respuestas = {Respuesta::Si};
  Correr({"y"}, {"T"}, {"bloque"});
  EXPECT_EQ(Etiquetas(0), (Textos{"bloque", "T1_y", "T2_y"}));
  EXPECT_EQ(principal.Tabla(0).LeerTipoDato(1), tdEntero);
  EXPECT_EQ(principal.Columna(0, 1), (Textos{"1", "1", "2"}));
  EXPECT_EQ(principal.Columna(0, 2), (Textos{"1.5", "2", "3"}));
  EXPECT_EQ(principal.Columna(0, 3), (Textos{"7", "", "8"}));
}

// Two criteria name their levels a1:b1...; two variables ask nothing and put every level of
// the first variable before the second's.
TEST_F(FilasAColumnas, DosCriteriosYDosVariables) {
  Correr({"y", "w"}, {"A", "B"});
  EXPECT_TRUE(ui.ui.preguntas.empty());
  EXPECT_EQ(Etiquetas(0), (Textos{"a1:b1_y", "a1:b2_y", "a2:b1_y", "a2:b2_y", "a1:b1_w", "a1:b2_w",
                                  "a2:b1_w", "a2:b2_w"}));
  // Row 6 has no criterion T, but T is no criterion here.
  EXPECT_EQ(principal.Columna(0, 1), (Textos{"1.5", "3", "99"}));
  EXPECT_EQ(principal.Columna(0, 2), (Textos{"7", "", ""}));
  EXPECT_EQ(principal.Columna(0, 5), (Textos{"p", "t", "u"}));
  EXPECT_EQ(principal.Tabla(0).LeerTipoDato(5), tdCategoria);
}

// A date criterion names its levels by their date texts, and a date identifier shows dates.
TEST_F(FilasAColumnas, FechasComoCriterioYComoIdentificador) {
  ui.ui.respuestas = {Respuesta::Si, Respuesta::Si};
  Correr({"y"}, {"D"});
  EXPECT_EQ(Etiquetas(0), (Textos{"15/03/2023_y", "16/03/2023_y"}));
  Correr({"y"}, {"T"}, {"D"});
  EXPECT_EQ(principal.Tabla(1).LeerTipoDato(1), tdfecha);
  // The rows of 15/03/2023 are all at T1, those of 16/03/2023 at T2.
  EXPECT_EQ(principal.Columna(1, 1),
            (Textos{"15/03/2023", "15/03/2023", "15/03/2023", "16/03/2023", "16/03/2023"}));
  EXPECT_EQ(principal.Columna(1, 2), (Textos{"1.5", "2", "3", "", ""}));
  EXPECT_EQ(principal.Columna(1, 3), (Textos{"", "", "", "7", "8"}));
}

}  // namespace rows_to_columns_test
}  // namespace corvana

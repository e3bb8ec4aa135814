// Unique cases through the analysis frame: the first active case of each combination, letter
// case ignored and values compared one by one, against R's duplicated() over the active rows;
// what the new table copies from the source; and a partition with no active row.
#include "datamgmt/unique_cases.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/column_index.h"
#include "analysis/variable_selector.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/stats/sampling/new_table_windows.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace unique_cases_test {

using Textos = std::vector<std::string>;

// V: A, B, A, C, b, D with D on an inactive row; N and X the pairs (1, x), (1, y), (1, x),
// (12, 3), (1, 23), (1, X).
class CasosUnicos : public ::testing::Test {
 protected:
  CasosUnicos() : tabla(3, 6) {
    Columna(1, "V", tdCategoria, {"A", "B", "A", "C", "b", "D"});
    Columna(2, "N", tdEntero, {"1", "1", "1", "12", "1", "1"});
    Columna(3, "X", tdCategoria, {"x", "y", "x", "3", "23", "X"});
    tabla->SetFilaSeleccionada(6, false);
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    op.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias};
    op.SetYlabel("Variabes con valores únicos");
    op.Algoritmo = [](TOperGen& o) { GenerarTablaDeCasosUnicos(o); };
  }
  void Columna(int j, const std::string& etiqueta, TTipoDato tipo, const Textos& valores) {
    tabla->GrabarEtiqueta(j, etiqueta);
    prueba::LlenarColumna(*tabla, j, tipo, valores);
  }
  void Correr(const Textos& variables) {
    s.roles.clear();
    for (const std::string& v : variables) s.roles.push_back({TCajaDeRol::Y, {v}});
    lastdata = tabla.tabla.get();
    ASSERT_TRUE(op.Ejecutar());
  }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
  prueba::VentanaPrincipalDeTablasNuevas principal;
  prueba::SelectorQueElige s;
  TOperGen op;
};

// R, over the active rows a <- 1:5:
//   d$V[a][!duplicated(toupper(d$V[a]))]                          A B C
//   d[a, c("N", "X")][!duplicated(data.frame(d$N[a], toupper(d$X[a]))), ]
//                                                  (1, x) (1, y) (12, 3) (1, 23)
// The inactive D is never taken; "b" is "B" and "X" would be "x" (on the inactive row here).
TEST_F(CasosUnicos, ElPrimerCasoDeCadaCombinacionComoEnR) {
  Correr({"V"});
  ASSERT_EQ(principal.ventanas.size(), 1u);
  TGrilla& t = principal.Tabla(0);
  ASSERT_EQ(t.LeerNroCampos(), 1);
  EXPECT_EQ(t.LeerEtiqueta(1), "V");
  EXPECT_EQ(principal.Columna(0, 1), (Textos{"A", "B", "C"}));

  Correr({"N", "X"});
  TGrilla& u = principal.Tabla(1);
  ASSERT_EQ(u.LeerNroCampos(), 2);
  EXPECT_EQ(principal.Columna(1, 1), (Textos{"1", "1", "12", "1"}));
  EXPECT_EQ(principal.Columna(1, 2), (Textos{"x", "y", "3", "23"}));
  EXPECT_EQ(u.LeerTipoDato(1), tdEntero);
  EXPECT_EQ(u.LeerTipoDato(2), tdCategoria);
}

// Letter case counts for nothing: of "x" and "X" the first is kept.
TEST_F(CasosUnicos, MayusculasYMinusculasSonElMismoCaso) {
  tabla->SetFilaSeleccionada(6, true);
  Correr({"X"});
  EXPECT_EQ(principal.Columna(0, 1), (Textos{"x", "y", "3", "23"}));
  EXPECT_EQ(ClaveDeCasoUnico(*tabla, 1, std::vector<int>{3}),
            ClaveDeCasoUnico(*tabla, 6, std::vector<int>{3}));
  // Values are compared one by one: (1, 23) and (12, 3) run together to the same text.
  EXPECT_NE(ClaveDeCasoUnico(*tabla, 4, std::vector<int>{2, 3}),
            ClaveDeCasoUnico(*tabla, 5, std::vector<int>{2, 3}));
}

// Labels, attributes, cell and row colours, the font and the description come along.
TEST_F(CasosUnicos, LaTablaNuevaCopiaLoDeLaFuente) {
  tabla->GragarDescripcion(1, "la variable");
  tabla->GrabarAlineacion(1, taCenter);
  tabla->Setcolor(2, 1, 0x0000FF);
  tabla->SetColorFila(4, 0x00FF00);
  tabla->Description = "una tabla";
  QFont fuente = tabla->FFont;
  fuente.setPointSize(17);
  tabla->SetFont(fuente);
  Correr({"V", "N"});
  TGrilla& t = principal.Tabla(0);
  EXPECT_EQ(t.leerDescripcion(1), "la variable");
  EXPECT_EQ(t.LeerAlineacion(1), taCenter);
  EXPECT_EQ(t.getcolor(2, 1), 0x0000FFu);
  EXPECT_EQ(t.GetColorFila(3), 0x00FF00u);  // C, the third kept
  EXPECT_EQ(t.GetColorFila(1), clWhite);
  EXPECT_EQ(t.Description, "una tabla");
  EXPECT_EQ(t.FFont.pointSize(), 17);
  EXPECT_EQ(principal.Columna(0, 1), (Textos{"A", "B", "C"}));  // (b, 1) is (B, 1)
  EXPECT_EQ(principal.Columna(0, 2), (Textos{"1", "1", "12"}));
}

// A partition without an active row leaves the new table its one empty row.
TEST_F(CasosUnicos, SinFilasActivasQuedaUnaFilaVacia) {
  TOperGen sinSelector;
  sinSelector.setFuenteDatos(tabla.tabla.get());
  auto indice = std::make_unique<TIndiceColumna>();
  indice->Setvalue(1);
  sinSelector.ListaY.Add("C1", std::move(indice));
  GenerarTablaDeCasosUnicos(sinSelector);
  ASSERT_EQ(principal.ventanas.size(), 1u);
  EXPECT_EQ(principal.Tabla(0).LeerNroRegistros(), 1);
  EXPECT_EQ(principal.Columna(0, 1), Textos{""});
  EXPECT_EQ(principal.Tabla(0).LeerNroCampos(), 1);
}

}  // namespace unique_cases_test
}  // namespace corvana

// The summary of the grid selection: statistics of numeric selections, counts of the
// others, the categories and the date range, and the selections that scan nothing.
#include "data/table/selection_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numeric/real_vector.h"
#include "data/table/grilla.h"
#include "data/window/table_formats.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace selection_summary_test {

using prueba::TablaDePrueba;

class ResumenDeSeleccion : public ::testing::Test {
 protected:
  prueba::UiDePrueba ui_;
  prueba::ConfiguracionRegionalDePrueba regional_{prueba::ConSeparadorDecimal('.')};
};

// Column j takes the texts from row 1 on, with the type (and its decimals) given.
void Llenar(TGrilla& t, int j, TTipoDato tipo, const std::vector<std::string>& textos) {
  TColumnaGrilla* c = t.LeerColumnas(j);
  for (std::size_t i = 0; i < textos.size(); ++i) c->SetString(static_cast<int>(i) + 1, textos[i]);
  t.GrabarTipoDato(j, tipo);
}

std::vector<std::string> UnoADiez() {
  std::vector<std::string> v;
  for (int i = 1; i <= 10; ++i) v.push_back(std::to_string(i));
  return v;
}

TEST_F(ResumenDeSeleccion, UnaColumnaNumerica) {
  TablaDePrueba t(1, 10);
  Llenar(*t, 1, tdEntero, UnoADiez());
  t->Setselection({1, 1, 1, 10});
  const TSummaryGrilla r = t->resumenseleccion();
  EXPECT_TRUE(r.numerico);
  EXPECT_EQ(r.count, 10);
  EXPECT_DOUBLE_EQ(r.sum, 55);
  EXPECT_DOUBLE_EQ(r.mean, 5.5);
  EXPECT_DOUBLE_EQ(r.sd, 3.0276503540974917);  // sd(1:10)
  EXPECT_EQ(r.min, 1);
  EXPECT_EQ(r.which_min, 1);
  EXPECT_EQ(r.max, 10);
  EXPECT_EQ(r.which_max, 10);
  TvectorReal x;
  for (int i = 1; i <= 10; ++i) x.Setvalue(i, i);
  EXPECT_EQ(r.p5, x.Percentil(5));
  EXPECT_EQ(r.p95, x.Percentil(95));
  EXPECT_EQ(r.variablesseleccionadas, 1);
  EXPECT_EQ(r.decimals, 0);
  EXPECT_EQ(r.variablescategorias, 0);
  EXPECT_EQ(r.FechaInicial, 1e30);
  EXPECT_EQ(r.FechaFinal, 0);

  // An inactive row leaves every statistic; its cell still takes a position.
  t->SetFilaSeleccionada(1, false);
  t->SetFilaSeleccionada(3, false);
  const TSummaryGrilla s = t->resumenseleccion();
  EXPECT_EQ(s.count, 8);
  EXPECT_DOUBLE_EQ(s.sum, 51);
  EXPECT_DOUBLE_EQ(s.mean, 51.0 / 8);
  EXPECT_DOUBLE_EQ(s.sd, 2.6692695630078278);  // sd(c(2, 4:10))
  EXPECT_EQ(s.min, 2);
  EXPECT_EQ(s.which_min, 2);
  TvectorReal y;
  for (const double v : {2, 4, 5, 6, 7, 8, 9, 10}) y.Setvalue(y.Count() + 1, v);
  EXPECT_EQ(s.p5, y.Percentil(5));
  EXPECT_EQ(s.p95, y.Percentil(95));
}

TEST_F(ResumenDeSeleccion, EstadisticosComoLosDeR) {
  const std::vector<std::string> x = {"12.5", "3.1", "7.7",  "9.4",  "15.2", "1.8",  "6.6",
                                      "11.1", "4.9", "8.3",  "13.7", "2.2",  "10.5", "5.5",
                                      "14.4", "0.9", "16.8", "7.1",  "3.9",  "12.0"};
  TablaDePrueba t(1, 22);
  // Two empty cells, which no statistic counts.
  std::vector<std::string> celdas = x;
  celdas.insert(celdas.begin() + 4, "");
  celdas.push_back("");
  Llenar(*t, 1, tdReal, celdas);
  t->GrabarDecimales(1, 1);
  t->Setselection({1, 1, 1, 22});
  const TSummaryGrilla r = t->resumenseleccion();
  EXPECT_EQ(r.count, 20);
  EXPECT_NEAR(r.sum, 167.6, 1e-12);               // sum(x)
  EXPECT_NEAR(r.mean, 8.38, 1e-13);               // mean(x)
  EXPECT_NEAR(r.sd, 4.79051694826131946, 1e-13);  // sd(x)
  EXPECT_NEAR(r.p5, 0.945, 1e-13);                // quantile(x, 0.05, type = 6)
  EXPECT_NEAR(r.p95, 16.72, 1e-13);               // quantile(x, 0.95, type = 6)
  EXPECT_EQ(r.min, 0.9);
  EXPECT_EQ(r.which_min, 17);  // behind the empty fifth cell
  EXPECT_EQ(r.max, 16.8);
  EXPECT_EQ(r.which_max, 18);
  EXPECT_EQ(r.decimals, 1);
}

TEST_F(ResumenDeSeleccion, PosicionesEnElBloqueNoFilas) {
  TablaDePrueba t(2, 10);
  Llenar(*t, 1, tdEntero, {"9", "8", "7", "6", "5", "4", "3", "30", "1", "0"});
  Llenar(*t, 2, tdReal, {"", "", "", "", "2.5", "40", "-1", "", "", ""});
  t->GrabarDecimales(2, 3);
  // Rows 5..8 of one column: the smallest (row 7) is the third cell scanned.
  t->Setselection({1, 5, 1, 8});
  TSummaryGrilla r = t->resumenseleccion();
  EXPECT_EQ(r.which_min, 3);
  EXPECT_EQ(r.which_max, 4);
  EXPECT_EQ(r.min, 3);
  EXPECT_EQ(r.max, 30);
  // Two columns are counted one after the other from the top.
  t->Setselection({1, 5, 2, 8});
  r = t->resumenseleccion();
  EXPECT_EQ(r.variablesseleccionadas, 2);
  EXPECT_EQ(r.count, 7);
  EXPECT_DOUBLE_EQ(r.sum, 5 + 4 + 3 + 30 + 2.5 + 40 - 1);
  EXPECT_EQ(r.min, -1);
  EXPECT_EQ(r.which_min, 7);
  EXPECT_EQ(r.max, 40);
  EXPECT_EQ(r.which_max, 6);
  EXPECT_EQ(r.decimals, 3);
  // Percentiles belong to a single column.
  EXPECT_EQ(r.p5, MissingValue);
  EXPECT_EQ(r.p95, MissingValue);
  // A hidden column is not scanned.
  t->SetVisible(1, false);
  r = t->resumenseleccion();
  EXPECT_EQ(r.variablesseleccionadas, 1);
  EXPECT_EQ(r.count, 3);
  EXPECT_EQ(r.which_min, 3);
  EXPECT_EQ(r.decimals, 3);
}

TEST_F(ResumenDeSeleccion, SeleccionesNoNumericasSoloCuentan) {
  TablaDePrueba t(3, 6);  // row 6 stays empty and out of the selections
  Llenar(*t, 1, tdEntero, {"1", "", "3", "4", "5"});
  Llenar(*t, 2, tdCategoria, {"a", "b", "", "a", "c"});
  Llenar(*t, 3, tdCategoria, {"x", "y", "", "", ""});
  t->SetFilaSeleccionada(4, false);
  struct Caso {
    TGridRect seleccion;
    int count, categorias, variablescategorias;
  } casos[] = {
      // Numbers then categories: the filled active cells, 3 + 3.
      {{1, 1, 2, 5}, 6, 3, 1},
      // Categories first: the numbers are counted as filled cells all the same.
      {{2, 1, 3, 5}, 5, 2, 2},
      {{2, 1, 2, 5}, 3, 3, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.seleccion.Left) + ".." + std::to_string(c.seleccion.Right));
    t->Setselection(c.seleccion);
    const TSummaryGrilla r = t->resumenseleccion();
    EXPECT_FALSE(r.numerico);
    EXPECT_EQ(r.count, c.count);
    EXPECT_EQ(r.categorias, c.categorias);
    EXPECT_EQ(r.variablescategorias, c.variablescategorias);
    for (const double v : {r.sum, r.mean, r.sd, r.min, r.max, r.p5, r.p95})
      EXPECT_EQ(v, MissingValue);
    EXPECT_EQ(r.which_min, -1);
    EXPECT_EQ(r.which_max, -1);
  }
}

TEST_F(ResumenDeSeleccion, ColumnasEnterasVariasNoSeRecorren) {
  TablaDePrueba t(2, 4);
  Llenar(*t, 1, tdEntero, {"1", "2", "3", "4"});
  Llenar(*t, 2, tdEntero, {"5", "6", "7", "8"});
  t->Setselection({1, 1, 2, 4});
  TSummaryGrilla r = t->resumenseleccion();
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(r.variablesseleccionadas, 0);
  // One whole column is scanned, and so are two columns short of the last row.
  t->Setselection({2, 1, 2, 4});
  EXPECT_EQ(t->resumenseleccion().count, 4);
  t->Setselection({1, 1, 2, 3});
  r = t->resumenseleccion();
  EXPECT_EQ(r.count, 6);
  EXPECT_DOUBLE_EQ(r.sum, 24);
}

TEST_F(ResumenDeSeleccion, FechasDanLaPrimeraYLaUltima) {
  TablaDePrueba t(1, 5);
  Llenar(*t, 1, tdfecha, {"45000", "", "44197", "46100", "43000"});
  t->SetFilaSeleccionada(5, false);
  t->Setselection({1, 1, 1, 5});
  const TSummaryGrilla r = t->resumenseleccion();
  EXPECT_FALSE(r.numerico);
  EXPECT_EQ(r.count, 3);
  EXPECT_EQ(r.FechaInicial, 44197);
  EXPECT_EQ(r.FechaFinal, 46100);
}

// Above 10,000 values the percentiles are the order statistics at n * 0.05 and n * 0.95,
// rounded halves to even: 500.5 -> 500 and 9509.5 -> 9510.
TEST_F(ResumenDeSeleccion, MuchosValoresDanEstadisticosDeOrden) {
  constexpr int n = 10010;
  TablaDePrueba t(1, n + 1);
  TColumnaGrilla* c = t->LeerColumnas(1);
  for (int i = 1; i <= n; ++i) c->SetString(i, std::to_string(n + 1 - i));  // descending
  t->GrabarTipoDato(1, tdEntero);
  t->Setselection({1, 1, 1, n + 1});  // the last cell is empty
  const TSummaryGrilla r = t->resumenseleccion();
  EXPECT_EQ(r.count, n);
  // y <- 1:10010; sort(y)[round(length(y) * c(0.05, 0.95))]
  EXPECT_EQ(r.p5, 500);
  EXPECT_EQ(r.p95, 9510);
  EXPECT_EQ(r.which_min, n);
  EXPECT_EQ(r.which_max, 1);
}

TEST_F(ResumenDeSeleccion, LaVentanaLoRecibeDelRegistro) {
  TablaDePrueba t(1, 3);
  Llenar(*t, 1, tdEntero, {"4", "5", "6"});
  t->Setselection({1, 1, 1, 3});
  const auto& registrado = FormatosRegistrados().resumenseleccion;
  ASSERT_TRUE(registrado);
  EXPECT_DOUBLE_EQ(registrado(*t).sum, 15);
}

}  // namespace selection_summary_test
}  // namespace corvana

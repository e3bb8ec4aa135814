// The cross-correlations through the analysis frame, headless: the tables and graph of
// mdeaths and fdeaths against R (cross_correlation_reference.R), the counting of lags, the
// missing values, series without spread and divisors of 0, and the count of series.
#include "stats/timeseries/cross_correlation_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/timeseries/cross_correlation_reference.h"

namespace corvana::cross_correlation_test {

namespace ref = prueba::referencia_cruzadas;
using prueba::Numero;
using prueba::Textos;

// The base class supplies Correr, the table and the message list; this class binds the procedure
// under test and owns the graph collection it fills. Each test sets up its columns, calls Correr,
// then reads the tables from op.Resultado and the graphs from graficos.
class CorridaDeCorrelacionesCruzadas : public prueba::CorridaDePrueba {
 protected:
  CorridaDeCorrelacionesCruzadas() {
    // Capturing this lets the procedure reach the graficos of the running test, so graphs stay
    // readable after Correr returns.
    algoritmo = [this](TOperGen& o) {
      CorrelacionCruzada(o, EncabezadosDeCorrelacionesCruzadas(), graficos);
    };
  }
  // Columns "x" and "y" with these cells, and the roles of the two series.
  void Series(const Textos& x, const Textos& y) {
    // The column numbers and names are fixed, so a test that loops over cases reuses the same two
    // columns. Role order matters: x is the first series and y the second, and swapping them would
    // flip the sign of the lags.
    Columna(1, "x", tdReal, x);
    Columna(2, "y", tdReal, y);
    s.roles = {{TCajaDeRol::Y, {"x", "y"}}};
  }
  TGraficos graficos;
};

// Reads n consecutive values from v, so the array must hold at least n of them.
Textos CeldasDe(const double* v, int n) { return prueba::Celdas(std::vector<double>(v, v + n)); }

// The tolerance is absolute up to an expected size of 1 and relative above it: 1e-12 against an
// expected 1500 allows 1.5e-9. A missing cell reads as NaN, which is near nothing, so it fails
// here.
void EsperarCerca(const std::string& celda, double esperado, double tolerancia,
                  const std::string& donde) {
  EXPECT_NEAR(Numero(celda), esperado, tolerancia * std::max(1.0, std::fabs(esperado))) << donde;
}

TEST_F(CorridaDeCorrelacionesCruzadas, TablesOfMdeathsAndFdeathsMatchR) {
  Columna(1, "mdeaths", tdReal, CeldasDe(ref::kMdeaths, 72));
  Columna(2, "fdeaths", tdReal, CeldasDe(ref::kFdeaths, 72));
  s.roles = {{TCajaDeRol::Y, {"mdeaths", "fdeaths"}}};
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(ui.ui.mensajes.empty());
  const std::vector<prueba::FilasDeTabla> tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 2u);

  const prueba::FilasDeTabla& general = tablas[0];
  ASSERT_EQ(general.size(), 3u);
  EXPECT_EQ(general[0], (Textos{"CSerie", "Cn", "CMedia", "CVarianza", "CD.E."}));
  const char* nombres[] = {"Cmdeaths", "Cfdeaths"};
  for (int j = 0; j < 2; ++j) {
    // Row 0 is the header, so series j sits in row 1 + j.
    const Textos& fila = general[static_cast<std::size_t>(1 + j)];
    EXPECT_EQ(fila[0], nombres[j]);
    EXPECT_EQ(fila[1], "I72");
    // The reference holds three values per series in a row: mean, variance and deviation. For
    // fdeaths (j = 1) the deviation is at 3 * 1 + 2 = 5 and is compared with cell 4.
    for (int k = 0; k < 3; ++k)
      EsperarCerca(fila[static_cast<std::size_t>(2 + k)], ref::kMediaVarianzaDesvio[3 * j + k],
                   1e-12, "general");
  }

  // Lmax = trunc(36 / 2) + 1 = 19: 39 rows.
  const prueba::FilasDeTabla& filas = tablas[1];
  ASSERT_EQ(filas.size(), 40u);
  EXPECT_EQ(filas[0], (Textos{"CLag", "CCoef", "CE.E.", "CT", "Cp", "CSignif"}));
  // Table row 1 + i holds lag i - 19, and the reference arrays are indexed by i: i = 0 is lag -19
  // in row 1, and i = 19 is lag 0 in row 20.
  for (int i = 0; i < 39; ++i) {
    const Textos& fila = filas[static_cast<std::size_t>(1 + i)];
    const auto k = static_cast<std::size_t>(i);
    const std::string donde = "lag " + std::to_string(i - 19);
    EXPECT_EQ(fila[0], "I" + std::to_string(i - 19));
    EsperarCerca(fila[1], ref::kR[k], 1e-12, donde);
    EsperarCerca(fila[2], ref::kSe[k], 1e-12, donde);
    EsperarCerca(fila[3], ref::kT[k], 1e-11, donde);
    // The t distribution function at 60 degrees of freedom reaches R's pt to about 1e-8.
    EXPECT_NEAR(Numero(fila[4]), ref::kP[k], 1e-8) << donde;
    // The mark depends on |T| passing 2 strictly, not on p. An unmarked row still has its text
    // cell, holding only the prefix C.
    EXPECT_EQ(fila[5], std::fabs(ref::kT[k]) > 2 ? "C*" : "C") << donde;
  }
  // r(0), r(-1), r(1), and the standard errors at 0, -1 (from lag 1) and +1 (from lag -19).
  EsperarCerca(filas[20][1], 0.976241, 1e-6, "r(0)");
  // r(-1) and r(1) differ by about 0.009, far beyond the tolerance, so a reversed lag direction
  // would fail here.
  EsperarCerca(filas[19][1], 0.744309, 1e-6, "r(-1)");
  EsperarCerca(filas[21][1], 0.735669, 1e-6, "r(1)");
  // With all 72 pairs in use, 0.117851 equals 1 / sqrt(72).
  EsperarCerca(filas[20][2], 0.117851, 1e-6, "se(0)");
  EsperarCerca(filas[19][2], 0.170066, 1e-6, "se(-1)");
  EsperarCerca(filas[21][2], 0.165216, 1e-6, "se(1)");
}

// The graph lays two series over the same 39 lags: bars for the correlations, and points at 0
// whose error bars of two standard errors form the band to judge them by.
TEST_F(CorridaDeCorrelacionesCruzadas, GraphOfMdeathsAndFdeaths) {
  Columna(1, "mdeaths", tdReal, CeldasDe(ref::kMdeaths, 72));
  Columna(2, "fdeaths", tdReal, CeldasDe(ref::kFdeaths, 72));
  Textos nombres;
  // One label per record, though the graph has only 39 items: item i takes the label of record i +
  // 1, so m40 to m72 go unused.
  for (int i = 1; i <= 72; ++i) nombres.push_back("m" + std::to_string(i));
  Columna(3, "mes", tdCategoria, nombres);
  s.roles = {{TCajaDeRol::Y, {"mdeaths", "fdeaths"}}, {TCajaDeRol::Rotulo, {"mes"}}};
  ASSERT_TRUE(Correr());
  EXPECT_FALSE(op.GraphicMethod);
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(g.Titulo->FText, "Función de correlación cruzada: r(Lag)");
  ASSERT_EQ(g.Count(), 2);
  const TSerie& barras = *g.getSerie(0);
  const TSerie& bandas = *g.getSerie(1);
  EXPECT_EQ(barras.FTipo, StbarPlot);
  EXPECT_EQ(bandas.FTipo, stDotPlot);
  for (const TSerie* serie : {&barras, &bandas}) {
    EXPECT_EQ(serie->getetiqueta(), "r(mdeaths,fdeaths)");
    EXPECT_EQ(serie->FDefaultSize, 6);
    ASSERT_EQ(serie->Count(), 39);
    ASSERT_NE(serie->FEjeY, nullptr);
    // The value axis is fixed to the range a correlation can take rather than fitted to the data,
    // with its base at 0.
    EXPECT_EQ(serie->FEjeY->FMin, -1);
    EXPECT_EQ(serie->FEjeY->FMax, 1);
    EXPECT_EQ(serie->FEjeY->Fbase, 0);
  }
  EXPECT_EQ(barras.Fbrush.Color, TSerie::getpaleta(2));
  EXPECT_EQ(bandas.Fbrush.Color, TSerie::getpaleta(1));
  // The points themselves are hidden, body and border, so that only their error bars show.
  EXPECT_FALSE(bandas.FRellenoCuerpoVisible);
  EXPECT_FALSE(bandas.FBordeCuerpoVisible);
  EXPECT_TRUE(bandas.FError.UpVisible);
  EXPECT_TRUE(bandas.FError.DownVisible);
  EXPECT_FALSE(bandas.FError.BrazoVisible);
  EXPECT_EQ(bandas.FError.Pen.Width, 1);
  Textos categorias;
  for (int i = 0; i < 39; ++i) {
    const int l = i - 19;
    const auto k = static_cast<std::size_t>(i);
    categorias.push_back(std::to_string(l));
    const TItemGrafico& barra = *barras.Item(i);
    const TItemGrafico& punto = *bandas.Item(i);
    // A dynamic_cast on a pointer yields null for another type, so this checks the concrete class
    // of each item.
    EXPECT_NE(dynamic_cast<const TBarPlotItem*>(&barra), nullptr);
    EXPECT_NE(dynamic_cast<const TDotplotItem*>(&punto), nullptr);
    EXPECT_NEAR(barra.FDatos.Getvalue(1), ref::kR[k], 1e-12);
    EXPECT_EQ(punto.FDatos.Getvalue(1), 0);
    // The full 2 se is expected here, with no cutting at 1, which holds while se stays at or below
    // 0.5.
    EXPECT_NEAR(punto.FErrorUp, 2 * ref::kSe[k], 1e-12);
    EXPECT_NEAR(punto.FErrorDown, 2 * ref::kSe[k], 1e-12);
    // For i = 19 the lag is 0: both items have FX = -1, the label "0", case number 20 and the row
    // label m20. The case number follows the row position and has nothing to do with the lag.
    for (const TItemGrafico* item : {&barra, &punto}) {
      // Stored at l - 1; the categorical axis places it by its label.
      EXPECT_EQ(item->FX, l - 1);
      EXPECT_EQ(item->GetXlabel(), std::to_string(l));
      EXPECT_EQ(item->FCasos.Getvalue(1), i + 1);
      EXPECT_EQ(item->Rotulo(), "m" + std::to_string(i + 1));
    }
  }
  const TEje& ejeX = *g.coordenadas->EjeX;
  EXPECT_EQ(ejeX.etiqueta->FText, "Lag");
  EXPECT_EQ(ejeX.LaEscala->FEscalaTipo, tdCategoria);
  EXPECT_EQ(ejeX.ListaCategorias, categorias);
  EXPECT_EQ(ejeX.RotulosVisiblesDeCategorias, 4);
}

// v(t): a fixed irregular series.
double Irregular(int t) { return std::sin(0.9 * t) + (t % 5) * 0.3; }

// Twenty records give Lmax = trunc(10 / 2) + 1 = 6, hence 13 rows in each case. Depending on the
// fields a case fills, it also checks where the peak falls or compares every row with R.
TEST_F(CorridaDeCorrelacionesCruzadas, CasesOfLagsMissingValuesAndBands) {
  struct Caso {
    const char* nombre;
    Textos x, y;
    int filas;
    std::optional<int> pico;    // the lag of the largest correlation
    std::vector<double> r, se;  // R's values by row, when given
  };
  Textos x20, y20, copia, retrasada;
  for (int t = 1; t <= 20; ++t) {
    x20.push_back(prueba::Celdas({ref::kMdeaths[t - 1]})[0]);
    y20.push_back(prueba::Celdas({ref::kFdeaths[t - 1]})[0]);
    copia.push_back(std::to_string(Irregular(t)));
    // Row t of Y holds v(t - 2), so X at row t - 2 matches Y at row t and the peak belongs at lag
    // -2. The first two rows have no source value and stay empty. Both columns pass through
    // to_string, so matching values are rounded alike.
    retrasada.push_back(t <= 2 ? "" : std::to_string(Irregular(t - 2)));
  }
  Textos unFaltante = x20;
  // Index 6 is record 7. Only X loses a value; Y stays complete.
  unFaltante[6] = "";
  const Caso casos[] = {
      {"twenty records", x20, y20, 13, std::nullopt, {}, {}},
      {"identical series", copia, copia, 13, 0, {}, {}},
      {"Y is X two rows later", copia, retrasada, 13, -2, {}, {}},
      {"one missing value in X", unFaltante, y20, 13, std::nullopt,
       std::vector<double>(std::begin(ref::kRUnFaltante), std::end(ref::kRUnFaltante)),
       std::vector<double>(std::begin(ref::kSeUnFaltante), std::end(ref::kSeUnFaltante))},
  };
  for (const Caso& c : casos) {
    Series(c.x, c.y);
    ASSERT_TRUE(Correr()) << c.nombre;
    const std::vector<prueba::FilasDeTabla> tablas = prueba::TablasDe(*op.Resultado);
    ASSERT_EQ(tablas.size(), 2u) << c.nombre;
    const prueba::FilasDeTabla& filas = tablas[1];
    ASSERT_EQ(filas.size(), static_cast<std::size_t>(1 + c.filas)) << c.nombre;
    // The rows run from -Lmax to Lmax, 2 Lmax + 1 in all, so 13 rows give back 6.
    const int Lmax = (c.filas - 1) / 2;
    int mayor = 1;
    for (int i = 1; i <= c.filas; ++i) {
      const std::string donde = std::string(c.nombre) + " row " + std::to_string(i);
      const Textos& fila = filas[static_cast<std::size_t>(i)];
      // The strict comparison keeps the earliest row on a tie. A NaN compares false, so row 1 must
      // hold a correlation, or the search would never leave it.
      if (Numero(fila[1]) > Numero(filas[static_cast<std::size_t>(mayor)][1])) mayor = i;
      if (!c.r.empty()) {
        EsperarCerca(fila[1], c.r[static_cast<std::size_t>(i - 1)], 1e-12, donde);
        EsperarCerca(fila[2], c.se[static_cast<std::size_t>(i - 1)], 1e-12, donde);
      }
    }
    if (c.pico) {
      // Turns the row back into a lag: row 5 gives 5 - 6 - 1 = -2. Only a peak at lag 0, where the
      // series coincide, must also reach 1.
      EXPECT_EQ(mayor - Lmax - 1, *c.pico) << c.nombre;
      if (*c.pico == 0) EsperarCerca(filas[static_cast<std::size_t>(mayor)][1], 1, 1e-14, c.nombre);
    }
    // Every band is 2 se, and 1 where that would pass 1 (the first row of the missing case,
    // se 0.548).
    ASSERT_EQ(graficos.Count(), 1) << c.nombre;
    const TSerie& bandas = *graficos.GetGrafico(0)->getSerie(1);
    ASSERT_EQ(bandas.Count(), c.filas) << c.nombre;
    for (int i = 1; i <= c.filas; ++i) {
      const double se = Numero(filas[static_cast<std::size_t>(i)][2]);
      EXPECT_NEAR(bandas.Item(i - 1)->FErrorUp, std::min(2 * se, 1.0), 1e-14) << c.nombre << i;
    }
    if (!c.r.empty()) {
      EXPECT_EQ(bandas.Item(0)->FErrorUp, 1) << c.nombre;
    }
    // Without this the graphs of earlier cases would still be in the collection, and the count of
    // 1 above relies on starting from none.
    graficos.limpiar();
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST_F(CorridaDeCorrelacionesCruzadas, ShortSeriesNoSpreadAndEmptyDivisors) {
  struct Caso {
    const char* nombre;
    Textos x, y;
    // Its length is also the expected number of rows, 2 Lmax + 1: 3, 5, 7 and 5 for 2, 4, 8 and 6
    // records.
    std::vector<bool> existe;  // by row: the correlation exists
  };
  // In the third case the divisors agree with N - nMiss - |lag|: 8 - 5 - 3 = 0 and 8 - 5 - 2 = 1.
  // The last case uses 0.1 because it has no exact binary form, so a computed spread may miss 0 by
  // rounding; its correlations must still come out missing.
  const Caso casos[] = {
      // N = 2: Lmax = 1, more rows than records.
      {"two records", {"1", "2"}, {"3", "5"}, {true, true, true}},
      // N = 4: Lmax = 2, the fifth row has no record.
      {"four records", {"1", "3", "2", "5"}, {"2", "1", "4", "3"}, {true, true, true, true, true}},
      // N = 8, nMiss = 5: d(+-3) = 0, d(+-2) = 1.
      {"divisor of 0",
       {"1", "", "4", "", "", "2", "", ""},
       {"2", "5", "1", "3", "4", "6", "2", "7"},
       {false, true, true, true, true, true, false}},
      // All valid values equal: no correlation at all.
      {"no spread",
       {"0.1", "0.1", "0.1", "0.1", "0.1", "0.1"},
       {"1", "2", "4", "3", "6", "5"},
       {false, false, false, false, false}},
  };
  for (const Caso& c : casos) {
    Series(c.x, c.y);
    ASSERT_TRUE(Correr()) << c.nombre;
    const prueba::FilasDeTabla filas = prueba::TablasDe(*op.Resultado)[1];
    const int n = static_cast<int>(c.existe.size());
    ASSERT_EQ(filas.size(), static_cast<std::size_t>(1 + n)) << c.nombre;
    // Collects the 1-based rows that should have a bar, because a missing correlation gets a table
    // row but no bar.
    std::vector<int> conBarra;
    for (int i = 1; i <= n; ++i) {
      const Textos& fila = filas[static_cast<std::size_t>(i)];
      const std::string donde = std::string(c.nombre) + " row " + std::to_string(i);
      if (c.existe[static_cast<std::size_t>(i - 1)]) {
        conBarra.push_back(i);
        // Only existence is checked here; the value is not compared with any reference.
        EXPECT_TRUE(std::isfinite(Numero(fila[1]))) << donde;
        continue;
      }
      // Printed as missing, and so are its standard error, T and p.
      for (std::size_t j = 1; j <= 4; ++j) EXPECT_TRUE(std::isnan(Numero(fila[j]))) << donde << j;
      EXPECT_EQ(fila[5], "C") << donde;
    }
    ASSERT_EQ(graficos.Count(), 1) << c.nombre;
    const TSerie& barras = *graficos.GetGrafico(0)->getSerie(0);
    ASSERT_EQ(barras.Count(), static_cast<int>(conBarra.size())) << c.nombre;
    const int Lmax = (n - 1) / 2;
    const int registros = static_cast<int>(c.x.size());
    for (int b = 0; b < barras.Count(); ++b) {
      // Bars and rows drift apart once a row is skipped. With the divisor of 0, bar 0 stands for
      // row 2, so its label is 2 - 3 - 1 = -2.
      const int i = conBarra[static_cast<std::size_t>(b)];
      const TItemGrafico& barra = *barras.Item(b);
      EXPECT_EQ(barra.GetXlabel(), std::to_string(i - Lmax - 1)) << c.nombre;
      // Rows past the records carry no case number.
      EXPECT_EQ(barra.FCasos.Getvalue(1), i <= registros ? i : MissingValue) << c.nombre << i;
    }
    graficos.limpiar();
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// The procedure takes exactly two series. With fewer or more it must report one message and return
// false before adding any table or graph.
TEST_F(CorridaDeCorrelacionesCruzadas, OneOrThreeSeriesFailWithNothingAdded) {
  Columna(1, "a", tdReal, {"1", "2", "4", "3"});
  Columna(2, "b", tdReal, {"2", "1", "3", "5"});
  Columna(3, "c", tdReal, {"5", "3", "1", "2"});
  for (const Textos& elegidas : {Textos{"a"}, Textos{"a", "b", "c"}}) {
    s.roles = {{TCajaDeRol::Y, elegidas}};
    // Messages are emptied before each run so that the count of 1 below belongs to that run alone.
    ui.ui.mensajes.clear();
    EXPECT_FALSE(Correr());
    ASSERT_EQ(ui.ui.mensajes.size(), 1u);
    EXPECT_EQ(ui.ui.mensajes[0].texto, "Debe seleccionar 2 variables.");
    EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
    EXPECT_EQ(graficos.Count(), 0);
  }
}

}  // namespace corvana::cross_correlation_test

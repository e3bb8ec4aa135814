// The identification through the analysis frame, headless: the tables and correlograms of
// lh against R (time_series_reference.R), the counting of records, lags and portmanteau rows,
// and the series without valid values or with all values equal.
#include "stats/timeseries/identification_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/timeseries/time_series_reference.h"

namespace corvana::identification_run_test {

namespace ref = prueba::referencia_series;
using prueba::Numero;
using prueba::Textos;

// Runs the Box-Jenkins identification on tables built in memory and checks what it leaves in the
// result document and in the graph collection. The constructor stores the analysis in algoritmo. A
// test then fills the columns and roles, calls Correr, and reads the tables and warnings from
// op.Resultado and the correlograms from graficos. The cells are compared as text with a leading
// type letter, such as "Clh" for a text and "I48" for an integer, or turned into doubles by
// Numero. graficos lives as long as the test, so a test that counts the graphs of several runs has
// to clear it between them.
class CorridaDeIdentificacion : public prueba::CorridaDePrueba {
 protected:
  CorridaDeIdentificacion() {
    // Capturing this makes the stored function write into the fixture's own graficos, the
    // collection the tests inspect after Correr.
    algoritmo = [this](TOperGen& o) {
      IdentificacionBoxJenkins(o, EncabezadosDeIdentificacion(), graficos);
    };
  }
  // Column 1 "lh" with these cells, and the roles of one series.
  void Serie(const Textos& celdas) {
    Columna(1, "lh", tdReal, celdas);
    // The assignment replaces the whole role list, so a test that needs label or size roles must
    // set them after calling Serie.
    s.roles = {{TCajaDeRol::Y, {"lh"}}};
  }
  // A warning takes two lines of the document, the mark "<W1>" and then its text, so the text is
  // taken from the line after the mark.
  std::vector<std::string> Avisos() const {
    std::vector<std::string> avisos;
    const auto& lineas = op.Resultado->Lineas();
    // The bound i + 1 < size keeps lineas[i + 1] in range and, unlike size() - 1, does not wrap
    // round when the document is empty.
    for (std::size_t i = 0; i + 1 < lineas.size(); ++i)
      if (lineas[i] == "<W1>") avisos.push_back(lineas[i + 1]);
    return avisos;
  }
  TGraficos graficos;
};

Textos CeldasDeLh() {
  return prueba::Celdas(std::vector<double>(std::begin(ref::kLh), std::end(ref::kLh)));
}

// The tolerance is relative above 1 and absolute below it: an expected 250 allows 2.5e-7, an
// expected 0.02 allows 1e-9. Very small probabilities are therefore compared by absolute
// difference, not by their leading digits.
void EsperarCerca(const std::string& celda, double esperado, const std::string& donde) {
  EXPECT_NEAR(Numero(celda), esperado, 1e-9 * std::max(1.0, std::fabs(esperado))) << donde;
}

TEST_F(CorridaDeIdentificacion, TablesOfLhMatchR) {
  Serie(CeldasDeLh());
  ASSERT_TRUE(Correr());
  const std::vector<prueba::FilasDeTabla> tablas = prueba::TablasDe(*op.Resultado);
  // The tables are addressed by position from here on: general information, r(k), phi(k),
  // portmanteau. A wrong count has to stop the test before those indexes are used.
  ASSERT_EQ(tablas.size(), 4u);
  EXPECT_TRUE(Avisos().empty());

  const prueba::FilasDeTabla& general = tablas[0];
  ASSERT_EQ(general.size(), 2u);
  EXPECT_EQ(general[0], (Textos{"CSerie", "CObs.#", "CMedia", "CVarianza", "CD.E."}));
  EXPECT_EQ(general[1][0], "Clh");
  EXPECT_EQ(general[1][1], "I48");
  for (int j = 0; j < 3; ++j)
    EsperarCerca(general[1][2 + j], ref::kMediaVarianzaDesvio[j], "general");

  // r(k) and phi(k): k = 1..trunc(24/2), "*" only at lag 1 (t = 3.987).
  struct Coeficientes {
    const char* se;
    const double* coef;
    const double* t;
    const double* p;
  };
  const Coeficientes tablasDeCoeficientes[] = {
      {"Cse r(k)", ref::kAcf, ref::kTAcf, ref::kPAcf},
      {"Cse phi(k)", ref::kPacf, ref::kTPacf, ref::kPPacf}};
  // c picks the expected columns and also the table, since r(k) is table 1 and phi(k) table 2.
  for (int c = 0; c < 2; ++c) {
    const Coeficientes& e = tablasDeCoeficientes[c];
    const prueba::FilasDeTabla& filas = tablas[static_cast<std::size_t>(1 + c)];
    ASSERT_EQ(filas.size(), 13u);
    EXPECT_EQ(filas[0], (Textos{"CLag", "CCoef", e.se, "Ct-val", "Cp-valor", "CSignif"}));
    for (int k = 1; k <= 12; ++k) {
      const Textos& fila = filas[static_cast<std::size_t>(k)];
      const auto i = static_cast<std::size_t>(k - 1);
      const std::string donde = e.se + std::string(" lag ") + std::to_string(k);
      EXPECT_EQ(fila[0], "I" + std::to_string(k));
      EsperarCerca(fila[1], e.coef[i], donde);
      // The standard error of r(k) changes with the lag and comes from R, while that of phi(k) is
      // the same at all twelve lags, 1 / sqrt(48) = 0.1443.
      EsperarCerca(fila[2], c == 0 ? ref::kSeAcf[i] : 1 / std::sqrt(48.0), donde);
      EsperarCerca(fila[3], e.t[i], donde);
      EsperarCerca(fila[4], e.p[i], donde);
      // A coefficient that is not significant has an empty text in this column, which leaves just
      // the type letter "C".
      EXPECT_EQ(fila[5], k == 1 ? "C*" : "C") << donde;
    }
  }

  // The portmanteau rows 3..trunc(min(3 sqrt(48), 12)).
  const prueba::FilasDeTabla& pruebas = tablas[3];
  // 3 sqrt(48) is 20.8, so the bound is 12: lags 3 to 12 give ten rows, and the header makes
  // eleven.
  ASSERT_EQ(pruebas.size(), 11u);
  EXPECT_EQ(pruebas[0], (Textos{"CLag", "CQ(Box-Pierce)", "Cgl", "Cp-valor", "C|", "CQ(Ljung-Box)",
                                "Cgl", "Cp-valor", "C|", "CZ(Ljung-Box)", "Cp-valor"}));
  for (int k = 3; k <= 12; ++k) {
    // Lag 3 is row 1, below the header, hence k - 2; the reference arrays begin at lag 3 without a
    // header, hence k - 3.
    const Textos& fila = pruebas[static_cast<std::size_t>(k - 2)];
    const auto i = static_cast<std::size_t>(k - 3);
    const std::string donde = "portmanteau lag " + std::to_string(k);
    // The degrees of freedom equal the lag in both statistics, as nothing is subtracted for fitted
    // parameters, so one text serves for the lag cell and both "gl" cells.
    const std::string gl = "I" + std::to_string(k);
    EXPECT_EQ(fila[0], gl);
    EsperarCerca(fila[1], ref::kBoxPierce[i], donde);
    EXPECT_EQ(fila[2], gl);
    EsperarCerca(fila[3], ref::kPBoxPierce[i], donde);
    EXPECT_EQ(fila[4], "C|");
    EsperarCerca(fila[5], ref::kLjungBox[i], donde);
    EXPECT_EQ(fila[6], gl);
    EsperarCerca(fila[7], ref::kPLjungBox[i], donde);
    EXPECT_EQ(fila[8], "C|");
    EsperarCerca(fila[9], ref::kZLjungBox[i], donde);
    // The normal distribution function is Abramowitz and Stegun's 26.2.17, good to 7.5e-8.
    EXPECT_NEAR(Numero(fila[10]), ref::kPZ[i], 7.5e-8) << donde;
  }
}

TEST_F(CorridaDeIdentificacion, CorrelogramsOfLh) {
  Serie(CeldasDeLh());
  Textos nombres;
  for (int i = 1; i <= 48; ++i) nombres.push_back("p" + std::to_string(i));
  Columna(2, "nombre", tdCategoria, nombres);
  std::vector<double> pesos;
  // The weights run 2, 3, 4, 1 and repeat, so the twelve plotted records cover the whole range 1
  // to 4 that the sizes are scaled from.
  for (int i = 1; i <= 48; ++i) pesos.push_back(i % 4 + 1);
  Columna(3, "peso", tdReal, prueba::Celdas(pesos));
  s.roles = {
      {TCajaDeRol::Y, {"lh"}}, {TCajaDeRol::Rotulo, {"nombre"}}, {TCajaDeRol::Tamano, {"peso"}}};
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(op.GraphicMethod);
  ASSERT_EQ(graficos.Count(), 2);
  const char* titulos[] = {"Función autocorrelación: r(k)",
                           "Función autocorrelación parcial: phi(k)"};
  for (int gi = 0; gi < 2; ++gi) {
    const TGrafico& g = *graficos.GetGrafico(gi);
    EXPECT_EQ(g.Titulo->FText, titulos[gi]);
    ASSERT_EQ(g.Count(), 2);
    // A correlogram is two series over the same lags: bars for the coefficients, and points at
    // zero whose error bars draw the limits.
    const TSerie& barras = *g.getSerie(0);
    const TSerie& bandas = *g.getSerie(1);
    EXPECT_EQ(barras.FTipo, StbarPlot);
    EXPECT_EQ(barras.getetiqueta(), "lh");
    EXPECT_EQ(barras.Fbrush.Color, TSerie::getpaleta(gi == 0 ? 2 : 3));
    EXPECT_EQ(barras.FDefaultSize, 6);
    EXPECT_EQ(bandas.FTipo, stDotPlot);
    EXPECT_EQ(bandas.getetiqueta(), "IClh");
    EXPECT_EQ(bandas.Fbrush.Color, TSerie::getpaleta(1));
    EXPECT_EQ(bandas.FDefaultSize, 6);
    // Body fill, border and the arms of the error bars are all hidden, so a point shows as a plain
    // vertical line from -2 se to +2 se.
    EXPECT_FALSE(bandas.FRellenoCuerpoVisible);
    EXPECT_FALSE(bandas.FBordeCuerpoVisible);
    EXPECT_TRUE(bandas.FError.UpVisible);
    EXPECT_TRUE(bandas.FError.DownVisible);
    EXPECT_FALSE(bandas.FError.BrazoVisible);
    EXPECT_EQ(bandas.FError.Pen.Width, 1);
    ASSERT_EQ(barras.Count(), 12);
    ASSERT_EQ(bandas.Count(), 12);
    for (int k = 1; k <= 12; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      const TItemGrafico& barra = *barras.Item(k - 1);
      const TItemGrafico& punto = *bandas.Item(k - 1);
      EXPECT_NE(dynamic_cast<const TBarPlotItem*>(&barra), nullptr);
      EXPECT_NE(dynamic_cast<const TDotplotItem*>(&punto), nullptr);
      EXPECT_NEAR(barra.FDatos.Getvalue(1), gi == 0 ? ref::kAcf[i] : ref::kPacf[i], 1e-12);
      EXPECT_EQ(punto.FDatos.Getvalue(1), 0);
      const double se = gi == 0 ? ref::kSeAcf[i] : 1 / std::sqrt(48.0);
      // For phi(k) the half-length is 2 / sqrt(48) = 0.2887 at each lag; for r(k) it follows the
      // standard error of that lag.
      EXPECT_NEAR(punto.FErrorUp, 2 * se, 1e-12);
      EXPECT_NEAR(punto.FErrorDown, 2 * se, 1e-12);
      for (const TItemGrafico* item : {&barra, &punto}) {
        EXPECT_EQ(item->GetXlabel(), std::to_string(k));
        // An item stands for lag k but takes its case number, label and size from record k. Record
        // 3 has weight 4 and gives size 1.5; record 4 has weight 1 and gives 0.5.
        EXPECT_EQ(item->FCasos.Getvalue(1), k);
        EXPECT_EQ(item->Rotulo(), "p" + std::to_string(k));
        // The series' Update puts the sizes 1..4 of the records into 0.5..1.5.
        EXPECT_DOUBLE_EQ(item->FVolumen, (k % 4 + 1 - 1) / 3.0 + 0.5);
      }
    }
    const TEje& ejeX = *g.coordenadas->EjeX;
    EXPECT_EQ(ejeX.etiqueta->FText, "Lags");
    // The lags are categories here, not numbers, which is why the axis list holds them as texts.
    EXPECT_EQ(ejeX.LaEscala->FEscalaTipo, tdCategoria);
    EXPECT_EQ(ejeX.ListaCategorias,
              (Textos{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    EXPECT_EQ(ejeX.RotulosVisiblesDeCategorias, 3);
    EXPECT_EQ(g.coordenadas->PrimerEjeY().Fbase, 0);
  }
}

// v(i): a fixed irregular series; the positions in `faltantes` are empty cells.
Textos Registros(int n, const std::vector<int>& faltantes) {
  Textos celdas;
  for (int i = 1; i <= n; ++i) {
    const bool falta = std::find(faltantes.begin(), faltantes.end(), i) != faltantes.end();
    // std::to_string keeps six decimals, so the cells hold rounded values; that is enough where
    // counts are checked and not coefficients.
    celdas.push_back(falta ? "" : std::to_string(std::sin(0.9 * i) + (i % 5) * 0.3));
  }
  return celdas;
}

TEST_F(CorridaDeIdentificacion, RecordsLagsAndPortmanteauRowsAreCounted) {
  std::vector<int> treinta;
  // Five of the eight remainders pass the condition, and 48 records hold six full cycles, so 30
  // positions become empty and 18 values remain.
  for (int i = 1; i <= 48; ++i)
    if (i % 8 != 1 && i % 8 != 4 && i % 8 != 6) treinta.push_back(i);
  ASSERT_EQ(treinta.size(), 30u);
  struct Caso {
    int registros;
    std::vector<int> faltantes;
    int retardos;              // rows of the r(k) and phi(k) tables
    int desde, hasta;          // portmanteau lags in the table; hasta < desde: none
    int ultimoConEstadistico;  // the object's bound L
  };
  // The valid values n set K = trunc(n / 2) and the trunc(K / 2) lags of the coefficient tables;
  // the portmanteau rows go by the records. With 40 records and n = 36 there are trunc(18 / 2) = 9
  // lags, but the rows reach 40 / 4 = 10 and not 36 / 4 = 9.
  const Caso casos[] = {
      {40, {5, 10, 20, 33}, 9, 3, 10, 10},  // n = 36, K = 18, L = 18
      {48, treinta, 4, 3, 12, 9},           // n = 18, K = 9, L = 9: rows 10..12 missing
      {11, {}, 2, 3, 2, 0},                 // trunc(min(9.9, 2.75)) = 2: no row
      {3, {}, 0, 3, 0, 0},                  // K = 1: no lag
  };
  for (const Caso& c : casos) {
    const std::string donde = std::to_string(c.registros) + " records";
    Serie(Registros(c.registros, c.faltantes));
    ASSERT_TRUE(Correr()) << donde;
    const std::vector<prueba::FilasDeTabla> tablas = prueba::TablasDe(*op.Resultado);
    ASSERT_EQ(tablas.size(), 4u) << donde;
    // "Obs.#" counts the records, empty cells included: 40 in the first case, although 36 are
    // valid.
    EXPECT_EQ(tablas[0][1][1], "I" + std::to_string(c.registros)) << donde;
    EXPECT_EQ(tablas[1].size(), static_cast<std::size_t>(1 + c.retardos)) << donde;
    EXPECT_EQ(tablas[2].size(), static_cast<std::size_t>(1 + c.retardos)) << donde;
    const prueba::FilasDeTabla& pruebas = tablas[3];
    // With hasta = 0 the difference gives -2 rows; the maximum with 0 turns that into a table with
    // its header alone.
    ASSERT_EQ(pruebas.size(), static_cast<std::size_t>(1 + std::max(0, c.hasta - c.desde + 1)))
        << donde;
    for (std::size_t f = 1; f < pruebas.size(); ++f) {
      const int k = c.desde + static_cast<int>(f) - 1;
      EXPECT_EQ(pruebas[f][0], "I" + std::to_string(k));
      // The comparison works both ways: up to the bound the cells must hold numbers, past it NaN.
      // In the second case lags 3 to 9 have values and 10 to 12 do not. The "gl" and "|" cells are
      // left out, as they are not statistics.
      const bool conEstadistico = k <= c.ultimoConEstadistico;
      // Past the object's bound every statistic and probability is missing.
      for (int j : {1, 3, 5, 7, 9, 10})
        EXPECT_EQ(std::isnan(Numero(pruebas[f][static_cast<std::size_t>(j)])), !conEstadistico)
            << donde << " lag " << k << " cell " << j;
    }
    EXPECT_EQ(graficos.Count(), 2) << donde;
    // Without this the graphs of the next case would be added to these two and its count would be
    // wrong.
    graficos.limpiar();
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST_F(CorridaDeIdentificacion, OnlyTheFirstSeriesIsAnalysed) {
  Columna(1, "lh", tdReal, CeldasDeLh());
  Columna(2, "otra", tdReal, Registros(48, {}));
  s.roles = {{TCajaDeRol::Y, {"lh", "otra"}}};
  ASSERT_TRUE(Correr());
  const std::vector<prueba::FilasDeTabla> tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 4u);
  ASSERT_EQ(tablas[0].size(), 2u);
  EXPECT_EQ(tablas[0][1][0], "Clh");
  // The value of r(1) shows that the coefficients come from "lh"; the name in the general table
  // alone would not prove it.
  EsperarCerca(tablas[1][1][1], ref::kAcf[0], "r(1)");
  EXPECT_EQ(graficos.Count(), 2);
}

TEST_F(CorridaDeIdentificacion, ConstantOrEmptySeriesGetTheirWarningOnly) {
  // All values equal: the general information, then the warning.
  Serie(Textos{"0.1", "", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1",
               "0.1", "0.1"});
  // Correr returns true for a series that cannot be analysed as well; the outcome has to be read
  // from the warning in the document.
  ASSERT_TRUE(Correr());
  std::vector<prueba::FilasDeTabla> tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 1u);
  // Thirteen values and one empty cell make 14 records. As 0.1 has no exact binary form, the
  // computed mean can differ from it by rounding, so this series also tests that equal values are
  // recognised in spite of that.
  EXPECT_EQ(tablas[0][1][1], "I14");
  EXPECT_EQ(Avisos(), (Textos{"Serie constante: no se calculan autocorrelaciones"}));
  EXPECT_EQ(graficos.Count(), 0);
  EXPECT_FALSE(op.GraphicMethod);

  // No valid value: the warning alone.
  Serie(Textos{"", "", ""});
  ASSERT_TRUE(Correr());
  // The previous run wrote a table, so an empty list also shows that the document holds the
  // results of the latest run alone.
  EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
  EXPECT_EQ(Avisos(), (Textos{"La serie no tiene datos válidos"}));
  EXPECT_EQ(graficos.Count(), 0);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

}  // namespace corvana::identification_run_test

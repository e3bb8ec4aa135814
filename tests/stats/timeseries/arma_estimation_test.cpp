// The run of "Estimación, validación y pronóstico" through the analysis frame, headless: the
// estimates, validation measures and residual tables of lh AR(1) against R, the sections and
// their texts by method and model, the data checks, the write-back of the estimates, the
// portmanteau rows by record count, several series and the forecast window.
#include "stats/timeseries/arma_estimation_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "stats/timeseries/correlation_tables.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/timeseries/time_series_reference.h"

namespace corvana::arma_estimation_test {

using prueba::FilasDeTabla;
using prueba::Numero;
using prueba::Textos;

// R, on the fit's estimates (arima(lh, c(1, 0, 0), method = "CSS")):
//   e <- lh[-1] - mu - phi * lh[-48]; J <- cbind(-lh[-48], -1); C <- var(e) * solve(crossprod(J))
//   D <- 1 - phi; g <- c(mu / D^2, 1 / D); sqrt(t(g) %*% C %*% g); 2 * pt(-abs(b / se), 46)
//   sqrt(diag(arima(lh, c(1, 0, 0), method = "CSS")$var.coef)) * sqrt(48 / 46)
// Rows "Cte", "=> Mu_Y", "AR(1)": estimate, E.E., t, p.
constexpr double kEstimacionLh[3][4] = {{0.9998652, 0.2968714, 3.368007, 0.001538749},
                                        {2.4150573, 0.1600960, 15.08514, 0},
                                        {0.5859870, 0.1211178, 4.838156, 1.50996e-5}};
// R: the two CSS errors times sqrt(T/(m - 1)): AR(1) and the intercept (= Mu_Y).
constexpr double kEECssLh[2] = {0.1211180109, 0.1600960672};
// R: m <- 47; s2 <- var(e); -(m/2) log(2 pi) - (m/2) log(s2) - sum((e - mean(e))^2)/(2 s2),
//   s2, 1 - sum(e^2)/sum(lh^2), 1 - s2/var(lh), log(s2) + c(2*2/48, 2*log(48)/48,
//   2*2*log(log(48))/48); mad(e, constant = 1); diff(range(e));
//   S <- mean(e^3)/sd(e)^3; K <- mean(e^4)/sd(e)^4; JB <- (S^2 + (K - 3)^2/4) * 48/6
constexpr double kValidacionLh[] = {-29.06624, 0.2060289, 0.9674072, 0.3228422,
                                    -1.496406, -1.418439, -1.466942};
constexpr double kMADLh = 0.2929935;
constexpr double kRangoLh = 1.9;
constexpr double kAsimetriaLh = 0.8806227;
constexpr double kKurtosisLh = 3.225070;
// With S = 0.8806227 and K = 3.225070 the sum S^2 + (K - 3)^2/4 is 0.775496 + 0.012664, and times
// 48/6 it gives 6.30528. The factor takes the 48 observations, not the 47 residuals. With two
// degrees of freedom the p-value is exp(-JB/2) = 0.04274.
constexpr double kJarqueBeraLh[2] = {6.305283, 0.0427391};  // JB, 1 - pchisq(JB, 2)
// R: Box.test(e, 3), Box.test(e, 3, "Ljung-Box"), z <- (Q - 3)/sqrt(6), 1 - pnorm(z).
constexpr double kPortmanteau3[] = {3.998148, 0.261664, 4.416112, 0.219896, 0.5781252, 0.2815898};

// Builds a new vector at each call, so a test may shorten it or put a missing value in it without
// touching the reference data.
std::vector<double> Lh() {
  return {std::begin(prueba::referencia_series::kLh), std::end(prueba::referencia_series::kLh)};
}

// The tolerance is relative, but with a floor of 1e-3 on the size of the expected value, so that a
// tiny p-value is not held to digits the cell lacks. For 1.50996e-5 and a relative 2e-5 the margin
// is 2e-8; for 0.5859870 it is about 1.2e-5.
void Cerca(const std::string& celda, double esperado, double relativa, const std::string& que) {
  EXPECT_NEAR(Numero(celda), esperado, relativa * std::max(1e-3, std::fabs(esperado))) << que;
}

// Runs the estimation on the options held here. The algorithm captures the fixture, not a copy of
// the options, so a change made between two calls of Correr() counts in the next run, and what a
// run writes into the options can be read afterwards. It also means that settings carry over from
// run to run unless a test resets them.
class CorridaARIMA : public prueba::CorridaDePrueba {
 protected:
  CorridaARIMA() : prueba::CorridaDePrueba(60) {
    algoritmo = [this](TOperGen& o) { EstimacionARIMA(o, h, opciones); };
  }
  void Serie(int j, const std::string& etiqueta, const std::vector<double>& y) {
    Columna(j, etiqueta, tdReal, prueba::Celdas(y));
  }
  // Replaces the whole role list; the series are named by the labels given to Serie(), and their
  // order here is the order of the reports.
  void Roles(const Textos& series) { s.roles = {{TCajaDeRol::Y, series}}; }
  // Keeps the restriction lists as long as the orders, with "1" for a lag that is in the model. It
  // overwrites both lists, so a test that restricts a lag with "0" must do so after this call.
  void Ordenes(int p, int q) {
    opciones.ajuste.p = p;
    opciones.ajuste.q = q;
    opciones.ajuste.RestricAR.assign(static_cast<std::size_t>(p), "1");
    opciones.ajuste.RestricMA.assign(static_cast<std::size_t>(q), "1");
  }
  // The subtitles of the document, in order.
  Textos Subtitulos() const {
    Textos t;
    const auto& l = op.Resultado->Lineas();
    // A subtitle is the line after "<H2>". Comparing i + 1 with the size keeps l[i + 1] in range
    // and also copes with an empty document, where size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
      if (l[i] == "<H2>") t.push_back(l[i + 1]);
    return t;
  }
  // Cells come with a type letter in front: "C" for text and "I" for an integer, as in "Clh" and
  // "I48". The expected texts of the tests include it.
  std::vector<FilasDeTabla> Tablas() const { return prueba::TablasDe(*op.Resultado); }

  const std::vector<std::string> h = EncabezadosDeEstimacionARIMA();
  TOpcionesEstimacionARIMA opciones;
};

// The report picks its texts by index, so an insertion or removal in the list would shift every
// later label. The size and these positions spread over the list catch that; the last index is 86
// for 87 texts.
TEST(EncabezadosARIMA, PositionsHoldTheirTexts) {
  const std::vector<std::string> h = EncabezadosDeEstimacionARIMA();
  ASSERT_EQ(h.size(), 87u);
  const std::pair<int, const char*> casos[] = {{0, ""},
                                               {1, "Información general"},
                                               {10, "Algoritmo numérico de optimización: "},
                                               {15, "Cte"},
                                               {20, "ARIMA_NM"},
                                               {27, "Polak&Riviere"},
                                               {28, "S^2"},
                                               {32, "R² Corregido"},
                                               {36, "-------------------"},
                                               {41, "Normal.(Jarque-Bera)"},
                                               {49, "Función autocorrelación parcial: phi(k)"},
                                               {56, "Iter.#:"},
                                               {57, "E.E."},
                                               {69, "Resumen sobre el pronóstio"},
                                               {74, "74"},
                                               {75, "Pruebas correlación serial"},
                                               {85, "Z(Ljung-Box)"},
                                               {86, "p-valor"}};
  for (auto [i, texto] : casos) EXPECT_EQ(h[static_cast<std::size_t>(i)], texto) << i;
}

// Both limits are inclusive: exactly 0.01 still gets two stars and exactly 0.05 one. Above that
// the mark is a space, not an empty text.
TEST(MarcaPorPValor, TwoStarsAtOnePercentOneAtFive) {
  const std::pair<double, const char*> casos[] = {
      {0.003, "**"}, {0.01, "**"}, {0.03, "*"}, {0.05, "*"}, {0.2, " "}};
  for (auto [p, marca] : casos) EXPECT_EQ(MarcaPorPValor(0, p), marca) << p;
}

// Leaves the options at their defaults, which must therefore give an AR(1) with a constant and all
// the result sections. The six tables are, in order, the general information, the estimates, the
// validation measures, the two residual correlation tables and the portmanteau tests.
TEST_F(CorridaARIMA, LhAr1MatchesR) {
  Serie(1, "lh", Lh());
  Roles({"lh"});
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(ui.ui.mensajes.empty());
  const std::vector<FilasDeTabla> t = Tablas();
  ASSERT_EQ(t.size(), 6u);
  // Información general: T and the variance with divisor T - 1.
  EXPECT_EQ(t[0][0], (Textos{"CSerie", "CObs.#", "CMedia", "CVarianza", "CD.E."}));
  EXPECT_EQ(t[0][1][0], "Clh");
  EXPECT_EQ(t[0][1][1], "I48");
  Cerca(t[0][1][3], 0.3042553191, 1e-6, "varianza");  // R: var(lh)

  const FilasDeTabla& est = t[1];
  ASSERT_EQ(est.size(), 4u);
  EXPECT_EQ(est[0], (Textos{"CParámetro", "CEstimación", "CE.E.", "Ct-val", "Cp-valor"}));
  // Mu_Y is the constant divided by 1 - phi: 0.9998652 / (1 - 0.5859870) = 2.41506. Each t value
  // is the estimate over its error, for the constant 0.9998652 / 0.2968714 = 3.36801.
  const char* etiquetas[] = {"CCte", "C=> Mu_Y", "CAR(1)"};
  for (int f = 0; f < 3; ++f) {
    const auto& fila = est[static_cast<std::size_t>(f + 1)];
    EXPECT_EQ(fila[0], etiquetas[f]);
    for (int c = 0; c < 4; ++c) {
      if (f == 1 && c == 3) continue;  // p below the document's resolution
      Cerca(fila[static_cast<std::size_t>(c + 1)], kEstimacionLh[f][c], 2e-5,
            std::string(etiquetas[f]) + " " + std::to_string(c));
    }
  }
  // For a pure AR model the errors are R's CSS errors scaled by sqrt(T/(m - 1)).
  EXPECT_NEAR(Numero(est[3][2]), kEECssLh[0], 1e-5);
  // The indexes cross because the reference has AR(1) first, while the table has Mu_Y in row 2 and
  // AR(1) in row 3. R's intercept is the mean of the series, so it is compared with Mu_Y and not
  // with the constant.
  EXPECT_NEAR(Numero(est[2][2]), kEECssLh[1], 1e-5);

  const FilasDeTabla& val = t[2];
  // One heading, seven measures, the separator, the iteration count and five residual statistics
  // make 15 rows.
  ASSERT_EQ(val.size(), 15u);
  EXPECT_EQ(val[0], (Textos{"CEstadístico", "CValor observado", "Cp-valor"}));
  for (int i = 0; i < 7; ++i)
    Cerca(val[static_cast<std::size_t>(i + 1)][1], kValidacionLh[i], 1e-5, h[29 + i]);
  EXPECT_EQ(val[8], (Textos{"C-------------------", "C", "C"}));
  EXPECT_EQ(val[9][0], "CIter.#:");
  // Only the integer type of the iteration count is checked; the number itself depends on the path
  // of the optimiser.
  EXPECT_EQ(val[9][1].substr(0, 1), "I");
  const std::pair<const char*, double> resto[] = {{"CMAD", kMADLh},
                                                  {"CRango Residuos", kRangoLh},
                                                  {"CAsimetría residuos", kAsimetriaLh},
                                                  {"CKurtosis residuos", kKurtosisLh},
                                                  {"CNormal.(Jarque-Bera)", kJarqueBeraLh[0]}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(val[static_cast<std::size_t>(10 + i)][0], resto[i].first);
    Cerca(val[static_cast<std::size_t>(10 + i)][1], resto[i].second, 1e-5, resto[i].first);
  }
  Cerca(val[14][2], kJarqueBeraLh[1], 1e-4, "JB p");

  // Residual correlations: 47 residuals, K = 23, 11 lags; portmanteau k = 3..12 (N = 48).
  EXPECT_EQ(t[3].size(), 12u);
  EXPECT_EQ(t[4].size(), 12u);
  ASSERT_EQ(t[5].size(), 11u);
  EXPECT_EQ(t[5][1][0], "I3");
  // Columns of the reference values in the row for k = 3: each Q statistic and its p-value, then z
  // and its upper-tail p-value. The z uses the Ljung-Box statistic: (4.416112 - 3) / sqrt(6) =
  // 0.578125.
  const int columnas[] = {1, 3, 5, 7, 9, 10};
  for (int i = 0; i < 6; ++i)
    Cerca(t[5][1][static_cast<std::size_t>(columnas[i])], kPortmanteau3[i], 1e-5,
          "portmanteau " + std::to_string(i));
}

TEST_F(CorridaARIMA, SectionsFollowTheMethodAndTheModel) {
  Serie(1, "lh", Lh());
  Roles({"lh"});
  const char* nombres[] = {"Nelder&Mead", "Powell", "Fletcher&Reeves", "Polak&Riviere"};
  const char* apodos[] = {"ARIMA_NM", "ARIMA_P", "ARIMA_FR", "ARIMA_PR"};
  for (int metodo = 0; metodo < 4; ++metodo) {
    opciones.ajuste.metodo = metodo;
    // Without the residual identification the report ends after the validation measures, which
    // leaves three tables instead of six.
    opciones.cbIdentifRes = false;
    ASSERT_TRUE(Correr());
    EXPECT_EQ(op.MethodNickName, apodos[metodo]);
    Textos subtitulos = Subtitulos();
    // The frame's own empty subtitle comes first.
    ASSERT_FALSE(subtitulos.empty());
    subtitulos.erase(subtitulos.begin());
    EXPECT_EQ(subtitulos,
              (Textos{std::string("Algoritmo numérico de optimización: ") + nombres[metodo], "",
                      "Información general", "", "Resultados de la Estimación", "",
                      "Medidas resumen y validación"}))
        << metodo;
  }

  struct Caso {
    const char* nombre;
    int p, q;
    bool constante, varianza;
    Textos restricAR;
    Textos filas;  // the labels of the estimation table
  };
  const Caso casos[] = {
      {"no constant", 1, 0, false, false, {"1"}, {"CAR(1)"}},
      {"lag 1 restricted", 2, 1, true, false, {"0", "1"}, {"CCte", "C=> Mu_Y", "CAR(2)", "CMA(1)"}},
      {"free variance", 1, 0, true, true, {"1"}, {"CCte", "C=> Mu_Y", "CAR(1)", "CS^2"}},
      {"p = 0", 0, 1, true, false, {}, {"CCte", "C=> Mu_Y", "CMA(1)"}},
  };
  for (const Caso& c : casos) {
    // Each run writes its estimates back into the options, so they are reset here to keep one case
    // from feeding the next.
    opciones = {};
    opciones.cbIdentifRes = false;
    Ordenes(c.p, c.q);
    // Replaces the list of ones from Ordenes(). With {"0", "1"} the order stays 2, but the table
    // has no row for AR(1).
    opciones.ajuste.RestricAR = c.restricAR;
    opciones.ajuste.CheckBoxMu = c.constante;
    opciones.ajuste.CheckBoxS2 = c.varianza;
    ASSERT_TRUE(Correr()) << c.nombre;
    const std::vector<FilasDeTabla> t = Tablas();
    ASSERT_EQ(t.size(), 3u) << c.nombre;
    Textos filas;
    for (std::size_t f = 1; f < t[1].size(); ++f) filas.push_back(t[1][f][0]);
    EXPECT_EQ(filas, c.filas) << c.nombre;
    for (std::size_t f = 1; f < t[1].size(); ++f) {
      // The variance row carries its estimate alone; error, t value and p-value are empty text
      // cells, which could not be read as numbers below.
      if (t[1][f][0] == "CS^2") {
        EXPECT_EQ(t[1][f], (Textos{"CS^2", t[1][f][1], "C", "C", "C"}));
        continue;
      }
      // The free parameters' covariance is invertible in every case: every error is there.
      EXPECT_FALSE(std::isnan(Numero(t[1][f][2]))) << c.nombre << " " << t[1][f][0];
    }
    // With no AR terms the divisor 1 - sum(phi) is 1, so the mean equals the constant in both
    // estimate and error.
    if (c.p == 0) {
      EXPECT_EQ(t[1][1][1], t[1][2][1]);
      EXPECT_EQ(t[1][1][2], t[1][2][2]);
    }
  }
}

TEST_F(CorridaARIMA, DataChecksUntickTheResultsAndWriteNothing) {
  std::vector<double> y = Lh();
  struct Caso {
    const char* nombre;
    bool faltante, predecir;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"missing without Predecir", true, false,
       "Hay datos faltantes y no se ha indicado como tratarlos..."},
      {"Predecir without missing values", false, true,
       "Se seleccionó datos faltantes, pero no hay..."},
  };
  for (const Caso& c : casos) {
    std::vector<double> serie = y;
    if (c.faltante) serie[9] = std::nan("");
    Serie(1, "lh", serie);
    Roles({"lh"});
    // The reset also ticks the results again, since the refused run of the previous case has
    // unticked them.
    opciones = {};
    opciones.ajuste.predecir = c.predecir;
    ui.ui.mensajes.clear();
    // A refusal is not a failed run: Correr() still succeeds and the state stays 0, and only the
    // message and the absence of tables show it.
    ASSERT_TRUE(Correr()) << c.nombre;
    EXPECT_EQ(op.Estado, 0) << c.nombre;
    EXPECT_FALSE(opciones.CheckBoxHResultEstim) << c.nombre;
    ASSERT_EQ(ui.ui.mensajes.size(), 1u) << c.nombre;
    EXPECT_EQ(ui.ui.mensajes[0].texto, c.mensaje) << c.nombre;
    EXPECT_TRUE(Tablas().empty()) << c.nombre;
  }
}

TEST_F(CorridaARIMA, EstimatesBecomeStartingValuesOnlyWithTheResults) {
  Serie(1, "lh", Lh());
  Roles({"lh"});
  Ordenes(1, 1);
  opciones.ajuste.CheckBoxS2 = true;
  // Neither "x" nor "y" can come from writing a number, so finding them unchanged proves that
  // nothing was written back.
  opciones.ajuste.VInicialAR = {"x"};
  opciones.ajuste.VInicialMA = {"y"};
  opciones.ajuste.CheckBoxShowResulIter = true;
  opciones.cbIdentifRes = false;
  // Unticked: the trace only, nothing written back.
  opciones.CheckBoxHResultEstim = false;
  ASSERT_TRUE(Correr());
  std::vector<FilasDeTabla> t = Tablas();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0][0][0], "CIter.#");
  EXPECT_EQ(opciones.ajuste.VInicialAR, Textos{"x"});
  EXPECT_EQ(opciones.ajuste.EditVinicMu, "0");
  // Ticked: r(j) phi(j), s(j) theta(j), the variance and the constant with 15 digits.
  opciones.CheckBoxHResultEstim = true;
  ASSERT_TRUE(Correr());
  t = Tablas();
  ASSERT_EQ(t.size(), 4u);
  // The trace adds a table ahead of the estimates, which moves them from index 1 to 2.
  const FilasDeTabla& est = t[2];
  auto Texto15 = [](const std::string& celda) {
    return RtlFormat::EscribirGeneral(Numero(celda), '.', 15);
  };
  // Rows: Cte, Mu_Y, AR(1), MA(1), S^2; the cells hold fewer digits than the fields.
  EXPECT_NEAR(StrToFloat(opciones.ajuste.VInicialAR[0]), Numero(est[3][1]), 1e-6);
  EXPECT_NEAR(StrToFloat(opciones.ajuste.VInicialMA[0]), Numero(est[4][1]), 1e-6);
  EXPECT_NEAR(StrToFloat(opciones.ajuste.EditVinicMu), Numero(est[1][1]), 1e-6);
  EXPECT_NEAR(StrToFloat(opciones.ajuste.EditVinicS2), Numero(est[5][1]), 1e-6);
  // A field at least as long as the rounded cell rewritten with 15 digits shows that the value was
  // not cut to the digits of the table.
  EXPECT_GE(opciones.ajuste.VInicialAR[0].size(), Texto15(est[3][1]).size());
  // A restricted lag's starting value is 0 whatever its coefficient.
  opciones.ajuste.RestricMA = {"0"};
  ASSERT_TRUE(Correr());
  EXPECT_EQ(opciones.ajuste.VInicialMA[0], "0");
}

TEST_F(CorridaARIMA, PortmanteauRowsFollowTheRecordCount) {
  // The counts agree with a largest k of N / 4 rounded down, starting at k = 3: 16 records give k
  // = 3 and 4, 11 give none, 48 give 3 to 12.
  const std::pair<int, int> casos[] = {{16, 2}, {11, 0}, {48, 10}};  // N, rows
  for (auto [N, filas] : casos) {
    std::vector<double> y = Lh();
    y.resize(static_cast<std::size_t>(N));
    Serie(1, "lh", y);
    Roles({"lh"});
    opciones = {};
    ASSERT_TRUE(Correr()) << N;
    const std::vector<FilasDeTabla> t = Tablas();
    ASSERT_EQ(t.size(), 6u) << N;
    // The heading row is there even when no k qualifies, so the table count stays at six.
    EXPECT_EQ(t[5].size(), static_cast<std::size_t>(1 + filas)) << N;
    if (filas > 0) {
      EXPECT_EQ(t[5].back()[0], "I" + std::to_string(2 + filas)) << N;
    }
  }
}

TEST_F(CorridaARIMA, EachSeriesHasItsReportInOrder) {
  std::vector<double> y = Lh();
  // The reversed series has the same mean and variance, so the labels are what tells the two
  // reports apart.
  std::vector<double> z(y.rbegin(), y.rend());
  Serie(1, "lh", y);
  Serie(2, "hl", z);
  Roles({"lh", "hl"});
  opciones.cbIdentifRes = false;
  ASSERT_TRUE(Correr());
  const std::vector<FilasDeTabla> t = Tablas();
  // Three tables for each series, so the second report starts at index 3.
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[0][1][0], "Clh");
  EXPECT_EQ(t[3][1][0], "Chl");
}

TEST_F(CorridaARIMA, ForecastStepsMakeFirstAndLastTheWindow) {
  Serie(1, "lh", Lh());
  Roles({"lh"});
  opciones.cbIdentifRes = false;
  opciones.se1erDatoPron = 5;
  opciones.seUltDatoPron = 40;
  // With no forecast steps the window 5 to 40 is ignored and all 48 records are used; with 3 steps
  // it applies, and 40 - 5 + 1 = 36 records remain.
  opciones.sePronost = 0;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Tablas()[0][1][1], "I48");
  opciones.sePronost = 3;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Tablas()[0][1][1], "I36");
}

}  // namespace corvana::arma_estimation_test

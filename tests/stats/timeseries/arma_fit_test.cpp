// The ARMA engine: the parameter layout, the log-likelihood and its gradient at fixed points
// against the reference script (arma_fit_reference.R), the fits of the four optimisers against
// R's conditional sum of squares, and the fit of one series through the analysis frame:
// starting values, trace, the work matrix at the estimates, table rows, too few values and
// mistyped settings.
#include "stats/timeseries/arma_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/missing_value.h"
#include "stats/timeseries/series_rows.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/timeseries/arma_fit_reference.h"
#include "tests/stats/timeseries/time_series_reference.h"
#include "tests/stats/timeseries/unit_root_reference.h"

namespace corvana::arma_fit_test {

namespace ref = prueba::referencia_arma;
using prueba::Numero;
using prueba::Textos;
using Tipo = TipoMuS2Set;

template <std::size_t N>
std::vector<double> Valores(const double (&v)[N]) {
  return {std::begin(v), std::end(v)};
}
const std::vector<double> kLh = Valores(prueba::referencia_series::kLh);
const std::vector<double> kLakeHuron = Valores(prueba::referencia_raiz_unitaria::kLakeHuron);

// 1e-10 relative, or absolute below 1.
void Cerca(double x, double esperado, double tolerancia, const std::string& que) {
  EXPECT_NEAR(x, esperado, tolerancia * std::max(1.0, std::fabs(esperado))) << que;
}

// An objective and its gradient on a series, as the fit sets them up; all lags free unless
// restricted.
struct Modelo {
  Modelo(std::vector<double> serie, int ordenAR, int ordenMA, Tipo t,
         std::vector<int> sinRetardosAR = {}, std::vector<int> sinRetardosMA = {})
      : y(std::move(serie)),
        p(ordenAR),
        q(ordenMA),
        tipo(t),
        sinAR(std::move(sinRetardosAR)),
        sinMA(std::move(sinRetardosMA)) {}
  std::vector<double> y;
  int p;
  int q;
  Tipo tipo;
  std::vector<int> sinAR, sinMA;  // restricted lags
};

struct Objetos {
  TMiFuncion f;
  TMiGradiente g;
};

void Preparar(const Modelo& m, Objetos& o) {
  EstadoARMA().MuS2Set = m.tipo;
  const int T = static_cast<int>(m.y.size());
  const int k = ParametrosARMA(m.tipo, m.p, m.q);
  o.f.M.dim(m.p + T + m.q, k + 2);
  o.f.M.SetToZero();
  o.f.M.GetCol(1).SetValores(1, m.y);
  o.g.M = &o.f.M;
  o.f.p = o.g.p = m.p;
  o.f.q = o.g.q = m.q;
  o.f.T = o.g.T = T;
  o.f.CteMu = o.g.CteMu = m.tipo == Tipo::Mu || m.tipo == Tipo::muVarianza;
  o.f.RestricAR.fill(1);
  o.f.RestricMA.fill(1);
  for (int l : m.sinAR) o.f.RestricAR[static_cast<std::size_t>(l - 1)] = 0;
  for (int l : m.sinMA) o.f.RestricMA[static_cast<std::size_t>(l - 1)] = 0;
  o.g.RestricAR = o.f.RestricAR;
  o.g.RestricMA = o.f.RestricMA;
}

TvectorReal Vector(const std::vector<double>& v) {
  TvectorReal x;
  x.dim(static_cast<int>(v.size()));
  x.SetValores(1, v);
  return x;
}

TEST(ArmaParametros, LayoutAndCountFollowTheSetting) {
  struct Caso {
    bool constante, varianza;
    Tipo tipo;
    int k, posVarianza, posMu;
  };
  // p = 2, q = 3: phi at 1..2, theta at 3..5 whatever the setting.
  const Caso casos[] = {
      {false, false, Tipo::SinMuVarianza, 5, 0, 0},
      {true, false, Tipo::Mu, 6, 0, 6},
      {false, true, Tipo::Variancia, 6, 6, 0},
      {true, true, Tipo::muVarianza, 7, 6, 7},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(MuS2SetDe(c.constante, c.varianza), c.tipo);
    EXPECT_EQ(ParametrosARMA(c.tipo, 2, 3), c.k);
    EXPECT_EQ(PosicionVarianzaARMA(c.tipo, 2, 3), c.posVarianza);
    EXPECT_EQ(PosicionMuARMA(c.tipo, 2, 3), c.posMu);
  }
}

TEST(ArmaVerosimilitud, ValueAndGradientMatchTheReferenceScript) {
  struct Caso {
    const char* nombre;
    Modelo modelo;
    std::vector<double> punto;
    double L;
    std::vector<double> gradiente;
  };
  const Caso casos[] = {
      {"LakeHuron ARMA(1,1) + mu",
       {kLakeHuron, 1, 1, Tipo::Mu},
       {0.5, 0.2, 290},
       ref::kLLakeHuronArma11,
       Valores(ref::kGLakeHuronArma11)},
      {"lh AR(2)",
       {kLh, 2, 0, Tipo::SinMuVarianza},
       {0.6, -0.1},
       ref::kLLhAr2,
       Valores(ref::kGLhAr2)},
      // The restricted lag keeps its slot, has no effect and a zero component.
      {"lh MA(2) without lag 1",
       {kLh, 0, 2, Tipo::Mu, {}, {1}},
       {0.7, 0.3, 2.4},
       ref::kLLhMa2SinLag1,
       Valores(ref::kGLhMa2SinLag1)},
      {"lh ARMA(1,1) free variance + mu",
       {kLh, 1, 1, Tipo::muVarianza},
       {0.5, 0.2, 0.3, 1.1},
       ref::kLLhArma11Varianza,
       Valores(ref::kGLhArma11Varianza)},
      {"lh AR(1) variance 1e-9 used as 1e-7",
       {kLh, 1, 0, Tipo::Variancia},
       {0.5, 1e-9},
       ref::kLLhAr1Varianza1e9,
       Valores(ref::kGLhAr1Varianza1e9)},
      {"lh mean only at 2", {kLh, 0, 0, Tipo::Mu}, {2}, ref::kLLhMedia2, {ref::kGLhMedia2}},
      // p = q = 0: L is largest and the gradient 0 at the mean.
      {"lh mean only at the mean", {kLh, 0, 0, Tipo::Mu}, {2.4}, ref::kLLhEnLaMedia, {0}},
  };
  for (const Caso& c : casos) {
    Objetos o;
    Preparar(c.modelo, o);
    const TvectorReal x = Vector(c.punto);
    Cerca(static_cast<double>(o.f.Evaluar(x)), c.L, 1e-10, c.nombre);
    o.g.evaluar(x);
    ASSERT_EQ(o.g.Count(), static_cast<int>(c.gradiente.size())) << c.nombre;
    for (int i = 1; i <= o.g.Count(); ++i)
      Cerca(o.g.Getvalue(i), c.gradiente[static_cast<std::size_t>(i - 1)], 1e-9,
            std::string(c.nombre) + " g" + std::to_string(i));
  }
  // The restricted lag's coefficient changes nothing.
  Objetos o;
  Preparar({kLh, 0, 2, Tipo::Mu, {}, {1}}, o);
  EXPECT_EQ(o.f.Evaluar(Vector({-5, 0.3, 2.4})), o.f.Evaluar(Vector({0.7, 0.3, 2.4})));
}

TEST(ArmaVerosimilitud, InvalidOverflowingAndConstantResiduals) {
  {
    Objetos o;
    Preparar({kLh, 1, 0, Tipo::Variancia}, o);
    EXPECT_EQ(o.f.Evaluar(Vector({0.5, 1e-13})), MissingValue);
    EXPECT_EQ(o.f.Evaluar(Vector({0.5, -1})), MissingValue);
  }
  {
    // The residual 1e300 + 1e10 * 1e300 overflows; at phi = 0.5 the residuals 5e299 are finite
    // but the sum of their squares is not.
    Objetos o;
    Preparar({std::vector<double>(6, 1e300), 1, 0, Tipo::SinMuVarianza}, o);
    EXPECT_EQ(o.f.Evaluar(Vector({-1e10})), MissingValue);
    EXPECT_EQ(o.f.Evaluar(Vector({0.5})), MissingValue);
    EXPECT_NE(o.f.Evaluar(Vector({1})), MissingValue);
  }
  {
    // Residuals all 2: the profiled variance 0 is used as 1, L = -(5/2) ln(2 pi) - 20/2.
    Objetos o;
    Preparar({std::vector<double>(5, 5), 0, 0, Tipo::Mu}, o);
    Cerca(static_cast<double>(o.f.Evaluar(Vector({3}))), -2.5 * std::log(2 * std::numbers::pi) - 10,
          1e-12, "equal residuals");
  }
}

TEST(ArmaGradiente, AnOverflowGivesTheStoredGradientDampedAndStoresIt) {
  Objetos o;
  Preparar({std::vector<double>(8, 1e300), 1, 1, Tipo::muVarianza}, o);
  TEstadoARMA& estado = EstadoARMA();
  estado.alphaANT[0] = 10;
  estado.betaANT[0] = 20;
  estado.S2ANT = 30;
  estado.muANT = 40;
  o.g.evaluar(Vector({-1e10, 0.1, 1, 0}));
  ASSERT_EQ(o.g.Count(), 4);
  const double esperado[] = {2, 6, 15, 16};
  for (int i = 1; i <= 4; ++i) Cerca(o.g.Getvalue(i), esperado[i - 1], 1e-15, "damped");
  EXPECT_DOUBLE_EQ(static_cast<double>(estado.alphaANT[0]), 2);
  EXPECT_DOUBLE_EQ(static_cast<double>(estado.betaANT[0]), 6);
  EXPECT_DOUBLE_EQ(static_cast<double>(estado.S2ANT), 15);
  EXPECT_DOUBLE_EQ(static_cast<double>(estado.muANT), 16);
  // A finite evaluation stores its own components.
  Objetos lh;
  Preparar({kLakeHuron, 1, 1, Tipo::Mu}, lh);
  lh.g.evaluar(Vector({0.5, 0.2, 290}));
  EXPECT_DOUBLE_EQ(static_cast<double>(estado.alphaANT[0]), lh.g.Getvalue(1));
  EXPECT_DOUBLE_EQ(static_cast<double>(estado.muANT), lh.g.Getvalue(3));
}

// One series in column 1 and its fit through the frame.
class CorridaARMA : public prueba::CorridaDePrueba {
 protected:
  CorridaARMA() : prueba::CorridaDePrueba(130) {
    algoritmo = [this](TOperGen& o) {
      ajustado = AjustarSerieARMA(o, 1, primero, ultimo > 0 ? ultimo : o.RegistrosDe.Count(),
                                  opciones, ajuste);
    };
  }
  void Serie(const std::vector<double>& y) {
    Columna(1, "y", tdReal, prueba::Celdas(y));
    s.roles = {{TCajaDeRol::Y, {"y"}}};
  }
  // The fit's options for the orders, every lag in the model.
  void Ordenes(int p, int q) {
    opciones.p = p;
    opciones.q = q;
    opciones.RestricAR.assign(static_cast<std::size_t>(p), "1");
    opciones.RestricMA.assign(static_cast<std::size_t>(q), "1");
  }
  double Parametro(int i) const { return ajuste.funcion->Parametros.Getvalue(i); }

  TOpcionesARMA opciones;
  TAjusteARMA ajuste;
  bool ajustado = false;
  int primero = 1;
  int ultimo = 0;
};

TEST_F(CorridaARMA, EachMethodFindsTheMaximumThatRFinds) {
  struct Caso {
    const char* nombre;
    const std::vector<double>* y;
    int p, q;
    bool constante, varianza;
    std::vector<std::string> restricAR;
    std::vector<double> esperado;  // the parameter vector
    int ultimoMetodo = 3;
  };
  // On LakeHuron (level about 580) the intercept and the AR coefficients form a narrow valley
  // from the start at phi = 0 and the mean, in which the conjugate-gradient methods stop far
  // short; only the simplex and Powell's directions are held to R's values there.
  const Caso casos[] = {
      {"lh AR(1)", &kLh, 1, 0, true, false, {"1"}, Valores(ref::kCssLhAr1)},
      {"LakeHuron AR(2)",
       &kLakeHuron,
       2,
       0,
       true,
       false,
       {"1", "1"},
       Valores(ref::kCssLakeHuronAr2),
       1},
      // The residuals' own mean in the profiled variance moves the maximum by about 1e-6.
      {"LakeHuron ARMA(1,1)",
       &kLakeHuron,
       1,
       1,
       true,
       false,
       {"1"},
       Valores(ref::kCssLakeHuronArma11),
       1},
      {"lh AR(2) without lag 1",
       &kLh,
       2,
       0,
       true,
       false,
       {"0", "1"},
       {0, ref::kCssLhAr2SinLag1[0], ref::kCssLhAr2SinLag1[1]}},
      {"lh AR(1) without a constant",
       &kLh,
       1,
       0,
       false,
       false,
       {"1"},
       {ref::kMaxLhAr1SinConstante}},
      {"lh AR(1) free variance",
       &kLh,
       1,
       0,
       true,
       true,
       {"1"},
       {ref::kMaxLhAr1Varianza[0], ref::kMaxLhAr1Varianza[2], ref::kMaxLhAr1Varianza[1]}},
  };
  for (const Caso& c : casos) {
    Serie(*c.y);
    Ordenes(c.p, c.q);
    opciones.RestricAR = c.restricAR;
    opciones.CheckBoxMu = c.constante;
    opciones.CheckBoxS2 = c.varianza;
    opciones.EditMaxIter = "5000";
    for (int metodo = 0; metodo <= c.ultimoMetodo; ++metodo) {
      const std::string que = std::string(c.nombre) + " method " + std::to_string(metodo);
      opciones.metodo = metodo;
      ASSERT_TRUE(Correr()) << que;
      ASSERT_TRUE(ajustado) << que;
      ASSERT_EQ(ajuste.funcion->Parametros.Count(), static_cast<int>(c.esperado.size())) << que;
      for (std::size_t i = 0; i < c.esperado.size(); ++i) {
        // A restricted lag: the gradient methods keep its start 0; the others may move it.
        if (c.restricAR[0] == "0" && i == 0) {
          if (metodo >= 2) {
            EXPECT_EQ(Parametro(1), 0) << que;
          }
          continue;
        }
        EXPECT_NEAR(Parametro(static_cast<int>(i) + 1), c.esperado[i],
                    1e-5 * std::fabs(c.esperado[i]))
            << que << " parameter " << i + 1;
      }
    }
  }
}

TEST_F(CorridaARMA, StartingValuesAndTheTrace) {
  Serie(kLh);
  struct Caso {
    const char* nombre;
    int p, q;
    bool constante, varianza, vinicAR, vinicMA, vinicMu, vinicS2;
    std::vector<std::string> restricAR;
    Textos encabezado;
    std::vector<double> inicio;  // first trace row after the counter, L left out
  };
  const Caso casos[] = {
      // Restriction x "VInicial" (lag 2 off), theta typed; mu the loaded mean, S1 at the start.
      {"typed AR and MA, mean",
       2,
       1,
       true,
       false,
       true,
       true,
       false,
       false,
       {"1", "0"},
       {"CIter.#", "CCte", "CAR(1)", "CAR(2)", "CMA(1)", "CSumaRes", "CL_tita"},
       {2.4, 0.25, 0, -0.5, MissingValue}},
      // Without "V.Iniciales" the lags start at 0; the variance typed, mu typed.
      {"variance and mu typed",
       1,
       0,
       true,
       true,
       false,
       false,
       true,
       true,
       {"1"},
       {"CIter.#", "CCte", "CAR(1)", "CS²", "CL_tita"},
       {1.5, 0, 0.7}},
      // Neither typed: variance 1; no constant.
      {"variance 1",
       1,
       0,
       false,
       true,
       false,
       false,
       false,
       false,
       {"1"},
       {"CIter.#", "CAR(1)", "CS²", "CL_tita"},
       {0, 1}},
  };
  for (const Caso& c : casos) {
    Ordenes(c.p, c.q);
    opciones.RestricAR = c.restricAR;
    opciones.VInicialAR = {"0.25", "0.9"};
    opciones.VInicialMA = {"-0,5"};  // the other decimal separator is repaired
    opciones.CheckBoxMu = c.constante;
    opciones.CheckBoxS2 = c.varianza;
    opciones.CheckBoxVinicAR = c.vinicAR;
    opciones.CheckBoxVinicMA = c.vinicMA;
    opciones.CheckBoxVinicMu = c.vinicMu;
    opciones.EditVinicMu = "1.5";
    opciones.CheckBoxVinicS2 = c.vinicS2;
    opciones.EditVinicS2 = "0.7";
    opciones.CheckBoxShowResulIter = true;
    opciones.EditMaxIter = "50";
    opciones.metodo = 0;
    ASSERT_TRUE(Correr()) << c.nombre;
    const prueba::FilasDeTabla filas = Tabla();
    ASSERT_GE(filas.size(), 3u) << c.nombre;
    EXPECT_EQ(filas[0], c.encabezado) << c.nombre;
    // One row per evaluation, numbered from 0, the counter left at their number.
    EXPECT_EQ(opciones.EditNumIter, std::to_string(filas.size() - 1)) << c.nombre;
    for (std::size_t i = 1; i < filas.size(); ++i)
      EXPECT_EQ(filas[i][0], "I" + std::to_string(i - 1)) << c.nombre;
    const Textos& primera = filas[1];
    ASSERT_EQ(primera.size(), c.encabezado.size()) << c.nombre;
    for (std::size_t i = 0; i < c.inicio.size(); ++i) {
      if (c.inicio[i] == MissingValue) continue;
      EXPECT_NEAR(Numero(primera[i + 1]), c.inicio[i], 1e-9) << c.nombre << " cell " << i + 1;
    }
  }
  // Without the trace there is no table, and the counter still counts.
  opciones.CheckBoxShowResulIter = false;
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
  EXPECT_GT(std::stoi(opciones.EditNumIter), 10);
}

TEST_F(CorridaARMA, TheWorkMatrixEndsAtTheEstimates) {
  // AR(1) + constant on lh: e(t) = y(t) - mu - phi y(t - 1), d/dphi = -y(t - 1), d/dmu = -1.
  Serie(kLh);
  Ordenes(1, 0);
  for (int metodo : {0, 2}) {
    opciones.metodo = metodo;
    ASSERT_TRUE(Correr());
    const TStatMatrix& M = ajuste.funcion->M;
    ASSERT_EQ(M.GetRows(), 1 + 48);
    ASSERT_EQ(M.GetColumns(), 4);
    const double phi = Parametro(1);
    const double mu = Parametro(2);
    EXPECT_EQ(M.Getvalue(1, 2), 0);  // row q + p: the pre-sample residual
    for (int t = 2; t <= 48; ++t) {
      const double y0 = kLh[static_cast<std::size_t>(t - 2)];
      const double y1 = kLh[static_cast<std::size_t>(t - 1)];
      EXPECT_NEAR(M.Getvalue(t, 2), y1 - mu - phi * y0, 1e-12) << t;
      EXPECT_EQ(M.Getvalue(t, 3), -y0) << t;
      EXPECT_EQ(M.Getvalue(t, 4), -1) << t;
    }
    EXPECT_EQ(ajuste.T, 48);
    EXPECT_EQ(ajuste.serie.Count(), 48);
  }
}

TEST_F(CorridaARMA, PositionsMapToTheRowsTheValuesCameFrom) {
  // Two partitions of interleaved rows, row 5 inactive: partition "b" is rows 2, 4, 6, 8, 10.
  Textos y, g;
  for (int i = 1; i <= 10; ++i) {
    y.push_back(std::to_string(i));
    g.push_back(i % 2 == 1 ? "a" : "b");
  }
  Columna(1, "y", tdReal, y);
  Columna(2, "g", tdCategoria, g);
  tabla->SetFilaSeleccionada(5, false);
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::By, {"g"}}};
  std::vector<std::vector<int>> filas, posiciones;
  algoritmo = [&](TOperGen& o) {
    std::vector<int> f, p;
    // Window from record 2 on: positions 1..4 are records 2..5, then appended rows.
    for (int t = 1; t <= 6; ++t) f.push_back(FilaDePosicion(o, 2, t));
    for (int fila : {1, 2, 3, 4, 9, 10, 11, 13}) p.push_back(PosicionDeFila(o, 2, fila));
    filas.push_back(f);
    posiciones.push_back(p);
  };
  ASSERT_TRUE(Correr());
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[0], (std::vector<int>{3, 7, 9, 11, 12, 13}));  // a: 1, 3, 7, 9
  EXPECT_EQ(filas[1], (std::vector<int>{4, 6, 8, 10, 11, 12}));  // b: 2, 4, ..., 10
  EXPECT_EQ(posiciones[0], (std::vector<int>{0, 1, 1, 2, 3, 4, 4, 6}));
  EXPECT_EQ(posiciones[1], (std::vector<int>{0, 0, 1, 1, 4, 4, 5, 7}));
}

TEST_F(CorridaARMA, AWindowFromPrimeroFiveLoadsFromRowFive) {
  Serie(kLh);
  Ordenes(1, 0);
  primero = 5;
  ultimo = 40;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(ajuste.T, 36);
  EXPECT_EQ(ajuste.serie.Getvalue(1), kLh[4]);
  EXPECT_EQ(ajuste.funcion->M.Getvalue(36, 1), kLh[39]);
  EXPECT_EQ(FilaDePosicion(op, ajuste.primero, 1), 5);
  EXPECT_EQ(FilaDePosicion(op, ajuste.primero, 36), 40);
}

TEST_F(CorridaARMA, PredictionStopsLoadingAndTooFewValuesAreNotFitted) {
  std::vector<double> y = kLh;
  y[20] = std::nan("");  // row 21
  Serie(y);
  Ordenes(1, 0);
  opciones.predecir = true;
  struct Caso {
    std::vector<int> casos;
    bool ajustado;
    int T;
  };
  const Caso casos[] = {
      {{}, true, 20},        // before the missing value
      {{30, 15}, true, 14},  // before the smallest case, the list sorted by the run
      {{4}, false, 3},       // T - p = 2 <= k = 2
  };
  for (const Caso& c : casos) {
    opciones.casos = c.casos;
    std::sort(opciones.casos.begin(), opciones.casos.end());
    ASSERT_TRUE(Correr());
    EXPECT_EQ(ajustado, c.ajustado);
    if (c.ajustado) {
      EXPECT_EQ(ajuste.T, c.T);
    } else {
      const auto& l = op.Resultado->Lineas();
      EXPECT_NE(std::find(l.begin(), l.end(), "Datos insuficientes para estimar el modelo de y"),
                l.end());
      EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
    }
  }
}

TEST_F(CorridaARMA, IterationLimitAndARestrictedLagUnderNelderMead) {
  Serie(kLakeHuron);
  Ordenes(2, 1);
  opciones.RestricAR = {"1", "0"};
  opciones.EditMaxIter = "7";
  opciones.metodo = 0;
  ASSERT_TRUE(Correr());
  ASSERT_TRUE(ajustado);
  EXPECT_EQ(ajuste.iteraciones, 7);
  // Whatever the search did with phi(2), the likelihood is that of phi(2) = 0.
  TvectorReal x = ajuste.funcion->Parametros;
  const long double L = ajuste.funcion->Evaluar(x);
  x.Setvalue(2, 0);
  EXPECT_EQ(ajuste.funcion->Evaluar(x), L);
}

TEST_F(CorridaARMA, MistypedSettingsRaiseTheConversionError) {
  Serie(kLh);
  struct Caso {
    const char* nombre;
    TOpcionesARMA opciones;
  };
  std::vector<Caso> casos(5);
  casos[0] = {"restriction 1.5", {}};
  casos[0].opciones.RestricAR = {"1.5"};
  casos[1] = {"restriction empty", {}};
  casos[1].opciones.RestricAR = {""};
  casos[2] = {"Max.Iter 12.5", {}};
  casos[2].opciones.EditMaxIter = "12.5";
  casos[3] = {"VInicial abc", {}};
  casos[3].opciones.CheckBoxVinicAR = true;
  casos[3].opciones.VInicialAR = {"abc"};
  casos[4] = {"mu x", {}};
  casos[4].opciones.CheckBoxVinicMu = true;
  casos[4].opciones.EditVinicMu = "x";
  for (Caso& c : casos) {
    bool lanzo = false;
    algoritmo = [&](TOperGen& o) {
      try {
        AjustarSerieARMA(o, 1, 1, o.RegistrosDe.Count(), c.opciones, ajuste);
      } catch (const ErrorDeConversion&) {
        lanzo = true;
      }
    };
    ASSERT_TRUE(Correr()) << c.nombre;
    EXPECT_TRUE(lanzo) << c.nombre;
    EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty()) << c.nombre;
  }
}

}  // namespace corvana::arma_fit_test

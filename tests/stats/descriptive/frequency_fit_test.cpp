// The fit of distributions to frequency tables, against R (frequency_fit_reference.R): class
// probabilities of the eleven distributions with given parameters under open and closed
// tails, the normal fitted to a sample with chi-square and G, empty and impossible classes,
// the two-class correction of G, the degrees of freedom, the estimators and their failures,
// the binomial's rules, rejected parameters and the title lines.
#include "stats/descriptive/frequency_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/chi_square_distribution.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "core/services/globals.h"
#include "stats/descriptive/frequency_table.h"
#include "tests/stats/descriptive/frequency_fit_reference.h"
#include "tests/stats/descriptive/frequency_table_reference.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace frequency_fit_test {

namespace ref = prueba::referencia_ajustes;
namespace frec = prueba::referencia_frecuencias;
using Parametros = std::array<double, 5>;

// TvectorReal counts from 1, hence the shift from the index of the standard vector.
TvectorReal Vector(const std::vector<double>& valores) {
  TvectorReal y;
  y.dim(static_cast<int>(valores.size()));
  for (std::size_t i = 0; i < valores.size(); ++i) y.Setvalue(static_cast<int>(i) + 1, valores[i]);
  return y;
}

// The length is deduced from the array, so a reference sample can grow or shrink without a count
// to maintain beside it.
template <std::size_t N>
std::vector<double> De(const double (&a)[N]) {
  return {a, a + N};
}

// The tests fill this by position, as in {normal, {5, 4}, 0, true, test}, so changing the order of
// the fields would change the meaning of those lists.
struct Ajuste {
  int distribucion = normal;
  Parametros pts{};
  // The number of parameters estimated from the sample. Chi-square loses that many degrees of
  // freedom; G does not.
  int cgl = 0;
  // One flag for both ends: Construir passes it twice, for the lower and the upper tail.
  bool abiertas = true;
  int test = PruebaChiCuadrado;
};

// The output of one run. Rows are classes counted from 1, and columns are named by the constants
// FA, EFA, CHI and so on. In CHI and GMV each row holds the running sum, so the statistic is in
// the last row.
struct Tabla {
  TStatMatrix F;
  int casos = 0;
  double p = 0;

  double operator()(int i, int j) const { return F.Getvalue(i, j); }
  std::vector<double> Columna(int j) const {
    std::vector<double> v;
    for (int i = 1; i <= F.GetRows(); ++i) v.push_back(F.Getvalue(i, j));
    return v;
  }
};

// k classes of a real variable on minimo..maximo (counts: one class per value of the range,
// k being its number of values), intervals closed on the right.
Tabla Construir(const TvectorReal& y, int k, double minimo, double maximo, const Ajuste& a,
                bool conteos = false) {
  // The matrix must have its size before the call, because the table is written into it. The
  // minimum and the class width also come back but are dropped here.
  Tabla t;
  t.F.dim(k, ColumnasDeFrecuencias);
  double min = 0, D = 0;
  TableOfFrecuencies(y, conteos ? tdEntero : tdReal, conteos, k, t.casos, min, minimo, maximo, D,
                     t.F, a.distribucion, a.pts, a.cgl, t.p, a.abiertas, a.abiertas, true, a.test);
  return t;
}

// For samples whose classes run from their own minimum to their own maximum, as in the fits to
// real data.
Tabla SobreSuRango(const TvectorReal& y, int k, const Ajuste& a) {
  return Construir(y, k, y.minimo(), y.maximo(), a);
}

// The tolerance is absolute for reference values up to 1 in size and relative above: with 2e-5, an
// expected 0.2 may be off by 2e-5 and an expected 50 by 1e-3. Differing sizes end the helper
// before it can index past the end.
void EsperarCerca(const std::vector<double>& real, const std::vector<double>& r, double tolerancia,
                  const std::string& que) {
  ASSERT_EQ(real.size(), r.size()) << que;
  for (std::size_t i = 0; i < r.size(); ++i)
    EXPECT_NEAR(real[i], r[i], tolerancia * std::max(1.0, std::fabs(r[i])))
        << que << " row " << i + 1;
}

// Takes its argument by value and sums in place, leaving the caller's vector as it was: {1, 2, 3}
// gives {1, 3, 6}.
std::vector<double> Acumulada(std::vector<double> v) {
  std::partial_sum(v.begin(), v.end(), v.begin());
  return v;
}

TEST(FrequencyFit, ClassProbabilitiesOfGivenParametersAreRsUnderBothTails) {
  for (const ref::ProbabilidadesDeClase& c : ref::Probabilidades) {
    // A few values inside the range; the probabilities depend on the limits only.
    const double centro = std::round((c.minimo + c.maximo) / 2);
    // Three values, so each expected count below is 3 times its class probability. Rounding the
    // middle one gives the discrete laws a whole number.
    const TvectorReal y = Vector({c.minimo, centro, c.maximo});
    // Differences of two distribution values: the normal law is a polynomial approximation
    // (absolute error 7.5e-8), the chi-square and gamma laws rest on an incomplete gamma
    // function good to about 1e-7.
    const bool aproximada = c.codigo == normal || c.codigo == chicuadrado || c.codigo == Gama;
    const double tolerancia = aproximada ? 2e-7 : 1e-9;
    for (bool abiertas : {false, true}) {
      const std::string que = std::string(c.nombre) + (abiertas ? " open" : " closed");
      const Tabla t =
          Construir(y, c.k, c.minimo, c.maximo, {c.codigo, {c.p0, c.p1}, 0, abiertas}, c.conteos);
      // Both reference arrays are cut to the first k entries, one for each class of this case.
      const std::vector<double> r(abiertas ? c.abiertas : c.cerradas,
                                  (abiertas ? c.abiertas : c.cerradas) + c.k);
      EsperarCerca(t.Columna(EFR), r, tolerancia, que);
      std::vector<double> efa;
      for (double x : r) efa.push_back(3 * x);
      // Multiplying the probabilities by 3 multiplies their error by 3 as well, and a running sum
      // can gather the error of up to k classes, hence the factors in the tolerances.
      EsperarCerca(t.Columna(EFA), efa, 3 * tolerancia, que);
      EsperarCerca(t.Columna(EFAA), Acumulada(efa), 3 * c.k * tolerancia, que);
      // Closed tails sum to F(last LS) - F(first LI), open ones to 1.
      EsperarCerca(t.Columna(EFRA), Acumulada(r), c.k * tolerancia, que);
      // With closed tails the mass outside the range is missing from the sum, so only the open
      // case can be held to 1.
      if (abiertas) {
        EXPECT_NEAR(t(c.k, EFRA), 1, c.k * tolerancia) << que;
      }
    }
  }
}

TEST(FrequencyFit, NormalFittedToAHundredValuesInSixClassesIsRs) {
  prueba::UiDePrueba ui;
  const TvectorReal y = Vector(De(frec::X));
  Ajuste a;
  // Starts as true so that the check after the call fails if the estimation never writes the flag.
  bool error = true;
  EstimarParametros(y, normal, a.pts, a.cgl, error);
  ASSERT_FALSE(error);
  EXPECT_EQ(a.cgl, 2);
  EXPECT_NEAR(a.pts[0], ref::NormalMedia, 1e-12 * ref::NormalMedia);
  EXPECT_NEAR(a.pts[1], ref::NormalVarianza, 1e-12 * ref::NormalVarianza);

  const Tabla t = SobreSuRango(y, 6, a);
  // Observed counts are whole numbers and are compared exactly; everything derived from the normal
  // law needs a tolerance.
  EXPECT_EQ(t.Columna(FA), De(ref::Normal100FA));
  EsperarCerca(t.Columna(EFA), De(ref::Normal100EFA), 2e-5, "EFA");
  // The open tails put the whole law into the six classes, so the shares sum to 1 and the expected
  // counts to the 100 cases.
  EXPECT_NEAR(t(6, EFRA), 1, 1e-12);
  EXPECT_NEAR(t(6, EFAA), 100, 1e-10);
  EsperarCerca(t.Columna(CHI), De(ref::Normal100CHI), 1e-5, "CHI");
  EXPECT_EQ(t.Columna(GMV), std::vector<double>(6, 0));  // the other test's column
  // 6 - 1 - 2 = 3 degrees of freedom.
  EXPECT_NEAR(t.p, ref::Normal100PChi, 1e-6);

  // The estimates are kept and only the test changes, so a difference between the two tables comes
  // from the statistic alone.
  a.test = PruebaG;
  const Tabla g = SobreSuRango(y, 6, a);
  EsperarCerca(g.Columna(GMV), De(ref::Normal100G), 1e-5, "G");
  EXPECT_EQ(g.Columna(CHI), std::vector<double>(6, 0));
  // G keeps 6 - 1 = 5 degrees of freedom although two parameters were estimated.
  EXPECT_NEAR(g.p, ref::Normal100PG, 1e-6);
}

TEST(FrequencyFit, AnEmptyClassAddsItsExpectedCountToChiSquareAndNothingToG) {
  const TvectorReal y = Vector(De(ref::ClaseVacia));
  for (int test : {PruebaChiCuadrado, PruebaG}) {
    // The parameters are the mean and the variance, so {5, 4} has a standard deviation of 2. The
    // five classes of width 2 put the first inner limit at 2, which is 1.5 deviations below the
    // mean.
    const Tabla t = Construir(y, 5, 0, 10, {normal, {5, 4}, 0, true, test});
    EXPECT_EQ(t.Columna(FA), De(ref::VaciaFA));
    EsperarCerca(t.Columna(EFA), De(ref::VaciaEFA), 2e-6, "EFA");
    if (test == PruebaChiCuadrado) {
      // With nothing observed, (0 - e)^2 / e is e itself. The first row has no earlier sum in it,
      // so it shows that term alone.
      EXPECT_NEAR(t(1, CHI), t(1, EFA), 1e-15);
      EsperarCerca(t.Columna(CHI), De(ref::VaciaCHI), 1e-5, "CHI");
      EXPECT_NEAR(t.p, ref::VaciaPChi, 1e-6);
    } else {
      // The term of G is the observed count times a logarithm, and its limit is 0 as the count
      // goes to 0. The cell must be 0 and not the result of taking log(0).
      EXPECT_EQ(t(1, GMV), 0);
      EsperarCerca(t.Columna(GMV), De(ref::VaciaG), 1e-5, "G");
      EXPECT_NEAR(t.p, ref::VaciaPG, 1e-6);
    }
  }
}

TEST(FrequencyFit, DataInAClassTheModelMakesImpossibleRejectTheFit) {
  // U(0, 1) given; classes (0, 0.5], (0.5, 1], (1, 1.5], (1.5, 2] with the tails open: the
  // last two expect nothing, and the last holds two values.
  const TvectorReal y = Vector({0.1, 0.3, 0.5, 0.7, 0.9, 1.6, 1.9});
  for (int test : {PruebaChiCuadrado, PruebaG}) {
    const Tabla t = Construir(y, 4, 0, 2, {uniforme, {0, 1}, 0, true, test});
    const int j = test == PruebaG ? GMV : CHI;
    // Only the column of the requested test is filled with its statistic, so the checks below
    // follow the test.
    EXPECT_EQ(t.Columna(FA), (std::vector<double>{3, 2, 0, 2}));
    // The model gives each of the first two classes a probability of 0.5, and 7 * 0.5 = 3.5.
    EXPECT_EQ(t.Columna(EFA), (std::vector<double>{3.5, 3.5, 0, 0}));
    EXPECT_TRUE(std::isfinite(t(3, j))) << test;  // empty and impossible: adds 0
    // Chi-square stands at 0.25 / 3.5 + 2.25 / 3.5 = 0.714 after the second class, and the third
    // leaves it there instead of turning it into 0 / 0.
    EXPECT_EQ(t(3, j), t(2, j)) << test;
    // Two values where none are expected make the term infinite, and the p-value of an infinite
    // statistic is 0.
    EXPECT_TRUE(std::isinf(t(4, j)) && t(4, j) > 0) << test;
    EXPECT_EQ(t.p, 0) << test;
  }
}

TEST(FrequencyFit, TwoClassesCorrectGByHalfAUnitAndLeaveChiSquareAlone) {
  const struct {
    const char* nombre;
    std::vector<double> x, g, chi;
    double pg;
  } casos[] = {
      {"tie", De(ref::Empate), De(ref::EmpateG), De(ref::EmpateCHI), ref::EmpatePG},
      {"no tie", De(ref::SinEmpate), De(ref::SinEmpateG), De(ref::SinEmpateCHI), ref::SinEmpatePG},
  };
  for (const auto& c : casos) {
    const TvectorReal y = Vector(c.x);
    // The uniform on 0 .. 2 in two classes expects half of the sample in each. The parameters are
    // given, so nothing is taken off the degrees of freedom.
    const Tabla g = Construir(y, 2, 0, 2, {uniforme, {0, 2}, 0, true, PruebaG});
    EsperarCerca(g.Columna(GMV), c.g, 1e-14, c.nombre);
    EXPECT_NEAR(g.p, c.pg, 1e-9) << c.nombre;
    const Tabla chi = Construir(y, 2, 0, 2, {uniforme, {0, 2}, 0, true, PruebaChiCuadrado});
    EsperarCerca(chi.Columna(CHI), c.chi, 1e-14, c.nombre);
    // k - 1 - cgl = 1.
    EXPECT_NEAR(chi.p, 1 - ChiSquareDFunction(c.chi[1], 1, 0), 1e-15) << c.nombre;
  }
}

TEST(FrequencyFit, DegreesOfFreedomFollowClassesEstimatesAndTest) {
  const TvectorReal y = Vector(De(frec::X));
  // Chi-square has k - 1 - cgl degrees of freedom and G has k - 1. With three classes and two
  // estimates, chi-square is left with 3 - 1 - 2 = 0 and has no p-value, while G still has 2. A
  // single class leaves G with 0.
  const struct {
    int k, cgl, test, gl;  // gl 0: no p-value
  } casos[] = {
      {6, 2, PruebaChiCuadrado, 3}, {6, 2, PruebaG, 5}, {6, 0, PruebaChiCuadrado, 5},
      {3, 2, PruebaChiCuadrado, 0}, {3, 2, PruebaG, 2}, {2, 1, PruebaChiCuadrado, 0},
      {2, 1, PruebaG, 1},           {1, 0, PruebaG, 0},
  };
  for (const auto& c : casos) {
    // The mean and variance are fixed and cgl is simply declared, so the rows vary the degrees of
    // freedom without estimating anything.
    const Tabla t = SobreSuRango(y, c.k, {normal, {19, 15}, c.cgl, true, c.test});
    const double total = t(c.k, c.test == PruebaG ? GMV : CHI);
    // The statistic exists even when no degrees of freedom remain; only the p-value is then
    // missing.
    ASSERT_TRUE(EsValido(total));
    if (c.gl == 0)
      EXPECT_EQ(t.p, MissingValue) << c.k << " " << c.cgl << " " << c.test;
    else
      EXPECT_DOUBLE_EQ(t.p, 1 - ChiSquareDFunction(total, c.gl, 0))
          << c.k << " " << c.cgl << " " << c.test;
  }
}

TEST(FrequencyFit, ChiSquareDegreesOfFreedomAreTheRoundedMean) {
  prueba::UiDePrueba ui;
  const TvectorReal y = Vector(De(ref::Chi200));
  Ajuste a{chicuadrado};
  bool error = true;
  EstimarParametros(y, chicuadrado, a.pts, a.cgl, error);
  ASSERT_FALSE(error);
  // Exact equality is right here because the estimate is rounded to a whole number.
  EXPECT_EQ(a.pts[0], ref::Chi200Nu);
  EXPECT_EQ(a.cgl, 1);
  const Tabla t = SobreSuRango(y, 7, a);
  EXPECT_EQ(t.Columna(FA), De(ref::Chi200FA));
  // The chi-square law is good to about 1e-7 per value, times 200 cases.
  EsperarCerca(t.Columna(EFA), De(ref::Chi200EFA), 5e-5, "EFA");
  EsperarCerca(t.Columna(CHI), De(ref::Chi200CHI), 1e-5, "CHI");
  // One parameter was estimated, so 7 - 1 - 1 = 5 degrees of freedom remain.
  EXPECT_NEAR(t.p, ref::Chi200PChi, 1e-7);
}

struct Estimacion {
  Parametros p{};
  // A value that no estimator is expected to return, so a cgl left unwritten shows up in the
  // comparison.
  int cgl = -1;
  bool error = false;
};

// The starting parameters matter for the binomial, which reads a given n from the first of them;
// the other callers leave them at zero.
Estimacion Estimar(const std::vector<double>& x, int distribucion, Parametros inicio = {}) {
  Estimacion e;
  e.p = inicio;
  EstimarParametros(Vector(x), distribucion, e.p, e.cgl, e.error);
  return e;
}

TEST(FrequencyFit, ClosedFormEstimatesAndTheirFailures) {
  prueba::UiDePrueba ui;
  // The variance divides by n - 1: {1, 2, 6} has mean 3 and squares 4 + 1 + 9 = 14, so 14 / 2 = 7.
  // The exponential rate is 1 / mean, here 1 / 2. The chi-square mean is rounded, so 9.6 gives 10
  // and 0.51 gives 1, but 0.5 gives 0 and fails.
  const struct {
    const char* que;
    int distribucion;
    std::vector<double> x;
    bool error;
    int cgl;
    double p0, p1;  // NaN: not checked
  } casos[] = {
      {"normal", normal, {1, 2, 6}, false, 2, 3, 7},
      {"normal without spread", normal, {4, 4, 4}, true, 2, NAN, NAN},
      {"uniform", uniforme, {2.5, -1, 7}, false, 2, -1, 7},
      {"uniform constant", uniforme, {3, 3}, true, 2, NAN, NAN},
      {"poisson", poisson, {0, 1, 5}, false, 1, 2, NAN},
      {"poisson mean 0", poisson, {0, 0}, true, 1, NAN, NAN},
      {"exponential", Exponencial, {1, 3}, false, 1, 0.5, NAN},
      {"exponential with a 0", Exponencial, {0, 1, 3}, true, 1, NAN, NAN},
      {"exponential negative", Exponencial, {-1, 3}, true, 1, NAN, NAN},
      {"chi-square mean 9.6", chicuadrado, {9, 10.2}, false, 1, 10, NAN},
      {"chi-square mean 0.3", chicuadrado, {0.1, 0.5}, true, 1, NAN, NAN},
      {"chi-square mean 0.5", chicuadrado, {0.5, 0.5}, true, 1, NAN, NAN},
      {"chi-square mean 0.51", chicuadrado, {0.51}, false, 1, 1, NAN},
  };
  for (const auto& c : casos) {
    const Estimacion e = Estimar(c.x, c.distribucion);
    EXPECT_EQ(e.error, c.error) << c.que;
    // Checked for the failures too: cgl depends on the distribution and is set even when the
    // estimation is refused.
    EXPECT_EQ(e.cgl, c.cgl) << c.que;
    // NaN marks a parameter without an expected value. It has to be tested with isnan, since NaN
    // compares unequal even to itself.
    if (!std::isnan(c.p0)) {
      EXPECT_DOUBLE_EQ(e.p[0], c.p0) << c.que;
    }
    if (!std::isnan(c.p1)) {
      EXPECT_DOUBLE_EQ(e.p[1], c.p1) << c.que;
    }
  }
}

// Log-likelihoods of the samples at given parameters, in the order of pts.
double LogVerosimilitud(int distribucion, const std::vector<double>& x, const Parametros& p) {
  double l = 0;
  // The break statements leave the switch and not the loop, so every value of the sample adds its
  // term.
  for (double v : x) switch (distribucion) {
      case Gama:  // rate, shape
        l += p[1] * std::log(p[0]) + (p[1] - 1) * std::log(v) - p[0] * v - std::lgamma(p[1]);
        break;
      case Beta:
        l += (p[0] - 1) * std::log(v) + (p[1] - 1) * std::log(1 - v) + std::lgamma(p[0] + p[1]) -
             std::lgamma(p[0]) - std::lgamma(p[1]);
        break;
      case Weibull:  // shape, scale
        l += std::log(p[0] / p[1]) + (p[0] - 1) * std::log(v / p[1]) - std::pow(v / p[1], p[0]);
        break;
      // The form for maxima, with the long tail to the right: the density falls as exp(-z) for
      // large z.
      case Gumbel: {  // location, scale
        const double z = (v - p[0]) / p[1];
        l += -std::log(p[1]) - z - std::exp(-z);
        break;
      }
      // The parameters are not in the usual order of size and probability: the probability is size
      // / (size + mean), built from p[1] and p[0].
      case BinNeg:  // mean, size
        l += std::lgamma(p[1] + v) - std::lgamma(p[1]) - std::lgamma(v + 1) +
             p[1] * std::log(p[1] / (p[1] + p[0])) + v * std::log(p[0] / (p[1] + p[0]));
        break;
      // A distribution without a case here gives 0, so a new row in the table of fits needs its
      // density added above.
      default:
        break;
    }
  return l;
}

TEST(FrequencyFit, MaximumLikelihoodEstimatesAgreeWithRsFits) {
  prueba::UiDePrueba ui;
  const struct {
    const char* que;
    int distribucion;
    std::vector<double> x;
    // Points at the pair of R's estimates, in the same order as pts, so both can go through the
    // same likelihood function.
    const double* r;
    double logVerosimilitud;
  } casos[] = {
      {"gamma", Gama, De(ref::MuestraGama), ref::GamaEstimados, ref::GamaLogVerosimilitud},
      {"beta", Beta, De(ref::MuestraBeta), ref::BetaEstimados, ref::BetaLogVerosimilitud},
      {"weibull", Weibull, De(ref::MuestraWeibull), ref::WeibullEstimados,
       ref::WeibullLogVerosimilitud},
      {"gumbel", Gumbel, De(ref::MuestraGumbel), ref::GumbelEstimados, ref::GumbelLogVerosimilitud},
      {"negative binomial", BinNeg, De(ref::MuestraBinNeg), ref::BinNegEstimados,
       ref::BinNegLogVerosimilitud},
  };
  for (const auto& c : casos) {
    const Estimacion e = Estimar(c.x, c.distribucion);
    ASSERT_FALSE(e.error) << c.que;
    EXPECT_EQ(e.cgl, 2) << c.que;
    // The simplex stops at 100 iterations: the estimates agree loosely, or ours are at least
    // as likely as R's.
    const double l = LogVerosimilitud(c.distribucion, c.x, e.p);
    // Both parameters must be within one part in a thousand of R's for the estimates alone to
    // settle the matter.
    const bool cerca = std::fabs(e.p[0] - c.r[0]) <= 1e-3 * std::fabs(c.r[0]) &&
                       std::fabs(e.p[1] - c.r[1]) <= 1e-3 * std::fabs(c.r[1]);
    // The second condition is one-sided: a likelihood above R's passes whatever the distance
    // between the parameters. The margin uses the absolute value because a log-likelihood may be
    // negative.
    EXPECT_TRUE(cerca || l >= c.logVerosimilitud - 1e-6 * std::fabs(c.logVerosimilitud))
        << c.que << ": " << e.p[0] << ", " << e.p[1] << " against " << c.r[0] << ", " << c.r[1]
        << "; log-likelihood " << l << " against " << c.logVerosimilitud;
    // The log-likelihood of R's estimates, computed here, is R's.
    EXPECT_NEAR(LogVerosimilitud(c.distribucion, c.x, {c.r[0], c.r[1]}), c.logVerosimilitud,
                1e-6 * std::fabs(c.logVerosimilitud))
        << c.que;
  }
}

TEST(FrequencyFit, BinomialEstimatesPForAGivenNOrBothParameters) {
  prueba::UiDePrueba ui;
  const std::vector<double> x = {3, 7, 12, 5, 8};  // mean 7, maximum 12
  // n given below the maximum becomes the maximum; p = mean / n.
  Estimacion e = Estimar(x, binomial, {10, 0.5});
  EXPECT_FALSE(e.error);
  EXPECT_EQ(e.cgl, 1);
  EXPECT_EQ(e.p[0], 12);
  // The p of 0.5 passed in is replaced by the estimate, and the mean is divided by the n already
  // raised to 12, not by the 10 that was given.
  EXPECT_DOUBLE_EQ(e.p[1], 7.0 / 12);
  // With cgl at 1 the title names only p as estimated and shows n as given. The text expects a
  // point as the decimal separator.
  EXPECT_EQ(TipodeAjuste(binomial, e.p, true, e.cgl),
            "Ajuste: Binomial con estimación del parámetro: p= 0.58333 (dado n= 12)");
  // n given above the maximum is kept.
  e = Estimar(x, binomial, {20, 0.5});
  EXPECT_EQ(e.p[0], 20);
  EXPECT_DOUBLE_EQ(e.p[1], 7.0 / 20);
  // n <= 0: both estimated.
  e = Estimar(x, binomial, {0, 0.5});
  EXPECT_FALSE(e.error);
  EXPECT_EQ(e.cgl, 2);
  // No value can exceed the number of trials, so the estimated n cannot be below the sample
  // maximum of 12, and it must be whole.
  EXPECT_GE(e.p[0], 12);
  EXPECT_EQ(e.p[0], std::trunc(e.p[0]));
  // A negative rounded minimum fails; -0.4 rounds to 0.
  EXPECT_TRUE(Estimar({-0.6, 2, 3}, binomial, {5, 0.5}).error);
  // Differs from the failing sample only in its minimum, so the rounding alone decides.
  EXPECT_FALSE(Estimar({-0.4, 2, 3}, binomial, {5, 0.5}).error);
  // p outside [1e-12, 0.999999999999] fails.
  EXPECT_TRUE(Estimar({0, 0, 0}, binomial, {5, 0.5}).error);
  // The mean equals the given n, so p = 5 / 5 = 1, above the upper bound. The sample of zeros
  // fails at the other end with p = 0.
  EXPECT_TRUE(Estimar({5, 5}, binomial, {5, 0.5}).error);
}

TEST(FrequencyFit, RejectedParametersLeaveRowsLaterSumsAndPMissing) {
  const TvectorReal y = Vector({1, 1.5, 3});
  // The uniform with a >= b: every row.
  Tabla t = Construir(y, 4, -4, 4, {uniforme, {2, 2}, 0, true});
  // The columns of both tests are included: rejected parameters leave even the one not requested
  // missing, where a successful fit fills it with zeros.
  for (int j : {EFA, EFR, EFAA, EFRA, CHI, GMV})
    EXPECT_EQ(t.Columna(j), std::vector<double>(4, MissingValue)) << j;
  EXPECT_EQ(t.p, MissingValue);
  // A Weibull of negative shape is 0 below 0 and rejected above: the classes from 0 on and
  // every running sum after them are missing (the empty classes below 0 add nothing).
  t = Construir(y, 4, -4, 4, {Weibull, {-1, 2}, 0, false});
  // The classes are (-4, -2], (-2, 0], (0, 2] and (2, 4]. MissingValue is an ordinary number that
  // equals itself, so whole columns can be compared with ==.
  EXPECT_EQ(t.Columna(EFR), (std::vector<double>{0, 0, MissingValue, MissingValue}));
  EXPECT_EQ(t.Columna(EFAA), (std::vector<double>{0, 0, MissingValue, MissingValue}));
  // The first two classes expect nothing and hold nothing, so they contribute 0 instead of
  // spoiling the sum before the first rejected class.
  EXPECT_EQ(t.Columna(CHI), (std::vector<double>{0, 0, MissingValue, MissingValue}));
  EXPECT_EQ(t.p, MissingValue);
  // Without a distribution every fit cell is missing.
  t = Construir(y, 4, -4, 4, {ninguna, {}, 0, true});
  for (int j : {EFA, EFR, EFAA, EFRA, CHI, GMV})
    EXPECT_EQ(t.Columna(j), std::vector<double>(4, MissingValue)) << j;
  EXPECT_EQ(t.p, MissingValue);
}

TEST(FrequencyFit, TitlesOfEveryDistributionEstimatedAndGiven) {
  // The separator is global, so it is saved here and put back at the end. The checks in between
  // are EXPECT and not ASSERT, because a fatal failure would return before the restoration.
  const char anterior = currentdecimalseparator;
  currentdecimalseparator = '.';
  // One pair serves every title. The second value has six decimals so that rounding to five shows
  // (0.12346), while the b of Weibull is printed in full. The first appears as 2 where a title
  // shows a whole number, such as gl or n.
  const Parametros p = {2.5, 0.123456};
  const struct {
    int distribucion;
    const char *estimado, *dado;
  } casos[] = {
      {ninguna, "", ""},
      {normal, "Ajuste: Normal con estimación de parámetros: Media= 2.50000 y varianza= 0.12346",
       "Ajuste a una  Normal con  media= 2.50000 y varianza= 0.12346"},
      {chicuadrado, "Ajuste: Chi Cuadrado con estimación de parámetros: gl= 2",
       "Ajuste a una Chi Cuadrado con gl= 2"},
      {uniforme, "Ajuste: Uniforme con estimación de parámetros: a= 2.50000 y b= 0.12346",
       "Ajuste a una Uniforme con a= 2.50000 y b= 0.12346"},
      {Gama, "Ajuste: Gama con estimación de parámetros: Lambda= 2.50000 y r= 0.12346",
       "Ajuste a una Gama con Lambda= 2.50000 y r= 0.12346"},
      {Beta, "Ajuste: Beta con estimación de parámetros: alfa= 2.50000 y beta= 0.12346",
       "Ajuste a una Beta con alfa= 2.50000 y beta 0.12346"},
      {Weibull, "Ajuste: Weibull con estimación de parámetros: a= 2.50000 y b= 0.123456",
       "Ajuste a una Weibull con a= 2.50000 y b= 0.123456"},
      {Exponencial, "Ajuste: Exponencial con estimación de parámetros: lambda= 2.50000",
       "Ajuste a una Exponencial con lambda= 2.50000"},
      {Gumbel, "Ajuste: Gumbel con estimación de parámetros: a= 2.50000 y b= 0.12346",
       "Ajuste a una Gumbel con a= 2.50000 y b= 0.12346"},
      {binomial, "Ajuste: Binomial con estimación de parámetros: n= 2 p= 0.12346",
       "Ajuste a una Binomial con n= 2 y p= 0.12346"},
      {poisson, "Ajuste: Poisson con estimación de parámetros: Lambda= 2.50000",
       "Ajuste a una Poisson con Lambda= 2.50000"},
      {BinNeg, "Ajuste: Binomial Negativa con estimación de parámetros: k= 0.12346 y media 2.50000",
       "Ajuste a una Binomial Negativa con k= 0.12346 y media= 2.50000"},
  };
  for (const auto& c : casos) {
    // Estimated titles are asked for with two estimated parameters, which for the binomial selects
    // the wording that names both n and p.
    EXPECT_EQ(TipodeAjuste(c.distribucion, p, true, 2), c.estimado);
    EXPECT_EQ(TipodeAjuste(c.distribucion, p, false, 0), c.dado);
  }
  // The binomial is the one title that also depends on cgl: with 1 instead of 2, n moves into the
  // parenthesis as given.
  EXPECT_EQ(TipodeAjuste(binomial, p, true, 1),
            "Ajuste: Binomial con estimación del parámetro: p= 0.12346 (dado n= 2)");
  // Both ways of writing a number must follow the separator: the fixed five decimals of a and the
  // unpadded form of b, which stays 0,75.
  currentdecimalseparator = ',';
  EXPECT_EQ(TipodeAjuste(Weibull, {2.5, 0.75}, false, 0),
            "Ajuste a una Weibull con a= 2,50000 y b= 0,75");
  currentdecimalseparator = anterior;
}

}  // namespace frequency_fit_test
}  // namespace corvana

// The discrete distributions against R, at their guards, and their quantiles as the first
// count that reaches p.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/discrete_distributions.h"
#include "tests/core/numeric/valores_de_r.h"

namespace corvana {
namespace discrete_distributions_test {

using prueba::CompararConR;
using prueba::UiDePrueba;

constexpr double M = MissingValue;

TEST(DistribucionesDiscretas, ProbabilidadesYDistribucionesCoincidenConR) {
  UiDePrueba ui;
  // R's dhyper(x, m, n, k) counts k draws from m successes and n failures: here the
  // population is m + n, the successes m and the sample k.
  CompararConR(
      {
          {"dpois(7, 2.5)", PoissonPFunction(7, 2.5), 0.0099406165015688466, 1e-15},
          {"ppois(4, 3.2)", PoissonDFunction(4, 3.2), 0.78061251106730434, 1e-14},
          {"ppois(0, 0.5)", PoissonDFunction(0.9, 0.5), 0.60653065971263342, 1e-14},
          {"ppois(120, 100)", PoissonDFunction(120, 100), 0.97733067092164727, 1e-12},
          {"dpois(1e5, 1e5)", PoissonPFunction(1e5, 1e5), 0.0012615652097053007, 1e-12},
          {"ppois(100500, 1e5)", PoissonDFunction(100500, 1e5), 0.943167118181506, 1e-9},
          {"dbinom(3, 10, 0.3)", BinomialPFunction(3, 10, 0.3), 0.26682793199999993, 1e-14},
          {"dbinom(0, 20, 0.05)", BinomialPFunction(0, 20, 0.05), 0.35848592240854221, 1e-14},
          // C(2000, 1000) alone overflows a double.
          {"dbinom(1000, 2000, 0.5)", BinomialPFunction(1000, 2000, 0.5), 0.01783901114585432,
           1e-13},
          {"pbinom(3, 10, 0.3)", BinomialDFunction(3.7, 10, 0.3), 0.64961071840000018, 1e-14},
          {"pbinom(12, 40, 0.25)", BinomialDFunction(12, 40, 0.25), 0.82086575765395842, 1e-13},
          {"pbinom(50000, 1e5, 0.5)", BinomialDFunction(50000, 100000, 0.5), 0.50126156310709835,
           1e-10},
          {"dgeom(3, 0.2)", GeometricPFunction(3, 0.2), 0.10240000000000003, 1e-15},
          {"pgeom(3, 0.2)", GeometricDFunction(3, 0.2), 0.59040000000000004, 1e-15},
          {"pgeom(10, 0.05)", GeometricDFunction(10, 0.05), 0.43119990772354, 1e-14},
          {"pgeom(3, 1e-12)", GeometricDFunction(3, 1e-12), 3.9999999999939996e-12, 1e-25},
          {"dhyper(2, 4, 6, 5)", HiperGeometricPFunction(2, 10, 4, 5), 0.47619047619047616, 1e-14},
          {"phyper(2, 4, 6, 5)", HiperGeometricDFunction(2, 10, 4, 5), 0.73809523809523803, 1e-14},
          {"dhyper(3, 30, 70, 20)", HiperGeometricPFunction(3, 100, 30, 20), 0.05967425103844777,
           1e-13},
          {"phyper(5, 30, 70, 20)", HiperGeometricDFunction(5.5, 100, 30, 20), 0.40098879325485282,
           1e-13},
          {"phyper(400, 1000, 9000, 4000)", HiperGeometricDFunction(400, 10000, 1000, 4000),
           0.51429163668253031, 1e-10},
          // lnΓ is the six-term Lanczos form, good to about 1e-10.
          {"dnbinom(3, size = 2, mu = 4)", NegativeBinomialPFunction(3, 4, 2), 0.13168724279835392,
           1e-10},
          {"pnbinom(3, size = 2, mu = 4)", NegativeBinomialDFunction(3, 4, 2), 0.53909465020576142,
           1e-10},
          {"pnbinom(10, size = 0.5, mu = 3)", NegativeBinomialDFunction(10, 3, 0.5),
           0.93139657883749927, 1e-9},
          {"pnbinom(1000, size = 5, mu = 1000)", NegativeBinomialDFunction(1000, 1000, 5),
           0.55994439972321897, 1e-8},
          // Beta-binomial: choose(n, x) * beta(x + a, n - x + b) / beta(a, b) with
          // a = (1 - r) p / r, b = (1 - r)(1 - p) / r, evaluated in R as bb(x, n, p, r).
          {"bb(3, 10, 0.3, 0.2)", BetaBinomialPFunction(3, 0.3, 0.2, 10), 0.1350526566399996,
           1e-10},
          {"bb(0, 10, 0.3, 0.2)", BetaBinomialPFunction(0, 0.3, 0.2, 10), 0.16637950156800158,
           1e-10},
          {"bb(25, 50, 0.4, 0.05)", BetaBinomialPFunction(25, 0.4, 0.05, 50), 0.043341010056037271,
           1e-10},
          {"sum(bb(0:4, 10, 0.3, 0.2))", BetaBinomialDFunction(4.4, 0.3, 0.2, 10),
           0.73853084876800057, 1e-10},
          {"sum(bb(0:2, 6, 0.5, 0.6))", BetaBinomialDFunction(2, 0.5, 0.6, 6), 0.46256684491978622,
           1e-10},
      },
      ui.ui);
}

TEST(DistribucionesDiscretas, CuantilesCoincidenConR) {
  UiDePrueba ui;
  CompararConR(
      {
          {"qpois(0.3, 3.2)", InversePoissonDFunction(0.3, 3.2), 2, 0},
          {"qpois(0.5, 0.1)", InversePoissonDFunction(0.5, 0.1), 0, 0},
          {"qpois(0.999, 20)", InversePoissonDFunction(0.999, 20), 35, 0},
          {"qpois(0.975, 1e5)", InversePoissonDFunction(0.975, 1e5), 100620, 0},
          {"qbinom(0.5, 10, 0.3)", InverseBinomialDFunction(0.5, 10, 0.3), 3, 0},
          {"qbinom(0.9, 40, 0.25)", InverseBinomialDFunction(0.9, 40, 0.25), 14, 0},
          {"qbinom(0.01, 100, 0.9)", InverseBinomialDFunction(0.01, 100, 0.9), 82, 0},
          {"qgeom(0.5, 0.2)", InverseGeometricDFunction(0.5, 0.2), 3, 0},
          {"qgeom(0.99, 0.05)", InverseGeometricDFunction(0.99, 0.05), 89, 0},
          {"qgeom(0.5, 1e-9)", InverseGeometricDFunction(0.5, 1e-9), 693147180, 0},
          {"qhyper(0.5, 30, 70, 20)", InverseHipergeometricDFunction(0.5, 100, 30, 20), 6, 0},
          {"qhyper(0.95, 4, 6, 5)", InverseHipergeometricDFunction(0.95, 10, 4, 5), 3, 0},
          {"qnbinom(0.5, size = 2, mu = 4)", InverseNegativeBinomialDFunction(0.5, 4, 2), 3, 0},
          {"qnbinom(0.95, size = 0.5, mu = 3)", InverseNegativeBinomialDFunction(0.95, 3, 0.5), 12,
           0},
          // The exact (Clopper-Pearson) upper limit for 3 successes in 10 trials.
          {"qbeta(0.975, 4, 7)", InverseThetaBionomialDfunction(0.025, 3, 10), 0.65245285005999731,
           1e-6},
          {"qbeta(0.025, 3, 8)", InverseThetaBionomialDfunction(0.975, 2, 10), 0.066739511177734467,
           1e-6},
      },
      ui.ui);
}

struct Caso {
  const char* llamada;
  std::function<double()> f;
  double esperado;  // compared exactly
};

TEST(DistribucionesDiscretas, GuardasYCasosExtremos) {
  UiDePrueba ui;
  const std::vector<Caso> casos{
      {"PoissonPFunction(2.5, 3)", [] { return PoissonPFunction(2.5, 3); }, 0},
      {"PoissonPFunction(-1, 3)", [] { return PoissonPFunction(-1, 3); }, 0},
      {"PoissonPFunction(2, 0)", [] { return PoissonPFunction(2, 0); }, M},
      {"PoissonPFunction(1e12, 3): far beyond the mean", [] { return PoissonPFunction(1e12, 3); },
       0},
      {"PoissonDFunction(-1, 3)", [] { return PoissonDFunction(-1, 3); }, 0},
      {"PoissonDFunction(2, -1)", [] { return PoissonDFunction(2, -1); }, M},
      {"BinomialPFunction(0, 5, 0)", [] { return BinomialPFunction(0, 5, 0); }, 1},
      {"BinomialPFunction(1, 5, 0)", [] { return BinomialPFunction(1, 5, 0); }, 0},
      {"BinomialPFunction(5, 5, 1)", [] { return BinomialPFunction(5, 5, 1); }, 1},
      {"BinomialPFunction(4, 5, 1)", [] { return BinomialPFunction(4, 5, 1); }, 0},
      {"BinomialPFunction(2.5, 5, 0.3)", [] { return BinomialPFunction(2.5, 5, 0.3); }, 0},
      {"BinomialPFunction(6, 5, 0.3)", [] { return BinomialPFunction(6, 5, 0.3); }, 0},
      {"BinomialPFunction(2, 5, 1.2)", [] { return BinomialPFunction(2, 5, 1.2); }, 0},
      {"BinomialDFunction(7, 5, 0.3)", [] { return BinomialDFunction(7, 5, 0.3); }, 1},
      {"BinomialDFunction(-1, 5, 0.3)", [] { return BinomialDFunction(-1, 5, 0.3); }, 0},
      {"BinomialDFunction(2, 0, 0.3)", [] { return BinomialDFunction(2, 0, 0.3); }, M},
      {"BinomialDFunction(2, 5, -0.1)", [] { return BinomialDFunction(2, 5, -0.1); }, M},
      {"BinomialDFunction(4, 5, 1)", [] { return BinomialDFunction(4, 5, 1); }, 0},
      {"GeometricPFunction(1, 1.5)", [] { return GeometricPFunction(1, 1.5); }, M},
      {"GeometricPFunction(1.5, 0.5)", [] { return GeometricPFunction(1.5, 0.5); }, 0},
      {"GeometricPFunction(-2, 0.5)", [] { return GeometricPFunction(-2, 0.5); }, 0},
      {"GeometricDFunction(-0.2, 0.5)", [] { return GeometricDFunction(-0.2, 0.5); }, 0},
      {"GeometricDFunction(3, -0.5)", [] { return GeometricDFunction(3, -0.5); }, M},
      {"HiperGeometricPFunction(3, 10, 2, 5): more successes than the population holds",
       [] { return HiperGeometricPFunction(3, 10, 2, 5); }, 0},
      {"HiperGeometricPFunction(0, 10, 2, 9): too few failures for the sample",
       [] { return HiperGeometricPFunction(0, 10, 2, 9); }, 0},
      {"HiperGeometricPFunction(1.5, 10, 4, 5)",
       [] { return HiperGeometricPFunction(1.5, 10, 4, 5); }, 0},
      {"HiperGeometricPFunction(6, 10, 4, 5)", [] { return HiperGeometricPFunction(6, 10, 4, 5); },
       M},
      {"HiperGeometricPFunction(1, 10, -1, 5)",
       [] { return HiperGeometricPFunction(1, 10, -1, 5); }, M},
      {"HiperGeometricPFunction(1, 4, 2, 5): a sample larger than the population",
       [] { return HiperGeometricPFunction(1, 4, 2, 5); }, M},
      {"HiperGeometricDFunction(1, 10, 12, 5)",
       [] { return HiperGeometricDFunction(1, 10, 12, 5); }, M},
      {"HiperGeometricDFunction(1, 4, 2, 5)", [] { return HiperGeometricDFunction(1, 4, 2, 5); },
       M},
      {"HiperGeometricDFunction(-1, 10, 4, 5)",
       [] { return HiperGeometricDFunction(-1, 10, 4, 5); }, 0},
      // Beyond the largest sample count every outcome is counted.
      {"HiperGeometricDFunction(6, 10, 4, 5)", [] { return HiperGeometricDFunction(6, 10, 4, 5); },
       1},
      {"NegativeBinomialPFunction(2, 3, 0)", [] { return NegativeBinomialPFunction(2, 3, 0); }, 0},
      {"NegativeBinomialPFunction(-1, 3, 2)", [] { return NegativeBinomialPFunction(-1, 3, 2); },
       0},
      {"NegativeBinomialPFunction(1.5, 3, 2)", [] { return NegativeBinomialPFunction(1.5, 3, 2); },
       0},
      {"NegativeBinomialPFunction(0, 0, 2): all the mass at 0",
       [] { return NegativeBinomialPFunction(0, 0, 2); }, 1},
      {"NegativeBinomialPFunction(1, 0, 2)", [] { return NegativeBinomialPFunction(1, 0, 2); }, 0},
      {"NegativeBinomialPFunction(1, -3, 2)", [] { return NegativeBinomialPFunction(1, -3, 2); },
       M},
      {"NegativeBinomialDFunction(4, 3, 0)", [] { return NegativeBinomialDFunction(4, 3, 0); }, M},
      {"NegativeBinomialDFunction(-1, 3, 2)", [] { return NegativeBinomialDFunction(-1, 3, 2); },
       0},
      {"BetaBinomialDFunction(10, 0.3, 0.2, 10)",
       [] { return BetaBinomialDFunction(10, 0.3, 0.2, 10); }, 1},
      {"BetaBinomialDFunction(9.6, 0.3, 0.2, 10): rounded to 10",
       [] { return BetaBinomialDFunction(9.6, 0.3, 0.2, 10); }, 1},
      {"BetaBinomialDFunction(-0.6, 0.3, 0.2, 10)",
       [] { return BetaBinomialDFunction(-0.6, 0.3, 0.2, 10); }, 0},
      {"BetaBinomialPFunction(11, 0.3, 0.2, 10)",
       [] { return BetaBinomialPFunction(11, 0.3, 0.2, 10); }, 0},
      {"BetaBinomialPFunction(2, 0.3, 0, 10)", [] { return BetaBinomialPFunction(2, 0.3, 0, 10); },
       M},
      {"BetaBinomialDFunction(2, 1, 0.2, 10)", [] { return BetaBinomialDFunction(2, 1, 0.2, 10); },
       M},
      // All ten successes: the upper limit is 1.
      {"InverseThetaBionomialDfunction(0.025, 10, 10)",
       [] { return InverseThetaBionomialDfunction(0.025, 10, 10); }, 1},
      {"InverseThetaBionomialDfunction(0.025, 3, 0)",
       [] { return InverseThetaBionomialDfunction(0.025, 3, 0); }, M},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.llamada);
    EXPECT_EQ(c.f(), c.esperado);
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST(DistribucionesDiscretas, ProbabilidadesExactasEnSusFormasCerradas) {
  EXPECT_NEAR(PoissonPFunction(2, 3), 4.5 * std::exp(-3.0), 1e-16);
  // The geometric distribution function rounds its count: 2.6 sums 0..3.
  for (const double theta : {0.05, 0.2, 0.7}) {
    SCOPED_TRACE(theta);
    double suma = 0;
    for (int x = 0; x <= 3; ++x) suma += GeometricPFunction(x, theta);
    EXPECT_NEAR(GeometricDFunction(2.6, theta), suma, 1e-15);
    EXPECT_NEAR(GeometricDFunction(2.4, theta), suma - GeometricPFunction(3, theta), 1e-15);
  }
  // P(X = 0) of the negative binomial is (k / (k + m))^k.
  for (const auto& [m, k] : {std::pair{4.0, 2.0}, {2.5, 1.5}, {0.3, 7.0}, {50.0, 0.4}}) {
    SCOPED_TRACE(m);
    EXPECT_NEAR(NegativeBinomialPFunction(0, m, k), std::pow(k / (k + m), k), 1e-15);
  }
}

// A quantile is the first count whose distribution function reaches p.
TEST(DistribucionesDiscretas, CadaCuantilEsElPrimerConteoQueAlcanzaP) {
  UiDePrueba ui;
  struct Ley {
    const char* nombre;
    std::function<double(double)> F;
    std::function<double(double)> cuantil;
  };
  const std::vector<Ley> leyes{
      {"Poisson(7.5)", [](double x) { return PoissonDFunction(x, 7.5); },
       [](double p) { return InversePoissonDFunction(p, 7.5); }},
      {"binomial(30, 0.4)", [](double x) { return BinomialDFunction(x, 30, 0.4); },
       [](double p) { return InverseBinomialDFunction(p, 30, 0.4); }},
      {"geometric(0.15)", [](double x) { return GeometricDFunction(x, 0.15); },
       [](double p) { return InverseGeometricDFunction(p, 0.15); }},
      {"hypergeometric(50, 20, 12)",
       [](double x) { return HiperGeometricDFunction(x, 50, 20, 12); },
       [](double p) { return InverseHipergeometricDFunction(p, 50, 20, 12); }},
      {"negative binomial(6, 1.3)", [](double x) { return NegativeBinomialDFunction(x, 6, 1.3); },
       [](double p) { return InverseNegativeBinomialDFunction(p, 6, 1.3); }},
      {"beta-binomial(0.35, 0.1, 25)",
       [](double x) { return BetaBinomialDFunction(x, 0.35, 0.1, 25); },
       [](double p) { return InverseBetaBinomialDFunction(p, 0.35, 0.1, 25); }},
  };
  for (const auto& ley : leyes) {
    SCOPED_TRACE(ley.nombre);
    for (double p = 0.01; p < 1; p += 0.0625) {
      SCOPED_TRACE(p);
      const double q = ley.cuantil(p);
      EXPECT_EQ(q, std::trunc(q));
      EXPECT_GE(ley.F(q), p);
      if (q > 0) {
        EXPECT_LT(ley.F(q - 1), p);
      }
    }
    // p exactly at a value of the distribution function gives that count.
    EXPECT_EQ(ley.cuantil(ley.F(3)), 3);
    EXPECT_EQ(ley.cuantil(0), 0);
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

}  // namespace discrete_distributions_test
}  // namespace corvana

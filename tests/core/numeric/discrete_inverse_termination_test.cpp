// The discrete quantiles count up until a running sum reaches p. Where it never can (p at or
// above 1, a NaN, parameters under which every probability is 0), each one still returns: a
// count in the far tail, or the missing code for invalid parameters. A hang here would show
// as a test that never ends.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/discrete_distributions.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace discrete_inverse_termination_test {

using prueba::UiDePrueba;

constexpr double M = MissingValue;
constexpr double Tope = 0.999999999999;
const double NaN = std::numeric_limits<double>::quiet_NaN();

struct Cola {
  const char* llamada;
  std::function<double()> cuantil;
  std::function<double(double)> F;  // the law's distribution function
  double maximo;                    // the count that the answer may not pass
};

TEST(CuantilesDiscretos, ConPNoAlcanzableTerminanEnLaColaLejana) {
  UiDePrueba ui;
  const std::vector<Cola> casos{
      {"InversePoissonDFunction(1, 3)", [] { return InversePoissonDFunction(1, 3); },
       [](double x) { return PoissonDFunction(x, 3); }, 30},
      {"InversePoissonDFunction(2, 3)", [] { return InversePoissonDFunction(2, 3); },
       [](double x) { return PoissonDFunction(x, 3); }, 30},
      {"InversePoissonDFunction(NaN, 3)", [] { return InversePoissonDFunction(NaN, 3); },
       [](double x) { return PoissonDFunction(x, 3); }, 60},
      {"InversePoissonDFunction(1, 1e5)", [] { return InversePoissonDFunction(1, 1e5); },
       [](double x) { return PoissonDFunction(x, 1e5); }, 1e5 + 3000},
      {"InverseBinomialDFunction(1, 20, 0.3)", [] { return InverseBinomialDFunction(1, 20, 0.3); },
       [](double x) { return BinomialDFunction(x, 20, 0.3); }, 20},
      {"InverseBinomialDFunction(2, 20, 1)", [] { return InverseBinomialDFunction(2, 20, 1); },
       [](double x) { return BinomialDFunction(x, 20, 1); }, 20},
      {"InverseBinomialDFunction(NaN, 20, 0.3)",
       [] { return InverseBinomialDFunction(NaN, 20, 0.3); },
       [](double x) { return BinomialDFunction(x, 20, 0.3); }, 20},
      {"InverseGeometricDFunction(1, 0.3)", [] { return InverseGeometricDFunction(1, 0.3); },
       [](double x) { return GeometricDFunction(x, 0.3); }, 100},
      {"InverseGeometricDFunction(2, 0.3)", [] { return InverseGeometricDFunction(2, 0.3); },
       [](double x) { return GeometricDFunction(x, 0.3); }, 100},
      {"InverseGeometricDFunction(0.5, 1e-300): far too many terms to add one by one",
       [] { return InverseGeometricDFunction(0.5, 1e-300); },
       [](double x) { return GeometricDFunction(x, 1e-300); }, 1e301},
      {"InverseHipergeometricDFunction(1, 10, 4, 5)",
       [] { return InverseHipergeometricDFunction(1, 10, 4, 5); },
       [](double x) { return HiperGeometricDFunction(x, 10, 4, 5); }, 4},
      {"InverseHipergeometricDFunction(2, 100, 3, 50)",
       [] { return InverseHipergeometricDFunction(2, 100, 3, 50); },
       [](double x) { return HiperGeometricDFunction(x, 100, 3, 50); }, 3},
      {"InverseNegativeBinomialDFunction(1, 4, 2)",
       [] { return InverseNegativeBinomialDFunction(1, 4, 2); },
       [](double x) { return NegativeBinomialDFunction(x, 4, 2); }, 200},
      {"InverseNegativeBinomialDFunction(2, 1000, 0.3)",
       [] { return InverseNegativeBinomialDFunction(2, 1000, 0.3); },
       [](double x) { return NegativeBinomialDFunction(x, 1000, 0.3); }, 1e6},
      {"InverseNegativeBinomialDFunction(NaN, 4, 2)",
       [] { return InverseNegativeBinomialDFunction(NaN, 4, 2); },
       [](double x) { return NegativeBinomialDFunction(x, 4, 2); }, 300},
      {"InverseBetaBinomialDFunction(1, 0.3, 0.2, 10)",
       [] { return InverseBetaBinomialDFunction(1, 0.3, 0.2, 10); },
       [](double x) { return BetaBinomialDFunction(x, 0.3, 0.2, 10); }, 10},
      {"InverseBetaBinomialDFunction(2, 0.5, 0.9, 40): U-shaped",
       [] { return InverseBetaBinomialDFunction(2, 0.5, 0.9, 40); },
       [](double x) { return BetaBinomialDFunction(x, 0.5, 0.9, 40); }, 40},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.llamada);
    const double q = c.cuantil();
    EXPECT_GE(q, 0);
    EXPECT_LE(q, c.maximo);
    EXPECT_EQ(q, std::trunc(q));
    // Either the cap was passed or the bound was reached (the sum then holds every term).
    EXPECT_TRUE(c.F(q) > Tope || q == c.maximo || c.F(q) == c.F(q + 1)) << c.F(q);
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

struct Invalido {
  const char* llamada;
  std::function<double()> cuantil;
};

// Every probability is 0, NaN or missing here, so no running sum could reach p.
TEST(CuantilesDiscretos, ConParametrosInvalidosDanElCodigoDeFaltante) {
  UiDePrueba ui;
  const std::vector<Invalido> casos{
      {"InversePoissonDFunction(0.5, 0)", [] { return InversePoissonDFunction(0.5, 0); }},
      {"InversePoissonDFunction(0.5, -2)", [] { return InversePoissonDFunction(0.5, -2); }},
      // BINOMIAL(10; 1.5) and BINOMIAL(0; 0.5) in a formula.
      {"InverseBinomialDFunction(0.4, 10, 1.5)",
       [] { return InverseBinomialDFunction(0.4, 10, 1.5); }},
      {"InverseBinomialDFunction(0.4, 0, 0.5)",
       [] { return InverseBinomialDFunction(0.4, 0, 0.5); }},
      {"InverseBinomialDFunction(0.4, 10, -0.2)",
       [] { return InverseBinomialDFunction(0.4, 10, -0.2); }},
      {"InverseGeometricDFunction(0.5, 0)", [] { return InverseGeometricDFunction(0.5, 0); }},
      {"InverseGeometricDFunction(0.5, 1.5)", [] { return InverseGeometricDFunction(0.5, 1.5); }},
      {"InverseHipergeometricDFunction(0.5, 10, 12, 5)",
       [] { return InverseHipergeometricDFunction(0.5, 10, 12, 5); }},
      {"InverseHipergeometricDFunction(0.5, 10, 4, 12)",
       [] { return InverseHipergeometricDFunction(0.5, 10, 4, 12); }},
      {"InverseHipergeometricDFunction(0.5, 10, -1, 5)",
       [] { return InverseHipergeometricDFunction(0.5, 10, -1, 5); }},
      {"InverseNegativeBinomialDFunction(0.5, 4, 0)",
       [] { return InverseNegativeBinomialDFunction(0.5, 4, 0); }},
      {"InverseNegativeBinomialDFunction(0.5, -1, 2)",
       [] { return InverseNegativeBinomialDFunction(0.5, -1, 2); }},
      {"InverseBetaBinomialDFunction(0.5, 1.2, 0.2, 10)",
       [] { return InverseBetaBinomialDFunction(0.5, 1.2, 0.2, 10); }},
      {"InverseBetaBinomialDFunction(0.5, 0.3, 0, 10)",
       [] { return InverseBetaBinomialDFunction(0.5, 0.3, 0, 10); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.llamada);
    EXPECT_EQ(c.cuantil(), M);
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// A distribution function at a huge count stops adding once the terms no longer change the
// sum; a probability far in the tail is 0 without summing x logarithms.
TEST(DistribucionesDiscretas, ConteosEnormesTerminan) {
  UiDePrueba ui;
  EXPECT_NEAR(PoissonDFunction(1e18, 3), 1, 1e-14);
  EXPECT_NEAR(PoissonDFunction(std::numeric_limits<double>::infinity(), 30), 1, 1e-14);
  EXPECT_NEAR(NegativeBinomialDFunction(1e300, 4, 2), 1, 1e-9);
  // ln C(n, x) grows step by step, so over 10^5 steps its rounding adds up to about 1e-12.
  EXPECT_NEAR(BinomialDFunction(99999, 100000, 0.5), 1, 1e-11);
  EXPECT_NEAR(GeometricDFunction(1e15, 1e-12), 1, 1e-14);
  EXPECT_EQ(PoissonPFunction(1e12, 3), 0);
  EXPECT_EQ(NegativeBinomialPFunction(1e12, 4, 2), 0);
  EXPECT_EQ(GeometricPFunction(1e12, 0.5), 0);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

}  // namespace discrete_inverse_termination_test
}  // namespace corvana

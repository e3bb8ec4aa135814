#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/numeric/gumbel_distribution.h"
#include "core/numeric/logistic_distribution.h"
#include "core/numeric/pareto_distribution.h"
#include "core/numeric/weibull_distribution.h"
#include "tests/core/numeric/valores_de_r.h"

namespace corvana {
namespace logistic_gumbel_weibull_pareto_test {

using prueba::CompararConR;
using prueba::UiDePrueba;

TEST(Logistic, DistribucionDensidadYCuantilCoincidenConR) {
  UiDePrueba ui;
  CompararConR(
      {
          {"plogis(1.2, 0.5, 2)", LogisticDFunction(1.2, 0.5, 2), 0.58661757891733013, 1e-15},
          {"dlogis(-1, 0.5, 2)", LogisticDensityFunction(-1, 0.5, 2), 0.10894749688090699, 1e-15},
          // Far below the location the formula's exponent overflows; the density is still 0.
          {"dlogis(-1000, 0, 1)", LogisticDensityFunction(-1000, 0, 1), 0, 1e-300},
          {"qlogis(0.8, 3, 1.5)", InverseLogisticDFunction(0.8, 3, 1.5), 5.0794415416798362, 1e-6},
          {"qlogis(0.1, 0, 1)", InverseLogisticDFunction(0.1, 0, 1), -2.1972245773362191, 1e-6},
      },
      ui.ui);
}

// R has no Gumbel in base: G(x) = exp(-exp(-(x - a)/b)), g(x) = exp(-(z + exp(-z)))/b with
// z = (x - a)/b, Q(p) = a - b log(-log(p)).
TEST(Gumbel, DistribucionDensidadYCuantilCoincidenConLaFormaCerrada) {
  UiDePrueba ui;
  CompararConR(
      {
          {"G(2; 1, 1.5)", GumbelDFunction(2, 1, 1.5), 0.59844711585507249, 1e-15},
          {"g(2; 1, 1.5)", GumbelDensityFunction(2, 1, 1.5), 0.2048353294104501, 1e-15},
          {"Q(0.9; 1, 1.5)", InverseGumbelDFunction(0.9, 1, 1.5), 4.3755509909686676, 1e-6},
          {"Q(0.05; 2, 0.5)", InverseGumbelDFunction(0.05, 2, 0.5), 1.4514056498175256, 1e-6},
      },
      ui.ui);
}

TEST(Gumbel, LaDensidadEsLaDerivadaYCulminaEnLaPosicionCon1SobreEB) {
  const double a = 1.5;
  const double b = 0.8;
  EXPECT_NEAR(GumbelDensityFunction(a, a, b), 1 / (std::numbers::e * b), 1e-15);
  for (double x : {-1.0, 0.7, 1.49, 1.51, 3.0, 6.0}) {
    SCOPED_TRACE(x);
    EXPECT_LT(GumbelDensityFunction(x, a, b), GumbelDensityFunction(a, a, b));
    const double h = 1e-5;
    const double derivada = (GumbelDFunction(x + h, a, b) - GumbelDFunction(x - h, a, b)) / (2 * h);
    EXPECT_NEAR(GumbelDensityFunction(x, a, b), derivada, 1e-9);
  }
}

// The distribution functions are the closed forms; the single 10-point Gauss-Legendre rule
// over [0, X] gives 0.827 at Weibull(10; 0.5, 1), 1.004 at Weibull(20; 1.5, 2) and 0.825 at
// Pareto(100; 1, 1). R has no Pareto in base: P(x) = 1 - (x0/x)^θ, p(x) = (θ/x0)(x0/x)^(θ+1)
// for x > x0, Q(p) = x0 (1 - p)^(-1/θ).
TEST(WeibullYPareto, DistribucionDensidadYCuantilCoincidenConR) {
  UiDePrueba ui;
  CompararConR(
      {
          {"pweibull(10, 0.5, 1)", WeibullDFunction(10, 0.5, 1), 0.95767078037679498, 1e-15},
          {"pweibull(20, 1.5, 2)", WeibullDFunction(20, 1.5, 2), 0.99999999999998157, 1e-15},
          {"pweibull(1.3, 2, 1.5)", WeibullDFunction(1.3, 2, 1.5), 0.52815800750792552, 1e-15},
          {"dweibull(1.3, 2, 1.5)", WeibullDensityFunction(1.3, 2, 1.5), 0.54523963576861945,
           1e-15},
          {"qweibull(0.5, 2, 1.5)", InverseWeibullDFunction(0.5, 2, 1.5), 1.2488319167365465, 1e-5},
          {"qweibull(0.99, 0.5, 1)", InverseWeibullDFunction(0.99, 0.5, 1), 21.20759244191358,
           1e-5},
          {"P(100; 1, 1)", ParetoDFunction(100, 1, 1), 0.99, 1e-15},
          {"P(3; 2, 2.5)", ParetoDFunction(3, 2, 2.5), 0.63711263069878843, 1e-15},
          {"p(3; 2, 2.5)", ParetoDensityFunction(3, 2, 2.5), 0.30240614108434294, 1e-15},
          {"Q(0.5; 2, 2.5)", InverseParetoDFunction(0.5, 2, 2.5), 2.6390158215457884, 1e-5},
          {"Q(0.99; 1, 1)", InverseParetoDFunction(0.99, 1, 1), 99.999999999999915, 1e-5},
      },
      ui.ui);
}

}  // namespace logistic_gumbel_weibull_pareto_test
}  // namespace corvana

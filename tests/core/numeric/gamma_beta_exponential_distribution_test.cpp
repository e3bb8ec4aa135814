#include <gtest/gtest.h>

#include "core/numeric/beta_distribution.h"
#include "core/numeric/exponential_distribution.h"
#include "core/numeric/gamma_distribution.h"
#include "tests/core/numeric/valores_de_r.h"

namespace corvana {
namespace gamma_beta_exponential_distribution_test {

using prueba::CompararConR;
using prueba::UiDePrueba;

TEST(Exponential, DistribucionDensidadYCuantilCoincidenConR) {
  UiDePrueba ui;
  CompararConR(
      {
          {"pexp(1.5, 2)", ExponentialDFunction(1.5, 2), 0.95021293163213605, 1e-15},
          {"dexp(0.7, 3)", ExponentialDensityFunction(0.7, 3), 0.36736928475894576, 1e-15},
          {"qexp(0.9, 0.5)", InverseExponentialDFunction(0.9, 0.5), 4.6051701859880918, 1e-6},
          {"qexp(0.25, 4)", InverseExponentialDFunction(0.25, 4), 0.071920518112945225, 1e-6},
      },
      ui.ui);
}

// Shape 0.5 included: there the distribution function must come back at once (a
// quadrature of the density from 0 practically never converges for shape <= 1).
TEST(Gamma, DistribucionDensidadYCuantilCoincidenConR) {
  UiDePrueba ui;
  CompararConR(
      {
          {"pgamma(1, shape = 0.5)", GammaDFunction(1, 1, 0.5), 0.84270079294971556, 1e-8},
          {"pgamma(2, rate = 1.5, shape = 0.5)", GammaDFunction(2, 1.5, 0.5), 0.98569412156457037,
           1e-8},
          {"pgamma(0.01, rate = 2, shape = 0.3)", GammaDFunction(0.01, 2, 0.3), 0.34299751585698796,
           1e-8},
          {"pgamma(3, rate = 0.5, shape = 2)", GammaDFunction(3, 0.5, 2), 0.44217459962892536,
           1e-8},
          {"pgamma(12, rate = 1, shape = 10)", GammaDFunction(12, 1, 10), 0.75760783832948764,
           1e-8},
          {"dgamma(2, rate = 1.5, shape = 0.5)", GammaDensityFunction(2, 1.5, 0.5),
           0.024326086664820733, 1e-10},
          {"dgamma(3, rate = 0.5, shape = 2)", GammaDensityFunction(3, 0.5, 2), 0.1673476201113224,
           1e-10},
          {"qgamma(0.9, rate = 1.5, shape = 0.5)", InverseGammaDFunction(0.9, 1.5, 0.5),
           0.90184781803180514, 1e-6},
          {"qgamma(0.2, rate = 0.5, shape = 2)", InverseGammaDFunction(0.2, 0.5, 2),
           1.6487766180659691, 1e-6},
          {"qgamma(0.6, rate = 2, shape = 7)", InverseGammaDFunction(0.6, 2, 7), 3.6713235640716695,
           1e-6},
      },
      ui.ui);
}

TEST(Beta, DistribucionDensidadYCuantilCoincidenConR) {
  UiDePrueba ui;
  CompararConR(
      {
          {"pbeta(0.3, 2, 5)", BetaDFunction(0.3, 2, 5), 0.57982500000000015, 1e-9},
          {"pbeta(0.8, 0.5, 0.5)", BetaDFunction(0.8, 0.5, 0.5), 0.70483276469913358, 1e-9},
          {"dbeta(0.3, 2, 5)", BetaDensityFunction(0.3, 2, 5), 2.1608999999999998, 1e-9},
          {"dbeta(0.9, 0.5, 1.5)", BetaDensityFunction(0.9, 0.5, 1.5), 0.21220659078919374, 1e-9},
          {"qbeta(0.5, 2, 5)", InverseBetaDFunction(0.5, 2, 5), 0.26444998329565994, 1e-6},
          {"qbeta(0.95, 0.5, 0.5)", InverseBetaDFunction(0.95, 0.5, 0.5), 0.99384417029756889,
           1e-6},
      },
      ui.ui);
}

}  // namespace gamma_beta_exponential_distribution_test
}  // namespace corvana

#include "core/numeric/chi_square_distribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/core/numeric/incomplete_gamma_reference.h"
#include "tests/core/numeric/valores_de_r.h"

namespace corvana {
namespace chi_square_distribution_test {

using prueba::CompararConR;
using prueba::UiDePrueba;

// R's ncp is twice the program's L: the program's mixing weights are e^-L L^j / j!.

TEST(ChiSquareDFunction, CentralYNoCentralCoincidenConPchisq) {
  UiDePrueba ui;
  CompararConR(
      {
          {"pchisq(3.5, 3)", ChiSquareDFunction(3.5, 3, 0), 0.67923787919436118, 1e-7},
          {"pchisq(0.2, 1)", ChiSquareDFunction(0.2, 1, 0), 0.34527915398142295, 1e-7},
          {"pchisq(25, 10)", ChiSquareDFunction(25, 10, 0), 0.99465449451286592, 1e-7},
          {"pchisq(150, 120)", ChiSquareDFunction(150, 120, 0), 0.96692651908869531, 1e-7},
          {"pchisq(5, 3, ncp = 3)", ChiSquareDFunction(5, 3, 1.5), 0.49007134573953437, 1e-7},
          {"pchisq(0.5, 1, ncp = 0.2)", ChiSquareDFunction(0.5, 1, 0.1), 0.47834249337825385, 1e-7},
          {"pchisq(7, 1, ncp = 1)", ChiSquareDFunction(7, 1, 0.5), 0.94995920903618036, 1e-7},
          // L = 20: the first terms of the mixture are below 1e-9, its bulk is near j = 20.
          {"pchisq(50, 4, ncp = 40)", ChiSquareDFunction(50, 4, 20), 0.69899991514864324, 1e-7},
          {"pchisq(40, 4, ncp = 40)", NCChiSquareDFunction(40, 4, 20), 0.40587863098794047, 1e-7},
          {"pchisq(300, 10, ncp = 400)", ChiSquareDFunction(300, 10, 200), 0.0017434557331125874,
           1e-8},
      },
      ui.ui);
}

TEST(ChiSquareDensityFunction, SerieDePoissonCoincideConDchisq) {
  UiDePrueba ui;
  CompararConR(
      {
          {"dchisq(3, 2, ncp = 1)", ChiSquareDensityFunction(3, 2, 0.5), 0.12876542477554564, 1e-9},
          {"dchisq(10, 5, ncp = 6)", ChiSquareDensityFunction(10, 5, 3), 0.071018619953794535,
           1e-9},
          {"dchisq(7, 1, ncp = 1)", ChiSquareDensityFunction(7, 1, 0.5), 0.01956001365422156, 1e-9},
          // L = 20: a sum stopped on the first small term would give about 1e-14 here.
          {"dchisq(50, 4, ncp = 40)", ChiSquareDensityFunction(50, 4, 20), 0.02502547689778627,
           1e-9},
      },
      ui.ui);
}

TEST(ChiSquareDensityFunction, SinNoCentralidadEsLaDensidadCentralA1e9Relativo) {
  // With L = 0 the weights carry ln(1e-9): the term j = 1 adds about 1e-9 u/n relative.
  struct Caso {
    double u;
    int n;
    double dchisq;  // R: dchisq(u, n)
  };
  const std::vector<Caso> casos{
      {2, 3, 0.20755374871029733},   {0.3, 1, 0.62691009922752061},   {1, 2, 0.30326532985631671},
      {7, 10, 0.094406142704409821}, {30, 50, 0.0041498970502362427},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.u);
    EXPECT_NEAR(ChiSquareDensityFunction(c.u, c.n, 0), c.dchisq, 1e-9 * c.dchisq);
  }
}

TEST(InverseChiSquareDFunction, CuantilesDentroDeLaToleranciaDeLaBiseccion) {
  UiDePrueba ui;
  CompararConR(
      {
          {"qchisq(0.95, 3)", InverseChiSquareDFunction(0.95, 3, 0), 7.8147279032511792, 1e-6},
          {"qchisq(0.05, 1)", InverseChiSquareDFunction(0.05, 1, 0), 0.0039321400000195249, 1e-6},
          {"qchisq(0.99, 30)", InverseChiSquareDFunction(0.99, 30, 0), 50.892181311517085, 1e-6},
          {"qchisq(0.9, 4, ncp = 40)", InverseChiSquareDFunction(0.9, 4, 20), 61.147113959556094,
           1e-6},
      },
      ui.ui);
}

// The quantiles of 1e4 to 1e7 degrees of freedom, as the interval of the variance of a large
// sample needs them, to 1e-10 of qchisq's and without a message: forty halvings of [0, 10n]
// ended wider than the precision ("RTBIS - no converge") and the incomplete gamma ran out of
// terms ("pausa en GSER").
TEST(InverseChiSquareDFunction, CuantilesDeMuchosGradosDeLibertad) {
  UiDePrueba ui;
  for (const auto& c : prueba::referencia_gamma_incompleta::Cuantiles) {
    SCOPED_TRACE(testing::Message() << "qchisq(" << c.p << ", " << c.gl << ")");
    EXPECT_NEAR(InverseChiSquareDFunction(c.p, c.gl, 0), c.q, 1e-10 * c.q);
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

}  // namespace chi_square_distribution_test
}  // namespace corvana

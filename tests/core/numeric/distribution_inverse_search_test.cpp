// The quantiles without a closed form: where their bisection starts and how far it goes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/numeric/continuous_distributions.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace distribution_inverse_search_test {

using prueba::UiDePrueba;

// rtbis halves the bracket [lo, lo + ancho] until the step is below the tolerance, so the
// quantile is lo plus a whole number of the last step: the bracket, and with it the start
// interval and the widening factor 1.6, can be read off the result.
TEST(CuantilesPorBiseccion, CaenEnLaRejillaDelIntervaloDeArranque) {
  UiDePrueba ui;
  struct Caso {
    const char* nombre;
    double cuantil;
    double lo, ancho;  // the bracket that bisection starts from
    double tolerancia;
    double deR;
  };
  const std::vector<Caso> casos{
      {"qchisq(0.95, 3): [0, 10n]", InverseChiSquareDFunction(0.95, 3, 0), 0, 30, 1e-6,
       7.8147279032511792},
      // F(40) < 0.9: the upper end widens once, 40 + 1.6 * 40 = 104.
      {"qchisq(0.9, 4, ncp = 40): [0, 40] widened", InverseChiSquareDFunction(0.9, 4, 20), 0, 104,
       1e-6, 61.147113959556094},
      {"qt(0.975, 10): [-10, 10]", InverseTStudentDFunction(0.975, 10), -10, 20, 1e-6,
       2.2281388519862739},
      {"qf(0.95, 3, 10): [0, 10]", InverseFSnedecorDFunction(0.95, 3, 10, 0), 0, 10, 1e-8,
       3.7082648190468426},
      // F(10) < 0.99: 10 + 1.6 * 10 = 26.
      {"qf(0.99, 2, 5): [0, 10] widened", InverseFSnedecorDFunction(0.99, 2, 5, 0), 0, 26, 1e-8,
       13.273933612004827},
      {"qexp(0.25, 4): [0, 2 lambda]", InverseExponentialDFunction(0.25, 4), 0, 8, 1e-6,
       0.071920518112945225},
      // Shape 4, rate 2: mean m = 2, m + 8 sqrt(r) / lambda = 10.
      {"qgamma(0.6, shape = 4, rate = 2): [m, m + 8 sqrt(r)/lambda]",
       InverseGammaDFunction(0.6, 2, 4), 2, 8, 1e-6, 2.0876313669384148},
      {"qgamma(0.3, shape = 4, rate = 2): [0, m + 8 sqrt(r)/lambda]",
       InverseGammaDFunction(0.3, 2, 4), 0, 10, 1e-6, 1.3818555213063237},
      {"qbeta(0.5, 2, 5): [0, 1]", InverseBetaDFunction(0.5, 2, 5), 0, 1, 1e-6,
       0.26444998329565994},
      {"qlogis(0.8, 3, 1.5): [0, 10]", InverseLogisticDFunction(0.8, 3, 1.5), 0, 10, 1e-6,
       5.0794415416798362},
      {"Gumbel Q(0.9; 1, 1.5): [0, 10]", InverseGumbelDFunction(0.9, 1, 1.5), 0, 10, 1e-6,
       4.3755509909686676},
      {"qweibull(0.5, 2, 0.5): [0, 1]", InverseWeibullDFunction(0.5, 2, 0.5), 0, 1, 1e-5,
       0.41627730557884884},
      {"Pareto Q(0.5; 0.5, 2) = sqrt(2)/2: [0, 1]", InverseParetoDFunction(0.5, 0.5, 2), 0, 1, 1e-5,
       0.70710678118654757},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    double paso = c.ancho;
    while (!(paso < c.tolerancia)) paso = paso / 2;
    EXPECT_EQ(std::fmod(c.cuantil - c.lo, paso), 0);
    EXPECT_NEAR(c.cuantil, c.deR, paso);
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST(CuantilesPorBiseccion, CuarentaBiseccionesNoAlcanzanYElCuantilSigue) {
  UiDePrueba ui;
  // The start interval [0, 2 lambda] is two million wide for this rate: 40 halvings leave a
  // step of 1.8e-6, above the tolerance 1e-6. The message comes, and the point reached.
  // R: qexp(0.5, 1e6)
  const double cuantil = InverseExponentialDFunction(0.5, 1e6);
  EXPECT_NEAR(cuantil, 6.9314718055994524e-07, 2e6 / std::ldexp(1.0, 40));
  EXPECT_EQ(ui.ui.Textos(),
            std::vector<std::string>{"RTBIS - no converge, resultados aproximados"});
}

}  // namespace distribution_inverse_search_test
}  // namespace corvana

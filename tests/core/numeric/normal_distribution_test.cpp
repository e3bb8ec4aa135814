/*
 * Checks the normal distribution function, its density and its inverse, and the uniform pair, by
 * calling them with fixed arguments. Normal results are compared with constants computed in R,
 * each with its own tolerance, and then with the standard normal after rescaling. The uniform
 * cases are compared exactly.
 */
#include "core/numeric/normal_distribution.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/numeric/uniform_distribution.h"
#include "tests/core/numeric/valores_de_r.h"

namespace corvana {
namespace normal_distribution_test {

using prueba::CompararConR;
using prueba::UiDePrueba;

// R takes the standard deviation and these functions the variance, so pnorm(5, 2, sqrt(4)) is
// called with 4: z = (5 - 2) / 2 = 1.5.
TEST(NormalDFunction, AproximacionDeAbramowitzYStegunDentroDe1e7DeR) {
  UiDePrueba ui;
  CompararConR(
      {
          {"pnorm(1.96)", NormalDFunction(1.96, 0, 1), 0.97500210485177963, 1e-7},
          {"pnorm(-0.5)", NormalDFunction(-0.5, 0, 1), 0.30853753872598694, 1e-7},
          {"pnorm(3.2)", NormalDFunction(3.2, 0, 1), 0.99931286206208414, 1e-7},
          {"pnorm(-2.7)", NormalDFunction(-2.7, 0, 1), 0.0034669738030406656, 1e-7},
          {"pnorm(0.1)", NormalDFunction(0.1, 0, 1), 0.53982783727702899, 1e-7},
          {"pnorm(-6)", NormalDFunction(-6, 0, 1), 9.8658764503769809e-10, 1e-7},
          {"pnorm(5, 2, sqrt(4))", NormalDFunction(5, 2, 4), 0.93319279873114191, 1e-7},
          {"dnorm(1.3, 1, sqrt(2.5))", NormalDensityFunction(1.3, 1, 2.5), 0.24781224426041235,
           1e-15},
      },
      ui.ui);
}

TEST(NormalDFunction, ElTercerArgumentoEsLaVarianza) {
  for (double x : {-3.1, 0.4, 2.5, 7.0}) {
    SCOPED_TRACE(x);
    // Variance 4 means dividing by 2: x = 7 standardizes to (7 - 1.5) / 2 = 2.75.
    EXPECT_DOUBLE_EQ(NormalDFunction(x, 1.5, 4), NormalDFunction((x - 1.5) / 2, 0, 1));
    // A density also scales by 1 / sd, hence the extra division by 2 that the distribution
    // function does not need.
    EXPECT_DOUBLE_EQ(NormalDensityFunction(x, 1.5, 4),
                     NormalDensityFunction((x - 1.5) / 2, 0, 1) / 2);
  }
}

// 0.3 gives q = -0.2, the central branch; 0.975 gives q = 0.475, the tail. The 0.975 call is
// checked twice: its as111 and qnorm references differ by about 2e-9, so only the looser tolerance
// fits qnorm.
TEST(InverseNormalDFunction, AlgoritmoAS111ConSusCoeficientes) {
  UiDePrueba ui;
  // as111 in R: the PPND formula typed from the coefficients, q <- p - 0.5; central branch
  // for |q| <= 0.42, tail branch with r <- sqrt(-log(min(p, 1 - p))). It reproduces the
  // algorithm bit for bit; qnorm shows its accuracy, about 1e-8 in the centre and 1e-6 at
  // p = 1e-4, falling to 1e-4 at p = 1e-10.
  CompararConR(
      {
          {"as111(0.975)", InverseNormalDFunction(0.975, 0, 1), 1.9599639822884356, 1e-15},
          {"as111(0.3)", InverseNormalDFunction(0.3, 0, 1), -0.52440050858151022, 1e-15},
          {"as111(0.001)", InverseNormalDFunction(0.001, 0, 1), -3.0902322467708747, 1e-14},
          {"as111(0.9999)", InverseNormalDFunction(0.9999, 0, 1), 3.7190172740372072, 1e-14},
          {"as111(1e-10)", InverseNormalDFunction(1e-10, 0, 1), -6.3614661654770863, 1e-14},
          {"qnorm(0.975)", InverseNormalDFunction(0.975, 0, 1), 1.9599639845400536, 1e-8},
          {"qnorm(0.05)", InverseNormalDFunction(0.05, 0, 1), -1.6448536269514726, 1e-8},
          {"qnorm(0.9999)", InverseNormalDFunction(0.9999, 0, 1), 3.7190164854557084, 1e-6},
          {"qnorm(0.975, 10, 2)", InverseNormalDFunction(0.975, 10, 4), 13.919927969080106, 1e-8},
      },
      ui.ui);
}

TEST(UniformDFunction, RectaEntreLosExtremosYCuantilLineal) {
  // Below the lower end the result is 0 and above the upper end 1, not the line extended: (1 - 2)
  // / 4 would be -0.25.
  EXPECT_EQ(UniformDFunction(1, 2, 6), 0);
  EXPECT_EQ(UniformDFunction(7, 2, 6), 1);
  EXPECT_EQ(UniformDFunction(3, 2, 6), 0.25);
  // Undoes the previous case: 2 + 0.25 * (6 - 2) = 3. Probabilities 0 and 1 return the ends
  // themselves.
  EXPECT_EQ(InverseUniformDFunction(0.25, 2, 6), 3);
  EXPECT_EQ(InverseUniformDFunction(0, 2, 6), 2);
  EXPECT_EQ(InverseUniformDFunction(1, 2, 6), 6);
}

}  // namespace normal_distribution_test
}  // namespace corvana

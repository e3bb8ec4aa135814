/*
 * Checks least-squares fits, projections, hat matrices, quadratic and bilinear forms and a
 * generalised distance, mostly against values computed in R. One 5 by 3 design with a response and
 * weights serves the regression tests, which pass it through the solver or projection and compare
 * the returned vector within a tolerance. Two kinds of failure are kept apart: a singular design
 * fills the target with the missing code, whereas a response of the wrong length leaves the target
 * alone and shows a message. Tests that expect messages create the recording UI before the calls,
 * so that it can collect them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/numeric/stat_matrix.h"
#include "tests/core/numeric/matrix_test_support.h"
#include "tests/core/numeric/real_vector_test_support.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace stat_matrix_least_squares_test {

using prueba::EsperarFilasCerca;
using prueba::FilasDeMatriz;
using prueba::FilasDe;
using prueba::Matriz;
using prueba::NA;
using prueba::ValoresDe;
using prueba::Vector;

// X <- cbind(1, c(1,2,3,4,5), c(2,1,4,3,6)); y <- c(1.2,1.9,3.2,3.8,5.1); w <- c(1,2,1,0.5,3)
// f <- lm(y ~ X[,2] + X[,3]); fw <- lm(y ~ X[,2] + X[,3], weights = w)
TStatMatrix X() {
  // The column of ones is the intercept, which lm adds by itself in the R code, so the
  // coefficients come back in the order intercept, second column, third column.
  return Matriz<TStatMatrix>({{1, 1, 2}, {1, 2, 1}, {1, 3, 4}, {1, 4, 3}, {1, 5, 6}});
}
const TvectorReal y = Vector({1.2, 1.9, 3.2, 3.8, 5.1});
const TvectorReal w = Vector({1, 2, 1, 0.5, 3});

// Wraps each vector as a one-row matrix so that vectors share the tolerance comparison used for
// matrices.
void EsperarCerca(const TvectorReal& calculado, const std::vector<double>& deR, double tol) {
  EsperarFilasCerca(FilasDeMatriz{ValoresDe(calculado)}, FilasDeMatriz{deR}, tol);
}

TEST(TStatMatrixMinimosCuadrados, AgreesWithLm) {
  const TStatMatrix x = X();
  TvectorReal b;
  ASSERT_TRUE(x.solve(y, b));
  EsperarCerca(b, {0.09833333333333473, 0.81166666666666598, 0.15833333333333369},
               1e-13);  // coef(f)
  // The same b is passed again, so the weighted fit must replace the earlier coefficients, not add
  // to them.
  ASSERT_TRUE(x.solve(y, w, b));
  EsperarCerca(b, {0.10472222222222338, 0.81805555555555520, 0.15138888888888891},
               1e-13);  // coef(fw)

  TvectorReal z;
  ASSERT_TRUE(x.proyeccion(y, z));  // fitted(f)
  EsperarCerca(z,
               {1.2266666666666661, 1.8800000000000003, 3.1666666666666674, 3.8199999999999994,
                5.1066666666666665},
               1e-13);
  ASSERT_TRUE(x.proyeccionresidual(y, z));  // residuals(f)
  EsperarCerca(z,
               {-0.0266666666666661896, 0.0199999999999994973, 0.0333333333333329235,
                -0.0199999999999995182, -0.0066666666666667044},
               1e-13);
}

TEST(TStatMatrixMinimosCuadrados, HatMatrices) {
  const TStatMatrix x = X();
  TStatMatrix h;
  ASSERT_TRUE(x.HAT(h));
  ASSERT_EQ(h.GetRows(), 5);
  // hatvalues(f); H <- X %*% solve(t(X) %*% X) %*% t(X)
  const std::vector<double> diagonal = {0.73333333333333361, 0.60000000000000053,
                                        0.33333333333333315, 0.59999999999999942,
                                        0.73333333333333339};
  // Getvalue counts from 1 and the std::vector from 0, hence i - 1. The expected diagonal adds up
  // to 3, the number of independent columns in the design.
  for (int i = 1; i <= 5; ++i) EXPECT_NEAR(h.Getvalue(i, i), diagonal[i - 1], 1e-13);
  EXPECT_NEAR(h.Getvalue(2, 5), -0.2, 1e-13);
  // Exact equality is intended: the two cells must hold the same number, not two separately
  // rounded ones.
  EXPECT_EQ(h.Getvalue(5, 2), h.Getvalue(2, 5));
  // The result is flagged symmetric: a copy mirrors its lower triangle, even over a write
  // made through a column (which bypasses the flag).
  h.GetCol(2).Setvalue(1, 99);
  TStatMatrix copia;
  h.CopiarEn(copia);
  EXPECT_EQ(copia.Getvalue(1, 2), h.Getvalue(2, 1));

  // X %*% solve(t(X) %*% diag(w) %*% X) %*% t(X)
  ASSERT_TRUE(x.HAT(h, &w));
  // No weight multiplies the result on the right, so the leverage in the weighted fit is the
  // diagonal cell times its weight: for row 5, 0.3·3 = 0.9.
  EXPECT_NEAR(h.Getvalue(1, 1), 0.74444444444444269, 1e-13);
  EXPECT_NEAR(h.Getvalue(2, 5), -0.033333333333333659, 1e-13);
  EXPECT_NEAR(h.Getvalue(5, 5), 0.3000000000000006, 1e-13);
}

TEST(TStatMatrixMinimosCuadrados, ASingularDesignGivesMissingValues) {
  // The third column is twice the second.
  const auto x = Matriz<TStatMatrix>({{1, 1, 2}, {1, 2, 4}, {1, 3, 6}});
  const TvectorReal y3 = Vector({1, 2, 4});
  // The target starts with length 1, so the checks below also show that failure resizes it to one
  // missing code per coefficient.
  TvectorReal b = Vector({7});
  EXPECT_FALSE(x.solve(y3, b));
  EXPECT_EQ(ValoresDe(b), (std::vector<double>{NA, NA, NA}));
  EXPECT_FALSE(x.solve(y3, Vector({1, 1, 1}), b));
  EXPECT_EQ(ValoresDe(b), (std::vector<double>{NA, NA, NA}));
  TvectorReal z;
  EXPECT_FALSE(x.proyeccion(y3, z));
  EXPECT_EQ(ValoresDe(z), (std::vector<double>{NA, NA, NA}));
  EXPECT_FALSE(x.proyeccionresidual(y3, z));
  EXPECT_EQ(ValoresDe(z), (std::vector<double>{NA, NA, NA}));
  TStatMatrix h;
  EXPECT_FALSE(x.HAT(h));
  EXPECT_EQ(FilasDe(h), (FilasDeMatriz(3, std::vector<double>(3, NA))));
}

// Two responses cannot match five rows. The product X'y is rejected with one message, and b keeps
// its 7 because nothing has been solved.
TEST(TStatMatrixMinimosCuadrados, AResponseOfTheWrongLengthLeavesTheTarget) {
  prueba::UiDePrueba ui;
  TvectorReal b = Vector({7});
  EXPECT_FALSE(X().solve(Vector({1, 2}), b));
  EXPECT_EQ(ValoresDe(b), (std::vector<double>{7}));
  EXPECT_EQ(
      ui.ui.Textos(),
      (std::vector<std::string>{"Matriz A transpuesta y vector x no conforman para (t(A)x)"}));
}

TEST(TStatMatrixFormas, QuadraticAndBilinearForms) {
  prueba::UiDePrueba ui;
  const auto a = Matriz<TStatMatrix>({{4, 1, 2}, {1, 3, 0.5}, {2, 0.5, 5}});
  // Ax is (3, -4.75, 3.5), and x'(Ax) = 3 + 9.5 + 1.75 = 14.25.
  EXPECT_EQ(a.formacuadratica(Vector({1, -2, 0.5})), 14.25);  // t(x) %*% A %*% x
  EXPECT_EQ(a.formacuadratica(Vector({1, 2})), NA);
  // The vector matches the single row, but a quadratic form also needs a square matrix, so this
  // counts as not conforming.
  EXPECT_EQ(Matriz<TStatMatrix>({{1, 2}}).formacuadratica(Vector({1})), NA);

  const auto b = Matriz<TStatMatrix>({{1, 2, 5}, {3, 4, 6}});
  // t(c(1,2)) %*% matrix(c(1,3,2,4,5,6),2) %*% c(1,0,-1)
  EXPECT_EQ(b.formBilineal(Vector({1, 2}), Vector({1, 0, -1})), -10);
  EXPECT_EQ(b.formBilineal(Vector({1, 2, 3}), Vector({1, 0, -1})), NA);
  // The three messages come from the short vector, the matrix that is not square and the overlong
  // left vector.
  EXPECT_EQ(ui.ui.Textos(),
            (std::vector<std::string>(3, "La matriz A y el vector x no conforman para t(x)Ax")));
  EXPECT_EQ(b.formBilineal(Vector({NA, 2}), Vector({1, 0, -1})), NA);
  const auto conFaltante = Matriz<TStatMatrix>({{0.5}});
  // x'A of the missing code times 0.5 reads as a valid number; the form is still missing.
  EXPECT_EQ(conFaltante.formBilineal(Vector({NA}), Vector({1})), NA);
  // The missing cell would be multiplied by 0, yet it still makes the whole form missing.
  EXPECT_EQ(Matriz<TStatMatrix>({{1, NA}}).formBilineal(Vector({1}), Vector({1, 0})), NA);
}

TEST(TStatMatrixFormas, GeneralisedDistance) {
  prueba::UiDePrueba ui;
  const TvectorReal x = Vector({1, NA, 3});
  const TvectorReal y3 = Vector({0, 5, 1});
  // A null matrix means the plain squared distance. The pair with a missing value adds 0, leaving
  // 1² + 2² = 5.
  EXPECT_EQ(DistanciaGeneralizada(x, y3, nullptr), 5);
  // d = (1, 0, 2): d' M d.
  const auto m = Matriz({{2, 0, 1}, {0, 1, 0}, {1, 0, 3}});
  EXPECT_EQ(DistanciaGeneralizada(x, y3, &m), 2 + 4 + 12);
  // The shorter vector sets the length.
  EXPECT_EQ(DistanciaGeneralizada(Vector({4, 1}), y3, nullptr), 16 + 16);
  const auto pequena = Matriz({{1, 0}, {0, 1}});
  // Three differences do not fit a 2 by 2 matrix, so the result is missing and the matrix product
  // reports it.
  EXPECT_EQ(DistanciaGeneralizada(x, y3, &pequena), NA);
  EXPECT_EQ(ui.ui.Textos(),
            (std::vector<std::string>{"Matriz A por vector x no conforman para (Ax)"}));
}

}  // namespace stat_matrix_least_squares_test
}  // namespace corvana

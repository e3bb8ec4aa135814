/*
 * Decomposes small matrices with TStatMatrix::Eigen and checks the eigenvalues left in FW and the
 * unit eigenvectors left in FU. FW holds the values in ascending order, while FU has columns for
 * the k largest only. The sign of an eigenvector is arbitrary, so vectors are judged by length, by
 * the absolute cosine with a reference, or by the residual against a separate copy of the input.
 * Each test that calls Eigen fixes the random seed first, so that its run repeats. Balancing, the
 * QR iteration and the score of the vector search are also tested on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/numeric/eigenvector_search.h"
#include "core/numeric/stat_matrix.h"
#include "core/platform/platform_random.h"
#include "tests/core/numeric/matrix_test_support.h"
#include "tests/core/numeric/real_vector_test_support.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace eigen_decomposition_test {

using prueba::FilasDeMatriz;
using prueba::FilasDe;
using prueba::Matriz;
using prueba::ValoresDe;
using prueba::Vector;

// |A v - lambda v| for column j of FU, with lambda FW value n - k + j.
double Residuo(const Tmatriz& a, const TStatMatrix& e, int j) {
  const int n = a.GetRows();
  const int k = e.FU.GetColumns();
  // FU's last column goes with FW's last value: for n = 4 and k = 1, column 1 belongs to value 4 -
  // 1 + 1 = 4.
  const double lambda = e.FW.Getvalue(n - k + j);
  // The terms of r nearly cancel for a good vector, so they are summed in long double to add
  // little rounding of their own.
  long double s = 0;
  for (int i = 1; i <= n; ++i) {
    long double r = -lambda * e.FU.Getvalue(i, j);
    for (int l = 1; l <= n; ++l) r += a.Getvalue(i, l) * e.FU.Getvalue(l, j);
    s += r * r;
  }
  return static_cast<double>(std::sqrt(s));
}

double Norma(const Tmatriz& u, int j) {
  double s = 0;
  for (int i = 1; i <= u.GetRows(); ++i) s += u.Getvalue(i, j) * u.Getvalue(i, j);
  return std::sqrt(s);
}

// |cos| of the angle between column j of u and v.
double Coseno(const Tmatriz& u, int j, const std::vector<double>& v) {
  double s = 0;
  // The matrix counts from 1 and v from 0. Only u's length is divided out below, so v has to be a
  // unit vector.
  for (int i = 1; i <= u.GetRows(); ++i) s += u.Getvalue(i, j) * v[static_cast<std::size_t>(i - 1)];
  return std::fabs(s) / Norma(u, j);
}

TEST(TStatMatrixEigen, SymmetricMatrixAgreesWithR) {
  PlatformRandom::FijarSemilla(12345);
  const auto a = Matriz<TStatMatrix>({{4, 1, 2}, {1, 3, 0.5}, {2, 0.5, 5}});
  TStatMatrix e;
  a.CopiarEn(e);
  e.Eigen(3);
  // e <- eigen(matrix(c(4,1,2, 1,3,0.5, 2,0.5,5),3)); rev(e$values); e$vectors[, 3:1]
  const std::vector<double> valores = {2.0965216172967183, 3.0722239520050731, 6.8312544306982055};
  const std::vector<std::vector<double>> vectores = {
      {0.71674306628934181, -0.57487262482462431, -0.39471615390480097},
      {-0.32576727330278121, -0.77650188137195308, 0.53937047738144539},
      {-0.61656715820016161, -0.25800444463819505, -0.74382702691950708}};
  // These stop the test on a wrong size, before the loop reads past the end.
  ASSERT_EQ(e.FW.Count(), 3);
  ASSERT_EQ(e.FU.GetRows(), 3);
  ASSERT_EQ(e.FU.GetColumns(), 3);
  for (int j = 1; j <= 3; ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(e.FW.Getvalue(j), valores[j - 1], 1e-13);
    EXPECT_NEAR(Norma(e.FU, j), 1, 1e-15);
    // A cosine is a blunt measure: 1 - 1e-13 still admits an angle of about 4.5e-7. The residual
    // below is the sharper check.
    EXPECT_NEAR(Coseno(e.FU, j, vectores[j - 1]), 1, 1e-13);
    EXPECT_LT(Residuo(a, e, j), 1e-12);
  }
  EXPECT_TRUE(e.GetEigenCalculado());
}

TEST(TStatMatrixEigen, VectorsOfTheLargestValuesOnly) {
  PlatformRandom::FijarSemilla(3);
  // B <- matrix(c(4,1,0.5,2, 3,2,1,0, 0.5,1,5,1, 1,0,2,3),4): not symmetric, with a complex
  // pair whose real part 3.314... appears twice.
  const auto b = Matriz<TStatMatrix>({{4, 3, 0.5, 1}, {1, 2, 1, 0}, {0.5, 1, 5, 2}, {2, 0, 1, 3}});
  TStatMatrix e;
  b.CopiarEn(e);
  // Asks for one vector, yet the four eigenvalues are all expected in FW.
  e.Eigen(1);
  const std::vector<double> valores = {0.4101644467086642, 3.3143998439379856, 3.3143998439379856,
                                       6.9610358654153721};
  for (int j = 1; j <= 4; ++j) EXPECT_NEAR(e.FW.Getvalue(j), valores[j - 1], 1e-13);
  ASSERT_EQ(e.FU.GetColumns(), 1);
  EXPECT_NEAR(Coseno(e.FU, 1,
                     {-0.51235752069794682, -0.24416218004292234, -0.69893981147299544,
                      -0.43515254883665155}),
              1, 1e-13);
  EXPECT_LT(Residuo(b, e, 1), 1e-12);
}

TEST(TStatMatrixEigen, ComplexPairsGiveTheirRealParts) {
  PlatformRandom::FijarSemilla(5);
  // eigen(matrix(c(1,2,0.5, -2,1,1, 0.3,0,2),3))$values: 0.927 +- 2.003i and 2.145.
  const auto a = Matriz<TStatMatrix>({{1, -2, 0.3}, {2, 1, 0}, {0.5, 1, 2}});
  TStatMatrix e;
  a.CopiarEn(e);
  // The two columns belong to values 2 and 3, so column 1 comes from the complex pair and column 2
  // from the real eigenvalue.
  e.Eigen(2);
  EXPECT_NEAR(e.FW.Getvalue(1), 0.9273497057693314, 1e-13);
  EXPECT_NEAR(e.FW.Getvalue(2), 0.9273497057693314, 1e-13);
  EXPECT_NEAR(e.FW.Getvalue(3), 2.1453005884613359, 1e-13);
  EXPECT_LT(Residuo(a, e, 2), 1e-12) << "the real eigenvalue has a true eigenvector";
  // A real part alone has no eigenvector here, so only the length can be checked and no residual
  // is taken.
  EXPECT_NEAR(Norma(e.FU, 1), 1, 1e-15) << "the real part's search still gives a unit vector";
}

TEST(TStatMatrixEigen, TenByTenVectorsAreEigenvectors) {
  // Without the shift in the inverse iteration and with every refinement taken, these
  // vectors came out with residuals near 1.
  PlatformRandom::FijarSemilla(777);
  const int n = 10;
  TStatMatrix a;
  a.dim(n, n);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= i; ++j) {
      // Adding i on the diagonal sets the eigenvalues apart. Writing x to both halves keeps the
      // matrix symmetric, so they are all real.
      const double x = PlatformRandom::Uniforme() + (i == j ? i : 0);
      a.Setvalue(i, j, x);
      a.Setvalue(j, i, x);
    }
  }
  TStatMatrix e;
  a.CopiarEn(e);
  e.Eigen(n);
  double traza = 0;
  for (int j = 1; j <= n; ++j) {
    SCOPED_TRACE(j);
    if (j > 1) {
      EXPECT_LE(e.FW.Getvalue(j - 1), e.FW.Getvalue(j));
    }
    traza += e.FW.Getvalue(j);
    EXPECT_NEAR(Norma(e.FU, j), 1, 1e-14);
    EXPECT_LT(Residuo(a, e, j), 1e-12);
  }
  // The eigenvalues sum to the trace, which checks them together without reference values.
  EXPECT_NEAR(traza, a.Traza(), 1e-12);
}

TEST(TStatMatrixEigen, TheSVDAccessorsRecomputeAfterEigen) {
  PlatformRandom::FijarSemilla(1);
  auto a = Matriz<TStatMatrix>({{2, 1}, {1, 2}});
  a.svd();
  // Both decompositions use FW, so running Eigen after svd has to withdraw the SVD flag.
  a.Eigen(2);
  EXPECT_TRUE(a.GetEigenCalculado());
  EXPECT_FALSE(a.GetSVDCalculada());
  EXPECT_NEAR(a.FW.Getvalue(1), 1, 1e-15);
  EXPECT_NEAR(a.FW.Getvalue(2), 3, 1e-15);
  // The singular values, descending, replace the ascending eigenvalues.
  const std::vector<double> w = ValoresDe(a.GetAutovalores());
  // For this symmetric positive definite matrix the singular values equal the eigenvalues, so only
  // the order tells the two results apart: 1, 3 becomes 3, 1.
  EXPECT_NEAR(w[0], 3, 1e-15);
  EXPECT_NEAR(w[1], 1, 1e-15);
  EXPECT_TRUE(a.GetEigenCalculado()) << "the decomposition itself does not drop it";
}

TEST(TStatMatrixEigen, AMultipleOfTheIdentity) {
  PlatformRandom::FijarSemilla(9);
  auto a = Matriz<TStatMatrix>({{2, 0}, {0, 2}});
  a.Eigen(2);
  EXPECT_EQ(ValoresDe(a.FW), (std::vector<double>{2, 2}));
  // Any direction is an eigenvector of 2I, so there is no reference to compare with, only the unit
  // length.
  for (int j = 1; j <= 2; ++j) EXPECT_NEAR(Norma(a.FU, j), 1, 1e-15);
}

TEST(TStatMatrixEigen, BalanceScalesByPowersOfTwo) {
  auto a = Matriz<TStatMatrix>({{1, 1024}, {1.0 / 1024, 1}});
  a.Balance();
  // Scaling divides 1024 and multiplies 1/1024 by the same 1024, which keeps the eigenvalues.
  // Powers of two change only the exponent, so the result is compared exactly.
  EXPECT_EQ(FilasDe(a), (FilasDeMatriz{{1, 1}, {1, 1}}));
}

TEST(TStatMatrixEigen, HQRStopsAfterThirtyIterations) {
  prueba::UiDePrueba ui;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Comparisons with NaN are false, so the iteration cannot settle and runs into its limit. The 0
  // in the corner gives the upper Hessenberg form that the QR iteration works on.
  auto h = Matriz<TStatMatrix>({{1, 2, 3}, {4, nan, 6}, {0, 7, 8}});
  TvectorReal wr;
  TvectorReal wi;
  h.HQR(wr, wi);
  EXPECT_EQ(ui.ui.Textos(), (std::vector<std::string>{"Demasiadas iteraciones"}));
  EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Error);
  // The output vectors have their full size even after the failure.
  EXPECT_EQ(wr.Count(), 3);
  EXPECT_EQ(wi.Count(), 3);
}

TEST(TMiBuscadordeAutovectores, ScoresThePlainSumOfSquares) {
  TMiBuscadordeAutovectores f;
  f.M.dim(2, 2);
  f.M.SetToIdentity(2);
  f.M.MultiplicarPorEscalar(2);
  // The candidate eigenvalue; Evaluar scores y by the squares of M y - lambda y, here with M = 2I.
  f.Parametros = Vector({1});
  // r = 2y - y = (1, 1): a constant residual, whose corrected sum of squares would be 0.
  EXPECT_EQ(f.Evaluar(Vector({1, 1})), 2);
  EXPECT_EQ(f.Evaluar(Vector({0, 0})), 0);
  f.Parametros = Vector({2});
  // With lambda = 2 the residual vanishes for any y, whatever its length or direction.
  EXPECT_EQ(f.Evaluar(Vector({3, -5})), 0);
}

}  // namespace eigen_decomposition_test
}  // namespace corvana

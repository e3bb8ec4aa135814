/*
 * Exercises in-place inversion, Moore-Penrose inversion, sweeping and the inverse of X'X on small
 * matrices whose answers are known. Matrices are built from literal rows, changed by the operation
 * under test, and read back as rows for comparison, with a tolerance for rounded results and exact
 * equality where content must survive or missing codes must appear. Several operations return a
 * success flag, and what a failure leaves behind differs: Invertir and Sweep keep the old values,
 * while GInvertir and InvXprimaX fill the result with the missing code. The rank is queried after
 * the inversion, so the tests also fix what the matrix remembers about itself.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/numeric/stat_matrix.h"
#include "tests/core/numeric/matrix_test_support.h"
#include "tests/core/numeric/real_vector_test_support.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace stat_matrix_inverse_test {

using prueba::EsperarFilasCerca;
using prueba::FilasDeMatriz;
using prueba::FilasDe;
using prueba::Matriz;
using prueba::NA;

// The determinant is 4·6 - 7·2 = 10, so the inverse is {6, -7; -2, 4} / 10. The SVD flag is read
// both before and after GetRango, because asking for the rank must not trigger a decomposition
// here.
TEST(TStatMatrixInvertir, InvertsAndRecordsTheRank) {
  auto a = Matriz<TStatMatrix>({{4, 7}, {2, 6}});
  ASSERT_TRUE(a.Invertir());
  // solve(matrix(c(4,2,7,6),2))
  EsperarFilasCerca(FilasDe(a), {{0.6, -0.7}, {-0.2, 0.4}}, 1e-15);
  EXPECT_TRUE(a.GetInversaCalculada());
  EXPECT_FALSE(a.GetSVDCalculada());
  EXPECT_EQ(a.GetRango(), 2);
  EXPECT_FALSE(a.GetSVDCalculada()) << "the rank comes from the pivots";
}

// The copy is taken before the move, since the source's content must not be relied on afterwards.
// Both objects then go through the same checks, so the inverse flag and the rank have to travel
// along with the values.
TEST(TStatMatrixInvertir, AMovedInverseKeepsWhatItKnowsAsACopyDoes) {
  auto a = Matriz<TStatMatrix>({{4, 7}, {2, 6}});
  ASSERT_TRUE(a.Invertir());
  TStatMatrix copia = a;
  TStatMatrix movida = std::move(a);
  for (TStatMatrix* m : {&copia, &movida}) {
    EsperarFilasCerca(FilasDe(*m), {{0.6, -0.7}, {-0.2, 0.4}}, 1e-15);
    EXPECT_TRUE(m->GetInversaCalculada());
    EXPECT_EQ(m->GetRango(), 2);
  }
}

TEST(TStatMatrixInvertir, PivotsRowsAndAgreesWithR) {
  // A zero leading pivot forces a row exchange.
  auto a = Matriz<TStatMatrix>({{0, 2, 1}, {1, 1, 0}, {3, 0, 1}});
  ASSERT_TRUE(a.Invertir());
  // solve(matrix(c(0,1,3, 2,1,0, 1,0,1),3))
  EsperarFilasCerca(FilasDe(a), {{-0.2, 0.4, 0.2}, {0.2, 0.6, -0.2}, {0.6, -1.2, 0.4}}, 1e-15);
  // And back again.
  ASSERT_TRUE(a.Invertir());
  // The second inversion works on rounded values, which is why its tolerance is ten times wider
  // than the first one's.
  EsperarFilasCerca(FilasDe(a), {{0, 2, 1}, {1, 1, 0}, {3, 0, 1}}, 1e-14);
}

// Covers proportional rows, one zero row and an all-zero matrix. Comparison is exact, so a failed
// factoring must not leave partly reduced values in the matrix.
TEST(TStatMatrixInvertir, SingularMatricesKeepTheirContent) {
  const FilasDeMatriz casos[] = {{{1, 2}, {2, 4}}, {{1, 2}, {0, 0}}, {{0, 0}, {0, 0}}};
  for (const FilasDeMatriz& filas : casos) {
    TStatMatrix a;
    a.dim(2, 2);
    for (int i = 1; i <= 2; ++i) {
      for (int j = 1; j <= 2; ++j) a.Setvalue(i, j, filas[i - 1][j - 1]);
    }
    // The case number is set as well, to show that failure keeps what is attached to a cell and
    // not just its value.
    a.SetCaso(1, 1, 42);
    EXPECT_FALSE(a.Invertir());
    EXPECT_EQ(FilasDe(a), filas);
    EXPECT_EQ(a.GetCaso(1, 1), 42);
  }
  auto singular = Matriz<TStatMatrix>({{1, 2}, {2, 4}});
  EXPECT_FALSE(singular.Invertir());
  // Row 2 is twice row 1, so one independent row remains and the rank is still available after the
  // failed inversion.
  EXPECT_EQ(singular.GetRango(), 1);
  // A row of zeros stops the factoring at once; the rank then comes from the decomposition.
  auto conCeros = Matriz<TStatMatrix>({{1, 2}, {0, 0}});
  EXPECT_FALSE(conCeros.Invertir());
  EXPECT_EQ(conCeros.GetRango(), 1);
  // A matrix that is not square is refused in the same way: false is returned and the 2 by 3
  // content stays.
  auto rectangular = Matriz<TStatMatrix>({{1, 2, 3}, {4, 5, 6}});
  EXPECT_FALSE(rectangular.Invertir());
  EXPECT_EQ(FilasDe(rectangular), (FilasDeMatriz{{1, 2, 3}, {4, 5, 6}}));
}

TEST(TStatMatrixGInvertir, MoorePenroseInverses) {
  // The result takes the transposed shape, 1 by 2 becoming 2 by 1. For a single row it is the row
  // over its squared length, here 1 / (1 + 1) = 0.5.
  auto fila = Matriz<TStatMatrix>({{1, 1}});
  ASSERT_TRUE(fila.GInvertir());
  EsperarFilasCerca(FilasDe(fila), {{0.5}, {0.5}}, 1e-15);

  // For a matrix of rank 1 the pseudoinverse is the transpose over the sum of squares: 1 + 4 + 4 +
  // 16 = 25.
  auto singular = Matriz<TStatMatrix>({{1, 2}, {2, 4}});
  ASSERT_TRUE(singular.GInvertir());
  EsperarFilasCerca(FilasDe(singular), {{1.0 / 25, 2.0 / 25}, {2.0 / 25, 4.0 / 25}}, 1e-15);
  EXPECT_EQ(singular.GetRango(), 1);
  EXPECT_FALSE(singular.GetSVDCalculada());

  // s <- svd(T <- matrix(c(1,4,2,5,3,6.5),2)); s$v %*% diag(1/s$d) %*% t(s$u)
  auto ancha = Matriz<TStatMatrix>({{1, 2, 3}, {4, 5, 6.5}});
  ASSERT_TRUE(ancha.GInvertir());
  EsperarFilasCerca(FilasDe(ancha),
                    {{-1.173410404624276371, 0.520231213872831777},
                     {-0.023121387283236886, 0.069364161849710934},
                     {0.739884393063583223, -0.219653179190751086}},
                    1e-14);
}

// Failure here still reshapes the target: the 2 by 3 input ends as 3 by 2, filled with the missing
// code, and reports rank 0.
TEST(TStatMatrixGInvertir, AZeroMatrixBecomesMissingValues) {
  auto cero = Matriz<TStatMatrix>({{0, 0, 0}, {0, 0, 0}});
  EXPECT_FALSE(cero.GInvertir());
  EXPECT_EQ(FilasDe(cero), (FilasDeMatriz{{NA, NA}, {NA, NA}, {NA, NA}}));
  EXPECT_EQ(cero.GetRango(), 0);
}

// Pivot 2 becomes 1/2, its row is divided by 2, its column is divided by 2 with the sign changed,
// and the other cell becomes 3 - 1·1/2 = 2.5. Sweeping the same pivot again undoes this exactly.
TEST(TStatMatrixSweep, SweepsAndRestores) {
  auto a = Matriz<TStatMatrix>({{2, 1}, {1, 3}});
  ASSERT_TRUE(a.Sweep(1));
  EXPECT_EQ(FilasDe(a), (FilasDeMatriz{{0.5, 0.5}, {-0.5, 2.5}}));
  ASSERT_TRUE(a.Sweep(1));
  EXPECT_EQ(FilasDe(a), (FilasDeMatriz{{2, 1}, {1, 3}}));
}

TEST(TStatMatrixSweep, SweepingEveryPivotInverts) {
  // solve(matrix(c(4,1,2, 1,3,0.5, 2,0.5,5),3))
  auto a = Matriz<TStatMatrix>({{4, 1, 2}, {1, 3, 0.5}, {2, 0.5, 5}});
  for (int k = 1; k <= 3; ++k) ASSERT_TRUE(a.Sweep(k));
  EsperarFilasCerca(FilasDe(a),
                    {{0.335227272727272707, -0.090909090909090912, -0.125},
                     {-0.090909090909090912, 0.363636363636363646, 0},
                     {-0.125, 0, 0.25}},
                    1e-15);
}

// A pivot of 1e-13 is refused before anything is written, and so is index 3, which lies outside
// the 2 by 2 matrix. Pivot 2 holds 3 and is accepted.
TEST(TStatMatrixSweep, ASmallPivotChangesNothing) {
  auto a = Matriz<TStatMatrix>({{1e-13, 1}, {1, 3}});
  a.SetCaso(2, 2, 7);
  EXPECT_FALSE(a.Sweep(1));
  EXPECT_EQ(FilasDe(a), (FilasDeMatriz{{1e-13, 1}, {1, 3}}));
  EXPECT_FALSE(a.Sweep(3));
  ASSERT_TRUE(a.Sweep(2));
  EXPECT_EQ(a.GetCaso(2, 2), 7) << "a sweep rewrites values in place";
}

TEST(TStatMatrixSweep, XprimaXThenSweepThenCopiarEnKeepsBothSigns) {
  // The cross product is flagged symmetric; the swept matrix is not, so a copy must not
  // mirror one triangle over the other.
  TStatMatrix s;
  // X'X is {10, 14; 14, 21}. After sweeping pivot 1, cell (1,2) is 14/10 = 1.4 and cell (2,1) is
  // -1.4, so the two triangles differ in sign.
  Matriz({{1, 2}, {3, 4}, {0, 1}}).XprimaX(s);
  ASSERT_TRUE(s.Sweep(1));
  TStatMatrix copia;
  s.CopiarEn(copia);
  EXPECT_EQ(FilasDe(copia), FilasDe(s));
  EXPECT_GT(copia.Getvalue(1, 2), 0);
  EXPECT_LT(copia.Getvalue(2, 1), 0);
}

TEST(TStatMatrixInvXprimaX, SingularCrossProductGivesMissingValues) {
  TStatMatrix a;
  // solve(crossprod(matrix(c(1,2,3, 1,0,1),3)))
  ASSERT_TRUE(Matriz<TStatMatrix>({{1, 1}, {2, 0}, {3, 1}}).InvXprimaX(a));
  EsperarFilasCerca(
      FilasDe(a),
      {{0.16666666666666666, -0.33333333333333331}, {-0.33333333333333331, 1.16666666666666652}},
      1e-15);
  // The target still holds the previous inverse, so this also shows that failure overwrites it
  // instead of leaving a stale result.
  EXPECT_FALSE(Matriz<TStatMatrix>({{1, 2}, {2, 4}, {3, 6}}).InvXprimaX(a));
  EXPECT_EQ(FilasDe(a), (FilasDeMatriz{{NA, NA}, {NA, NA}}));
  // Positive weights cannot repair proportional columns, so the weighted overload must fail too.
  EXPECT_FALSE(
      Matriz<TStatMatrix>({{1, 2}, {2, 4}, {3, 6}}).InvXprimaX(a, prueba::Vector({1, 2, 3})));
}

}  // namespace stat_matrix_inverse_test
}  // namespace corvana

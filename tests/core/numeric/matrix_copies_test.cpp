/*
 * Checks how a Tmatriz is copied, transposed, stacked into a vector and combined with another, and
 * what its in-place arithmetic, totals and traces give. A test builds small matrices with Matriz,
 * runs an operation and reads the values back with FilasDe or ValoresDe; frequencies and labels do
 * not show there and are read through GetCol or the vector. Where XprimaX has set the symmetric
 * flag, the order of later writes and copies decides the result. NA is a number that takes part in
 * arithmetic, so expectations such as NA + 40 are exact values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/numeric/matrix.h"
#include "tests/core/numeric/matrix_test_support.h"
#include "tests/core/numeric/real_vector_test_support.h"

namespace corvana {
namespace matrix_copies_test {

using prueba::FilasDeMatriz;
using prueba::FilasDe;
using prueba::Matriz;
using prueba::NA;
using prueba::ValoresDe;

TEST(TmatrizCopias, CopiarEnCopiesColumnsWithFrequenciesAndLabels) {
  Tmatriz a = Matriz({{1, 2}, {3, 4}});
  a.GetCol(2).SetFreq(2, 7);
  a.GetCol(2).SetCaso(1, 42);
  // The target starts as 1 x 3, so the copy has to reshape it as well as fill it.
  Tmatriz b = Matriz({{9, 9, 9}});
  a.CopiarEn(b);
  EXPECT_EQ(FilasDe(b), FilasDe(a));
  EXPECT_EQ(b.GetCol(2).GetFreq(2), 7);
  EXPECT_EQ(b.GetCol(2).GetCaso(1), 42);
  Tmatriz c;
  c.CopiarDesde(a);
  EXPECT_EQ(FilasDe(c), FilasDe(a));
  // A copy that resized its target before reading would destroy the source here.
  a.CopiarEn(a);
  EXPECT_EQ(FilasDe(a), (FilasDeMatriz{{1, 2}, {3, 4}})) << "into itself";
}

TEST(TmatrizCopias, TransposeGivesValuesOnly) {
  Tmatriz a = Matriz({{1, 2, 3}, {4, 5, 6}});
  a.GetCol(1).SetFreq(1, 3);
  Tmatriz t;
  a.transpuesta(t);
  EXPECT_EQ(FilasDe(t), (FilasDeMatriz{{1, 4}, {2, 5}, {3, 6}}));
  EXPECT_EQ(FilasDe(a), (FilasDeMatriz{{1, 2, 3}, {4, 5, 6}})) << "transpuesta leaves the source";
  a.transponer();
  EXPECT_EQ(FilasDe(a), (FilasDeMatriz{{1, 4}, {2, 5}, {3, 6}}));
  // Value 1 is still first in column 1 and had frequency 3; reading 1 shows that frequencies are
  // not carried over.
  EXPECT_EQ(a.GetCol(1).GetFreq(1), 1);
}

// While the symmetric flag is set, copies read the lower triangle only. Content made
// asymmetric through a column (which keeps the flag) shows which triangle a copy read.
TEST(TmatrizCopias, ASymmetricMatrixMirrorsItsLowerTriangle) {
  Tmatriz a;
  // The cross-product is 1 + 9 = 10, 2 + 12 = 14 and 4 + 16 = 20.
  Matriz({{1, 2}, {3, 4}}).XprimaX(a);
  EXPECT_EQ(FilasDe(a), (FilasDeMatriz{{10, 14}, {14, 20}}));
  a.GetCol(2).Setvalue(1, 99);  // the upper element (1, 2)
  a.transponer();
  EXPECT_EQ(FilasDe(a), (FilasDeMatriz{{10, 99}, {14, 20}})) << "transponer does nothing";
  Tmatriz b;
  a.CopiarEn(b);
  EXPECT_EQ(FilasDe(b), (FilasDeMatriz{{10, 14}, {14, 20}}));
  Tmatriz c;
  c.CopiarDesde(a);
  EXPECT_EQ(FilasDe(c), (FilasDeMatriz{{10, 14}, {14, 20}}));
  Tmatriz d;
  a.transpuesta(d);
  EXPECT_EQ(FilasDe(d), (FilasDeMatriz{{10, 14}, {14, 20}}));
}

// A write that can break the symmetry clears the flag: a cross-product matrix changed in
// place (as a sweep changes it, with opposite signs in its row and column) copies whole.
TEST(TmatrizCopias, WritesAndReshapesClearTheSymmetricFlag) {
  Tmatriz a;
  Matriz({{1, 2}, {3, 4}}).XprimaX(a);
  // With the flag still set, the copy would take -0.7 from (2, 1) for both positions.
  a.Setvalue(1, 2, 0.7);
  a.Setvalue(2, 1, -0.7);
  Tmatriz b;
  a.CopiarEn(b);
  EXPECT_EQ(FilasDe(b), (FilasDeMatriz{{10, 0.7}, {-0.7, 20}})) << "both signs kept";
  a.transponer();
  EXPECT_EQ(FilasDe(a), (FilasDeMatriz{{10, -0.7}, {0.7, 20}}));

  Tmatriz c;
  Matriz({{1, 2}, {3, 4}}).XprimaX(c);
  // Were the flag still set, transponer would do nothing and leave 2 rows.
  c.dim(2, 3);
  c.transponer();
  EXPECT_EQ(c.GetRows(), 3) << "dim clears it";

  Tmatriz d;
  Matriz({{1, 2}, {3, 4}}).XprimaX(d);
  // The exchange gives {{14, 20}, {10, 14}}, which is no longer symmetric, so transponer must
  // really act.
  d.ExchangeRows(1, 2);
  d.transponer();
  EXPECT_EQ(FilasDe(d), (FilasDeMatriz{{14, 10}, {20, 14}}));
}

TEST(TmatrizCopias, VectStacksTheColumns) {
  Tmatriz a = Matriz({{1, 2}, {3, 4}});
  a.GetCol(2).SetFreq(1, 5);
  a.GetCol(2).SetCaso(2, 8);
  TvectorReal v;
  a.vect(v);
  EXPECT_EQ(ValoresDe(v), (std::vector<double>{1, 3, 2, 4}));
  // Element i of column j lands at (j - 1) * 2 + i, so (1, 2) is position 3 and (2, 2) is position
  // 4.
  EXPECT_EQ(v.GetFreq(3), 5);
  EXPECT_EQ(v.GetCaso(4), 8);
  EXPECT_EQ(v.NumeroDeObservaciones(), 8);
}

TEST(TmatrizCopias, ElementWiseResults) {
  const Tmatriz a = Matriz({{1, -2}, {NA, 4}});
  Tmatriz r;
  a.Diagonalizar(r);
  EXPECT_EQ(FilasDe(r), (FilasDeMatriz{{1, 0}, {0, 4}}));
  a.absM(r);
  EXPECT_EQ(FilasDe(r), (FilasDeMatriz{{1, 2}, {NA, 4}})) << "a missing element stays missing";
  a.MultiplicacionElementoPorElemento(Matriz({{3, 3}, {3, 0.5}}), r);
  EXPECT_EQ(FilasDe(r), (FilasDeMatriz{{3, -6}, {NA * 3, 2}})) << "no missing-value test";
  a.productopuntoapunto(Matriz({{2}}), r);
  EXPECT_EQ(r.Getvalue(1, 1), 2);
  EXPECT_EQ(r.Getvalue(2, 2), 4 * NA) << "a smaller operand reads missing";
  Tmatriz b = Matriz({{1, 2}, {3, 4}});
  b.Diagonalizar(b);
  EXPECT_EQ(FilasDe(b), (FilasDeMatriz{{1, 0}, {0, 4}})) << "into itself";
}

TEST(TmatrizCopias, KroneckerProduct) {
  Tmatriz i2;
  i2.SetToIdentity(2);
  Tmatriz k;
  i2.ProductoKroneker(Matriz({{1, 2}}), k);
  EXPECT_EQ(FilasDe(k), (FilasDeMatriz{{1, 2, 0, 0}, {0, 0, 1, 2}}));
  // kronecker(A, B)[5, 4] in R, A = matrix(c(1.5,-2.25,3.1,0.7,-4.2,5.5),3,byrow=TRUE),
  // B = matrix(c(0.3,1.1,-2,4.4,-0.6,0.25),2,byrow=TRUE)
  const Tmatriz a = Matriz({{1.5, -2.25}, {3.1, 0.7}, {-4.2, 5.5}});
  a.ProductoKroneker(Matriz({{0.3, 1.1, -2}, {4.4, -0.6, 0.25}}), k);
  EXPECT_EQ(k.GetRows(), 6);
  EXPECT_EQ(k.GetColumns(), 6);
  // Row 5 pairs row 3 of a with row 1 of the operand, and column 4 pairs column 2 with column 1:
  // 5.5 * 0.3 = 1.65.
  EXPECT_NEAR(k.Getvalue(5, 4), 1.6499999999999999, 1e-15);
}

TEST(TmatrizAritmetica, InPlaceOperationsKeepFrequencies) {
  Tmatriz a = Matriz({{1, 2}, {3, NA}});
  a.GetCol(1).SetFreq(2, 4);
  a.SumarMatriz(Matriz({{10, 20}, {30, 40}}));
  EXPECT_EQ(FilasDe(a), (FilasDeMatriz{{11, 22}, {33, NA + 40}}));
  EXPECT_EQ(a.GetCol(1).GetFreq(2), 4);
  a.RestarMatriz(Matriz({{1, 2}, {3, 0}}));
  a.SumarMatriz(0.5, Matriz({{2, 2}, {2, 0}}));
  EXPECT_EQ(a.Getvalue(1, 1), 11);
  EXPECT_EQ(a.Getvalue(2, 1), 31);
  // (2, 2) still counts as missing after the sums, so it is not doubled, while 21 becomes 42.
  a.MultiplicarPorEscalar(2);
  EXPECT_EQ(FilasDe(a), (FilasDeMatriz{{22, 42}, {62, NA + 40}})) << "missing elements stay";
}

TEST(TmatrizAritmetica, TotalAndTraces) {
  Tmatriz a = Matriz({{1, 2}, {3, 4}});
  a.GetCol(1).SetFreq(2, 2);
  EXPECT_EQ(a.total(), 1 + 6 + 2 + 4) << "weighted";
  EXPECT_EQ(Matriz({{NA, 1}}).total(), NA + 1) << "an empty column adds its missing code";
  EXPECT_EQ(a.Traza(), 5);
  EXPECT_EQ(Matriz({{1, 2}}).Traza(), NA);

  const Tmatriz y = Matriz({{5, 6}, {7, 8}});
  // 5 + 12 + 21 + 32 = 70: the frequency 2 on (2, 1) does not count, or 21 would enter twice.
  EXPECT_EQ(a.TrazaDelProductoMatrizTranspuestaPorArgumento(y), 70);
  EXPECT_EQ(a.TrazaDelProductoMatrizPorArgumentoTranspuesto(y), 70);
  const Tmatriz conPerdido = Matriz({{1, 2}, {3, NA}});
  // Column 1 gives 5 + 21 = 26 and column 2 as a whole gives NA. The other trace works pair by
  // pair and keeps 5 + 12 + 21 = 38.
  EXPECT_EQ(conPerdido.TrazaDelProductoMatrizTranspuestaPorArgumento(y), NA + 26)
      << "the column with a missing value adds a missing term";
  EXPECT_EQ(conPerdido.TrazaDelProductoMatrizPorArgumentoTranspuesto(y), 38)
      << "the pair with a missing value is skipped";
  EXPECT_EQ(Tmatriz().TrazaDelProductoMatrizPorArgumentoTranspuesto(y), 0);
}

}  // namespace matrix_copies_test
}  // namespace corvana

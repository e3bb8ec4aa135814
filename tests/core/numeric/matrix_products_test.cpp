/*
 * Checks the matrix and vector products of Tmatriz against values from R, then the rules behind
 * them: extended-precision sums, frequencies as weights, missing terms, a target that is also an
 * operand, and shapes that do not conform. The products write into an object the caller passes,
 * which EsperarCerca compares within a tolerance or the tests compare exactly when the numbers are
 * small integers. A refused product reports through the user interface, so tests that care about
 * messages hold a UiDePrueba, which records them, while the products run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/numeric/matrix.h"
#include "tests/core/numeric/matrix_test_support.h"
#include "tests/core/numeric/real_vector_test_support.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace matrix_products_test {

using prueba::FilasDeMatriz;
using prueba::FilasDe;
using prueba::Matriz;
using prueba::NA;
using prueba::ValoresDe;
using prueba::Vector;

// The operands of the R comparisons:
//   A <- matrix(c(1.5,-2.25,3.1,0.7,-4.2,5.5),3,byrow=TRUE)
//   B <- matrix(c(0.3,1.1,-2,4.4,-0.6,0.25),2,byrow=TRUE)
//   w <- c(1,2,0.5); y <- c(1,-2,3); x <- c(2,-1); M <- matrix(c(2,1,0,1,3,1,0,1,4),3)
const Tmatriz& A() {
  // Built on the first call and then shared as const, so one test cannot alter the operand another
  // one reads.
  static const Tmatriz a = Matriz({{1.5, -2.25}, {3.1, 0.7}, {-4.2, 5.5}});
  return a;
}
const Tmatriz& B() {
  static const Tmatriz b = Matriz({{0.3, 1.1, -2}, {4.4, -0.6, 0.25}});
  return b;
}
// Its three weights match the three rows of A, over which the weighted products sum.
const TvectorReal w = Vector({1, 2, 0.5});

// The size assertions keep the indexing below within calculado. A failed assertion leaves this
// helper but not the test that called it.
void EsperarCerca(const FilasDeMatriz& calculado, const FilasDeMatriz& deR) {
  ASSERT_EQ(calculado.size(), deR.size());
  for (std::size_t i = 0; i < deR.size(); ++i) {
    ASSERT_EQ(calculado[i].size(), deR[i].size());
    for (std::size_t j = 0; j < deR[i].size(); ++j)
      EXPECT_NEAR(calculado[i][j], deR[i][j], 1e-13) << i + 1 << "," << j + 1;
  }
}

// The vector is compared as a single row, so a failure is reported at position 1,j.
void EsperarCerca(const TvectorReal& calculado, const std::vector<double>& deR) {
  EsperarCerca(FilasDeMatriz{ValoresDe(calculado)}, FilasDeMatriz{deR});
}

TEST(TmatrizProductos, MatrixProductsAgreeWithR) {
  prueba::UiDePrueba ui;
  Tmatriz c;
  A().PosMultiplicarPor(B(), c);  // A %*% B
  EsperarCerca(FilasDe(c), {{-9.4500000000000011, 3.0, -3.5625},
                            {4.0099999999999998, 2.9900000000000007, -6.0250000000000004},
                            {22.9400000000000013, -7.9200000000000008, 9.7750000000000004}});
  A().PosMultiplicarTranspuestaPor(A(), c);  // crossprod(A)
  EsperarCerca(FilasDe(c), {{29.5, -24.305}, {-24.305, 35.802500000000002}});
  A().XprimaX(c);
  EsperarCerca(FilasDe(c), {{29.5, -24.305}, {-24.305, 35.802500000000002}});
  // Element (1, 1) is 1 * 2.25 + 2 * 9.61 + 0.5 * 17.64 = 30.29, against 29.5 without weights.
  A().XprimaX(c, &w);  // t(A) %*% diag(w) %*% A
  EsperarCerca(FilasDe(c),
               {{30.290000000000003, -10.585000000000001}, {-10.585000000000001, 21.1675}});
  A().PosMultiplicarPorTranspuesta(A(), c);  // tcrossprod(A)
  EsperarCerca(FilasDe(c), {{7.3125, 3.0750000000000002, -18.6750000000000007},
                            {3.0750000000000002, 10.1000000000000014, -9.1700000000000017},
                            {-18.6750000000000007, -9.1700000000000017, 47.8900000000000006}});
  Tmatriz bt;
  // The method transposes its own matrix but not its operand, so t(B), which is 3 x 2, has to be
  // formed first to match the rows of A.
  B().transpuesta(bt);
  A().PosMultiplicarTranspuestaPor(bt, w, c);  // t(A) %*% diag(w) %*% t(B)
  EsperarCerca(FilasDe(c), {{11.4700000000000024, 2.3550000000000009},
                            {-4.6349999999999998, -10.0525000000000002}});
  Tmatriz m = Matriz({{2, 1, 0}, {1, 3, 1}, {0, 1, 4}});
  // The target comes first here and the middle matrix second, unlike the PosMultiplicar methods,
  // which take the target last.
  A().XprimaMX(c, m);  // t(A) %*% M %*% A
  EsperarCerca(FilasDe(c), {{87.150000000000006, -84.455000000000013},
                            {-84.454999999999998, 137.144999999999982}});
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST(TmatrizProductos, VectorProductsAgreeWithR) {
  TvectorReal r;
  A().PosMultiplicarPorVector(Vector({2, -1}), r);  // drop(A %*% x)
  EsperarCerca(r, {5.25, 5.5, -13.9});
  A().PosMultiplicarPor(Vector({2, -1}), r);
  EsperarCerca(r, {5.25, 5.5, -13.9});
  A().PreMultiplicarPorVector(Vector({1, -2, 3}), r);  // drop(y %*% A)
  EsperarCerca(r, {-17.300000000000001, 12.85});
  // t(A) y holds the same numbers as y A, so both methods share one expectation.
  A().PosMultiplicarTranspuestaPor(Vector({1, -2, 3}), r);
  EsperarCerca(r, {-17.300000000000001, 12.85});
  A().PosMultiplicarTranspuestaPor(Vector({1, -2, 3}), w, r);  // drop(t(A) %*% (w*y))
  EsperarCerca(r, {-17.2000000000000028, 3.2000000000000002});
}

TEST(TmatrizProductos, SumsRunInExtendedPrecision) {
  // options(matprod="internal"); matrix(c(1e16,1,-1e16),1) %*% c(1,1,1) gives 1 in R (its
  // long double sums); a sum in double precision gives 0.
  TvectorReal r;
  // Doubles near 1e16 are 2 apart, so 1e16 + 1 rounds back to 1e16 and the 1 is lost. The test
  // therefore needs a long double wider than double.
  Matriz({{1e16, 1, -1e16}}).PosMultiplicarPorVector(Vector({1, 1, 1}), r);
  EXPECT_EQ(ValoresDe(r), (std::vector<double>{1}));
  Tmatriz c;
  Matriz({{1e16, 1, -1e16}}).PosMultiplicarPor(Matriz({{1}, {1}, {1}}), c);
  EXPECT_EQ(c.Getvalue(1, 1), 1);
}

TEST(TmatrizProductos, FrequenciesWeighTheTermsOfThisMatrix) {
  Tmatriz a = Matriz({{1, 2}, {3, 4}});
  a.GetCol(1).SetFreq(1, 3);
  TvectorReal r;
  a.PosMultiplicarPorVector(Vector({1, 1}), r);
  // Row 1 gives 3 * 1 + 2 = 5 and row 2 gives 3 + 4 = 7; only the first term of row 1 is weighted.
  EXPECT_EQ(ValoresDe(r), (std::vector<double>{5, 7})) << "A x counts (1, 1) three times";
  a.PreMultiplicarPorVector(Vector({1, 1}), r);
  EXPECT_EQ(ValoresDe(r), (std::vector<double>{4, 6})) << "x'A does not";
  a.PosMultiplicarTranspuestaPor(Vector({1, 1}), r);
  EXPECT_EQ(ValoresDe(r), (std::vector<double>{4, 6})) << "nor A'x";
  Tmatriz c;
  a.PosMultiplicarPor(Matriz({{1}, {1}}), c);
  EXPECT_EQ(FilasDe(c), (FilasDeMatriz{{5}, {7}}));
  // The matrix form of A'B does weigh, 3 * 1 + 3 = 6 in the first element, where the vector form
  // above gave 4.
  a.PosMultiplicarTranspuestaPor(Matriz({{1}, {1}}), c);
  EXPECT_EQ(FilasDe(c), (FilasDeMatriz{{6}, {6}}));
  a.PosMultiplicarPorTranspuesta(Matriz({{1, 1}}), c);
  EXPECT_EQ(FilasDe(c), (FilasDeMatriz{{5}, {7}}));
  Matriz({{1, 1}, {1, 1}}).PosMultiplicarPor(a, c);
  EXPECT_EQ(FilasDe(c), (FilasDeMatriz{{4, 6}, {4, 6}})) << "the operand's frequencies do not";

  // X'X: term k of a(i, j), i <= j, carries the frequency of X(k, j).
  Tmatriz x = Matriz({{1, 2}, {3, 4}});
  x.GetCol(2).SetFreq(1, 2);
  x.XprimaX(c);
  // The frequency 2 on X(1, 2) gives 2 * 2 + 12 = 16 for (1, 2) and 2 * 4 + 16 = 24 for (2, 2).
  // Element (1, 1) uses the frequencies of column 1 and stays 10.
  EXPECT_EQ(FilasDe(c), (FilasDeMatriz{{10, 16}, {16, 24}}));
}

TEST(TmatrizProductos, TheTransposedProductSkipsTermsWithMissingValues) {
  Tmatriz c;
  // A term is dropped when either factor is missing: 2 + 3 = 5 for the first row, and just 3 * 1 =
  // 3 for the second.
  Matriz({{1, NA, 3}}).PosMultiplicarPorTranspuesta(Matriz({{2, 5, 1}, {NA, 1, 1}}), c);
  EXPECT_EQ(FilasDe(c), (FilasDeMatriz{{5, 3}}));
}

TEST(TmatrizProductos, TheTargetMayBeAnOperand) {
  Tmatriz a = Matriz({{1, 2}, {3, 4}});
  // Writing straight into the target would overwrite elements that later sums still have to read.
  a.PosMultiplicarPor(Matriz({{0, 1}, {1, 0}}), a);
  EXPECT_EQ(FilasDe(a), (FilasDeMatriz{{2, 1}, {4, 3}}));
  Tmatriz b = Matriz({{1, 2}, {3, 4}});
  b.PosMultiplicarPor(b, b);
  EXPECT_EQ(FilasDe(b), (FilasDeMatriz{{7, 10}, {15, 22}}));
  b.XprimaX(b);
  EXPECT_EQ(b.Getvalue(1, 2), 7 * 10 + 15 * 22);
  TvectorReal x = Vector({1, 1});
  Matriz({{1, 2}, {3, 4}}).PosMultiplicarPorVector(x, x);
  EXPECT_EQ(ValoresDe(x), (std::vector<double>{3, 7}));
}

// One refused product: a label for the trace, the call, and the exact text it must show. The call
// receives both a matrix and a vector target and uses the one its product needs.
struct CasoNoConforme {
  const char* operacion;
  std::function<void(const Tmatriz&, Tmatriz&, TvectorReal&)> producto;
  const char* mensaje;
};

TEST(TmatrizProductos, NonConformableProductsShowTheirMessageAndLeaveTheTarget) {
  // Being 2 x 3, this matrix needs length 3 on its right and length 2 on its left, so x2 fails in
  // Ax and x3 fails in xA and A'x.
  const Tmatriz a23 = Matriz({{1, 2, 3}, {4, 5, 6}});
  const Tmatriz b22 = Matriz({{1, 2}, {3, 4}});
  const TvectorReal x2 = Vector({1, 2});
  const TvectorReal x3 = Vector({1, 2, 3});
  const std::vector<CasoNoConforme> casos{
      {"AB", [&](const Tmatriz& a, Tmatriz& c, TvectorReal&) { a.PosMultiplicarPor(b22, c); },
       "Las matrices A y B no conforman para AB"},
      {"Ax", [&](const Tmatriz& a, Tmatriz&, TvectorReal& y) { a.PosMultiplicarPor(x2, y); },
       "Matriz A por vector x no conforman para (Ax)"},
      {"Ax (vector)",
       [&](const Tmatriz& a, Tmatriz&, TvectorReal& y) { a.PosMultiplicarPorVector(x2, y); },
       "Matriz A por vector x no conforman para (Ax)"},
      {"xA", [&](const Tmatriz& a, Tmatriz&, TvectorReal& y) { a.PreMultiplicarPorVector(x3, y); },
       "Vector x y matriz A no conforman para (xA)"},
      {"A'x",
       [&](const Tmatriz& a, Tmatriz&, TvectorReal& y) { a.PosMultiplicarTranspuestaPor(x3, y); },
       "Matriz A transpuesta y vector x no conforman para (t(A)x)"},
      {"A'B",
       [&](const Tmatriz& a, Tmatriz& c, TvectorReal&) {
         a.PosMultiplicarTranspuestaPor(Matriz({{1}}), c);
       },
       "Matrices A y B no conforman para  A*t(B)"},
      {"AB'",
       [&](const Tmatriz& a, Tmatriz& c, TvectorReal&) { a.PosMultiplicarPorTranspuesta(b22, c); },
       "Matrices A y B no conforman para  A*t(B)"},
      {"A'WB",
       [&](const Tmatriz& a, Tmatriz& c, TvectorReal&) {
         // The weights x2 have the right length, so the one-row operand is what fails.
         a.PosMultiplicarTranspuestaPor(Matriz({{1}}), x2, c);
       },
       "Matrices A y B no conforman para  A*t(B)"},
      {"A'Wx",
       [&](const Tmatriz& a, Tmatriz&, TvectorReal& y) {
         a.PosMultiplicarTranspuestaPor(x3, x3, y);
       },
       "La matriz A y el vector x no conforman para t(A)x"},
      {"X'MX", [&](const Tmatriz& a, Tmatriz& c, TvectorReal&) { a.XprimaMX(c, Matriz({{1}})); },
       "Matrices A y B no conforman para  A*t(B)"},
      {"X'MX, second product",
       [&](const Tmatriz& a, Tmatriz& c, TvectorReal&) {
         // The first product, 3 x 2 by 2 x 1, conforms; its 3 x 1 result then fails against the 2
         // x 3 matrix, which is why the message is the one for AB.
         a.XprimaMX(c, Matriz({{1}, {1}}));
       },
       "Las matrices A y B no conforman para AB"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.operacion);
    prueba::UiDePrueba ui;
    Tmatriz objetivo = Matriz({{9}});
    TvectorReal y = Vector({9});
    caso.producto(a23, objetivo, y);
    // Exactly one message is expected, so X'MX must stop after its first product fails instead of
    // going on to the second.
    EXPECT_EQ(ui.ui.Textos(), (std::vector<std::string>{caso.mensaje}));
    EXPECT_EQ(FilasDe(objetivo), (FilasDeMatriz{{9}}));
    EXPECT_EQ(ValoresDe(y), (std::vector<double>{9}));
  }
}

TEST(TvectorRealMatrices, OuterProductAndDiagonal) {
  Tmatriz m = Matriz({{7}});
  // Element (i, j) is x(i) * y(j), and the 1 x 1 target is reshaped to 2 x 3.
  Vector({1, 2}).ProductoExterno(Vector({3, NA, 5}), &m);
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{3, NA, 5}, {6, 2 * NA, 10}})) << "no missing-value test";
  // A null target is accepted; the call just has to return.
  Vector({1, 2}).ProductoExterno(Vector({3}), nullptr);
  Vector({4, 5}).Diagonalizar(m);
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{4, 0}, {0, 5}}));
  Vector({6}).diag(m);
  EXPECT_EQ(FilasDe(m), (FilasDeMatriz{{6}}));
}

}  // namespace matrix_products_test
}  // namespace corvana

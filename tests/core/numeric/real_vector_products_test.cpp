/*
 * Checks the operations that combine two vectors, and the condensing of one vector into distinct
 * values with frequencies. The results go into a target passed by reference, which is often filled
 * beforehand to show that old content and old frequencies are replaced. Some calls pass the source
 * itself as the target, which must give the same result as a separate one. The operations differ
 * in how they treat missing values and unequal lengths, and the tests fix those differences.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"
#include "tests/core/numeric/real_vector_test_support.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace real_vector_products_test {

using prueba::NA;
using prueba::Vector;

std::vector<double> Valores(const TvectorReal& v) {
  std::vector<double> x;
  for (int i = 1; i <= v.Count(); ++i) x.push_back(v.Getvalue(i));
  return x;
}

TEST(TvectorRealProductos, DotProduct) {
  EXPECT_EQ(Vector({1, 2, 3}).ProductoPunto(Vector({4, -5, 6})), 12);
  // Weighting by the frequencies would give 5 * 1 + 5 * 2 = 15 instead of 3.
  EXPECT_EQ(Vector({1, 2}, {5, 5}).ProductoPunto(Vector({1, 1})), 3) << "unweighted";
  EXPECT_EQ(Vector({1, NA, 3}).ProductoPunto(Vector({4, 5, 6})), NA);
  EXPECT_EQ(Vector({1, 2, 3}).ProductoPunto(Vector({4, 5})), NA) << "a shorter x";
  EXPECT_EQ(Vector({1, 2}).ProductoPunto(Vector({4, 5, 6})), 14) << "over this vector only";
  EXPECT_EQ(Vector({}).ProductoPunto(Vector({})), NA);
}

TEST(TvectorRealProductos, ElementwiseProductReportsUnequalLengthsAndGoesOn) {
  // Created before the product runs, so that the message about unequal lengths is recorded in
  // ui.mensajes.
  prueba::UiDePrueba ui;
  TvectorReal a = Vector({2, NA, 4, 5});
  TvectorReal r = Vector({9}, {3});
  a.ProductoElementoporElemento(Vector({3, 3, 3}), r);
  EXPECT_EQ(Valores(r), (std::vector<double>{6, NA, 12, NA}));
  EXPECT_EQ(r.GetFreq(1), 1) << "resized";
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.ui.mensajes[0].texto,
            "vectores de dimensiones diferentes en ProductoElementoPorElemento");

  // Equal lengths: no message, and the target may be an operand.
  a.ProductoElementoporElemento(a, a);
  EXPECT_EQ(Valores(a), (std::vector<double>{4, NA, 16, 25}));
  EXPECT_EQ(ui.ui.mensajes.size(), 1u);
}

TEST(TvectorRealProductos, SumsAndDifferencesHaveNoMissingTest) {
  TvectorReal a = Vector({1, 2, 3}, {4, 4, 4});
  TvectorReal r;
  a.SumarVector(Vector({10, 20, 30}), r);
  EXPECT_EQ(Valores(r), (std::vector<double>{11, 22, 33}));
  EXPECT_EQ(r.GetFreq(1), 1) << "a fresh vector";
  a.RestarVector(Vector({10, 20, 30}), r);
  EXPECT_EQ(Valores(r), (std::vector<double>{-9, -18, -27}));
  TVectorEntero e;
  e.Setvalue(1, 5);
  e.Setvalue(2, -5);
  // The target is also the left operand. The integer vector has only two elements, so position 3
  // has no partner.
  a.SumarVector(e, a);
  EXPECT_EQ(a.Getvalue(1), 6);
  EXPECT_EQ(a.Getvalue(2), -3);
  EXPECT_LE(a.Getvalue(3), NA + 3) << "beyond the integer vector's end reads as missing";

  Vector({NA, 1}).SumarVector(Vector({1, 1}), r);
  // The code is so large in magnitude that adding 1 is lost in rounding, and the sum still counts
  // as missing.
  EXPECT_EQ(r.Getvalue(1), NA + 1) << "a missing operand is added as its code";
  EXPECT_FALSE(EsValido(r.Getvalue(1)));
}

TEST(TvectorRealProductos, FrequencyVectorInOrderOfFirstAppearance) {
  TvectorReal x;
  Vector({1, 2, 1, NA, 2, 1}).GenerarVectorDeFrecuencias(x);
  EXPECT_EQ(Valores(x), (std::vector<double>{1, 2}));
  EXPECT_EQ(x.GetFreq(1), 3);
  EXPECT_EQ(x.GetFreq(2), 2);

  // Values count as one element each, whatever their frequency, and compare by their
  // 15-digit text: 0.1 + 0.2 and 0.3 are the same value.
  Vector({0.3, 0.1 + 0.2, 5, 0.3}, {7, 1, 1, 1}).GenerarVectorDeFrecuencias(x);
  // The group keeps the first value met, 0.3. Its frequency is 3 because three elements match,
  // although the first of them carried a frequency of 7.
  EXPECT_EQ(Valores(x), (std::vector<double>{0.3, 5}));
  EXPECT_EQ(x.GetFreq(1), 3);
  EXPECT_EQ(x.NumeroDeObservaciones(), 4);

  TvectorReal v = Vector({4, 4});
  v.GenerarVectorDeFrecuencias(v);
  EXPECT_EQ(Valores(v), (std::vector<double>{4}));
  EXPECT_EQ(v.GetFreq(1), 2);
}

}  // namespace real_vector_products_test
}  // namespace corvana

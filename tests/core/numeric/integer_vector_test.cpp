#include "core/numeric/integer_vector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/numeric/list_index.h"
#include "core/numeric/real_vector.h"

namespace corvana {
namespace integer_vector_test {

TVectorEntero Enteros(std::initializer_list<std::int32_t> valores) {
  TVectorEntero v;
  int i = 0;
  for (std::int32_t x : valores) v.Setvalue(++i, x);
  return v;
}

std::vector<std::int32_t> Valores(const TVectorEntero& v) {
  std::vector<std::int32_t> x;
  for (int i = 1; i <= v.Count(); ++i) x.push_back(v.Getvalue(i));
  return x;
}

TEST(TVectorEntero, ElementAccess) {
  TVectorEntero v = Enteros({4, 5, 6});
  v.Setvalue(v.Count() + 3, 9);
  EXPECT_EQ(Valores(v), (std::vector<std::int32_t>{4, 5, 6, 9})) << "appends one element";
  for (int i : {0, 5, -1}) EXPECT_THROW(v.Getvalue(i), ErrorDeIndice) << i;
  EXPECT_THROW(v.Setvalue(0, 1), ErrorDeIndice);
  EXPECT_THROW(v.deleteitem(5), ErrorDeIndice);
  v.deleteitem(2);
  EXPECT_EQ(Valores(v), (std::vector<std::int32_t>{4, 6, 9}));
  v.dim(2);
  EXPECT_EQ(Valores(v), (std::vector<std::int32_t>{0, 0}));
}

// Each change of content drops the cached sum and extremes, deleteitem included.
TEST(TVectorEntero, CachesFollowTheContent) {
  TVectorEntero v = Enteros({3, -7, 10});
  EXPECT_EQ(v.GetSuma(), 6);
  EXPECT_EQ(v.maximo(), 10);
  EXPECT_EQ(v.minimo(), -7);
  v.Setvalue(3, 1);
  EXPECT_EQ(v.GetSuma(), -3);
  EXPECT_EQ(v.maximo(), 3);
  v.deleteitem(2);
  EXPECT_EQ(v.GetSuma(), 4);
  EXPECT_EQ(v.minimo(), 1);
  v.SetTo(2);
  EXPECT_EQ(v.GetSuma(), 4);
  v.multiplicarporEscalar(-3);
  EXPECT_EQ(Valores(v), (std::vector<std::int32_t>{-6, -6}));
  EXPECT_EQ(v.maximo(), -6);
  v.SetToZero();
  EXPECT_EQ(v.minimo(), 0);
  v.dim(0);
  EXPECT_EQ(v.GetSuma(), 0);
  EXPECT_EQ(v.maximo(), 0) << "an empty vector";
  EXPECT_EQ(v.minimo(), 0);
}

// 32-bit arithmetic wraps around: the low 32 bits, never undefined behaviour.
TEST(TVectorEntero, ThirtyTwoBitArithmeticWraps) {
  constexpr std::int32_t maximo = std::numeric_limits<std::int32_t>::max();
  TVectorEntero v = Enteros({maximo, 1});
  EXPECT_EQ(v.GetSuma(), std::numeric_limits<std::int32_t>::min());
  TVectorEntero w = Enteros({65536, 3});
  w.multiplicarporEscalar(65536);
  EXPECT_EQ(Valores(w), (std::vector<std::int32_t>{0, 196608}));  // 2^32 wraps to 0

  // Each product wraps to 32 bits; the sum of the products does not.
  TVectorEntero a = Enteros({maximo, maximo, 65536});
  TVectorEntero b = Enteros({1, 1, 65536, 99});
  EXPECT_EQ(a.ProductoInterno(b), 2 * static_cast<std::int64_t>(maximo));
  EXPECT_THROW(b.ProductoInterno(a), ErrorDeIndice) << "x shorter than this vector";
}

TEST(TVectorEntero, FillsCopiesAndSort) {
  TVectorEntero v;
  v.dim(4);
  v.llenarconsecuencia(1);
  EXPECT_EQ(Valores(v), (std::vector<std::int32_t>{1, 2, 3, 4}));
  v.llenarconsecuencia(-1);
  EXPECT_EQ(Valores(v), (std::vector<std::int32_t>{-1, 0, 1, 2}));

  TVectorEntero x = Enteros({8});
  EXPECT_EQ(x.maximo(), 8);
  v.CopiarEn(x);
  EXPECT_EQ(Valores(x), Valores(v));
  EXPECT_EQ(x.maximo(), 2) << "the copy's caches are its own";
  TvectorReal r;
  r.Setvalue(1, 5.5);
  v.CopiarEn(r);
  ASSERT_EQ(r.Count(), 4);
  EXPECT_EQ(r.Getvalue(1), -1);
  EXPECT_EQ(r.suma(), 2);

  TVectorEntero s = Enteros({5, 3, 9, 3, -2, 7});
  s.ordenar(2, 4);
  EXPECT_EQ(Valores(s), (std::vector<std::int32_t>{5, 3, 3, 9, -2, 7}));
  EXPECT_FALSE(s.GetSorted());
  s.ordenar(1, s.Count());
  EXPECT_EQ(Valores(s), (std::vector<std::int32_t>{-2, 3, 3, 5, 7, 9}));
  EXPECT_TRUE(s.GetSorted());
  s.Setvalue(1, 4);
  EXPECT_FALSE(s.GetSorted());
  EXPECT_THROW(s.ordenar(0, 3), ErrorDeIndice);
}

}  // namespace integer_vector_test
}  // namespace corvana

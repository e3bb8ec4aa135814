#include "core/numeric/radix_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace corvana {
namespace {

using Elementos = std::vector<std::pair<double, int>>;

// The plain answer: a stable comparison sort by the key.
Elementos Estable(Elementos e) {
  std::stable_sort(e.begin(), e.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return e;
}

// Bit for bit, so that a key that changed sign or rounding is seen.
void IgualesBitABit(const Elementos& a, const Elementos& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t k = 0; k < a.size(); ++k) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a[k].first), std::bit_cast<std::uint64_t>(b[k].first))
        << k;
    EXPECT_EQ(a[k].second, b[k].second) << k;
  }
}

TEST(OrdenarPorClave, EmptyAndOneElement) {
  Elementos vacio;
  OrdenarPorClave(vacio);
  EXPECT_TRUE(vacio.empty());
  Elementos uno{{-2.5, 7}};
  OrdenarPorClave(uno);
  IgualesBitABit(uno, Elementos{{-2.5, 7}});
}

// Equal keys keep their order, as a stable sort keeps it; signs, infinities, the largest and
// smallest magnitudes and keys that share every digit but one all land where the comparison
// puts them.
TEST(OrdenarPorClave, SameAsAStableSortWithTiesAndSigns) {
  const double inf = std::numeric_limits<double>::infinity();
  const double minimo = std::numeric_limits<double>::denorm_min();
  Elementos e{{3, 0},      {-1, 1},      {3, 2},     {inf, 3},    {-inf, 4},
              {minimo, 5}, {-minimo, 6}, {1e308, 7}, {-1e308, 8}, {1.0000000000000002, 9},
              {1, 10},     {-1, 11},     {3, 12},    {0.5, 13}};
  const Elementos esperado = Estable(e);
  OrdenarPorClave(e);
  IgualesBitABit(e, esperado);
}

// Of two zeros the negative one comes first; both keep their sign.
TEST(OrdenarPorClave, NegativeZeroBeforePositiveZero) {
  Elementos e{{0.0, 0}, {1, 1}, {-0.0, 2}, {-1, 3}};
  OrdenarPorClave(e);
  IgualesBitABit(e, Elementos{{-1, 3}, {-0.0, 2}, {0.0, 0}, {1, 1}});
}

// A long vector with many ties, as the tests' columns of two decimals have.
TEST(OrdenarPorClave, LongVectorWithTies) {
  Elementos e;
  for (long long i = 1; i <= 100000; ++i)
    e.emplace_back(static_cast<double>((i * 7919) % 1003) / 100 - 5, static_cast<int>(i));
  const Elementos esperado = Estable(e);
  OrdenarPorClave(e);
  IgualesBitABit(e, esperado);
}

}  // namespace
}  // namespace corvana

// The sorts by bits: the keyed sort against a stable comparison sort, and the sort of plain
// values against the vectors' quicksort, on ties, signs, extreme magnitudes, short and long
// arrays, and the one difference, the order of -0 and +0.
#include "core/numeric/radix_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "core/numeric/real_vector.h"

namespace corvana {
namespace radix_sort_test {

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

// The values in the order the quicksort of TvectorReal leaves them.
std::vector<double> PorElQuicksort(const std::vector<double>& valores) {
  TvectorReal v;
  for (const double x : valores) v.Setvalue(v.Count() + 1, x);
  v.ordenar(1, v.Count());
  std::vector<double> ordenados;
  for (int i = 1; i <= v.Count(); ++i) ordenados.push_back(v.Getvalue(i));
  return ordenados;
}

std::vector<std::uint64_t> Bits(const std::vector<double>& valores) {
  std::vector<std::uint64_t> bits;
  bits.reserve(valores.size());
  for (const double x : valores) bits.push_back(std::bit_cast<std::uint64_t>(x));
  return bits;
}

void ComoElQuicksort(std::vector<double> valores) {
  const std::vector<double> esperados = PorElQuicksort(valores);
  OrdenarPorBits(valores);
  EXPECT_EQ(Bits(valores), Bits(esperados));
}

TEST(OrdenarPorBits, EmptyAndOneValue) {
  ComoElQuicksort({});
  ComoElQuicksort({-3.5});
}

TEST(OrdenarPorBits, GivesTheQuicksortsOrderShortAndLong) {
  const double extremos[] = {std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(),
                             1e-300,
                             -1e300,
                             0.0};
  std::uint32_t semilla = 2024;
  // Below and above the length where the comparison sort gives way to the passes by digit.
  for (const int n : {7, 1023, 1024, 5000, 100000}) {
    SCOPED_TRACE(n);
    std::vector<double> conEmpates;
    std::vector<double> distintos;
    for (int i = 0; i < n; ++i) {
      semilla = semilla * 134775813u + 1;
      conEmpates.push_back(static_cast<double>(semilla % 50) / 4 - 6);
      distintos.push_back((static_cast<double>(semilla) - 2147483648.0) / 1024 * 1e-3);
    }
    for (std::size_t k = 0; k < std::size(extremos); ++k)
      distintos[k * 5 % distintos.size()] = extremos[k];
    ComoElQuicksort(conEmpates);
    ComoElQuicksort(distintos);
  }
}

TEST(OrdenarPorBits, PutsMinusZeroBeforePlusZero) {
  for (const int n : {4, 2000}) {
    std::vector<double> valores;
    valores.reserve(static_cast<std::size_t>(n) + 2);
    for (int i = 0; i < n; ++i) valores.push_back(i % 2 ? 0.0 : -0.0);
    valores.push_back(-1);
    valores.push_back(1);
    OrdenarPorBits(valores);
    EXPECT_EQ(valores.front(), -1);
    EXPECT_EQ(valores.back(), 1);
    for (int i = 1; i <= n; ++i)
      EXPECT_EQ(std::signbit(valores[static_cast<std::size_t>(i)]), i <= n / 2) << n << " " << i;
  }
}

}  // namespace radix_sort_test
}  // namespace corvana

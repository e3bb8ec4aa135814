// The sort by bits against the vectors' quicksort on the same values: ties, signs, extreme
// magnitudes, short and long arrays, and the one difference, the order of -0 and +0.
#include "core/numeric/radix_sort.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/numeric/real_vector.h"

namespace corvana {
namespace {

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

}  // namespace
}  // namespace corvana

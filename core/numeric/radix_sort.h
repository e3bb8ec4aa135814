// Ascending sorts of long arrays by double keys in time linear in their number: radix sorts
// on the bits of the keys, for the tests and charts that sort hundreds of thousands of values
// in one run.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace corvana {

// A double's bits as an unsigned key in the order of the values (no NaN): a negative value
// has all its bits flipped, a positive one only its sign bit, so -0 comes before +0.
constexpr std::uint64_t ClaveDeOrdenDeReal(double x) {
  const auto b = std::bit_cast<std::uint64_t>(x);
  return (b >> 63) != 0 ? ~b : b | (std::uint64_t{1} << 63);
}

// The value of a key.
constexpr double RealDeClaveDeOrden(std::uint64_t k) {
  return std::bit_cast<double>((k >> 63) != 0 ? k & ~(std::uint64_t{1} << 63) : ~k);
}

// Sorts the values ascending. Valid values (core/missing_value.h) end in the order any
// comparison sort gives them, except that -0 comes before +0, which compare equal; so a
// caller that must match the quicksort of core/numeric/quicksort.h leaves values holding
// both zeros to it.
void OrdenarPorBits(std::vector<double>& valores);

// Sorts the elements by their first member ascending, equal keys in their order (of two
// zeros, -0 comes before +0). The keys hold no NaN and keep their exact bits.
template <class Carga>
void OrdenarPorClave(std::vector<std::pair<double, Carga>>& elementos) {
  const std::size_t n = elementos.size();
  std::vector<std::pair<std::uint64_t, Carga>> claves(n), otro(n);
  for (std::size_t k = 0; k < n; ++k)
    claves[k] = {ClaveDeOrdenDeReal(elementos[k].first), elementos[k].second};
  constexpr int kBits = 16;
  constexpr std::uint64_t kMascara = (std::uint64_t{1} << kBits) - 1;
  std::vector<std::size_t> cuenta(std::size_t{1} << kBits);
  for (int desplazamiento = 0; desplazamiento < 64; desplazamiento += kBits) {
    std::fill(cuenta.begin(), cuenta.end(), 0);
    for (const auto& e : claves) ++cuenta[(e.first >> desplazamiento) & kMascara];
    // A digit that every key shares leaves the order as it is.
    if (std::find(cuenta.begin(), cuenta.end(), n) != cuenta.end()) continue;
    std::size_t suma = 0;
    for (std::size_t& c : cuenta) suma += std::exchange(c, suma);
    for (const auto& e : claves) otro[cuenta[(e.first >> desplazamiento) & kMascara]++] = e;
    claves.swap(otro);
  }
  for (std::size_t k = 0; k < n; ++k)
    elementos[k] = {RealDeClaveDeOrden(claves[k].first), claves[k].second};
}

}  // namespace corvana

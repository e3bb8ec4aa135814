// Ascending sorts of long vectors by a double key in linear time: a stable radix sort on the
// bits of the keys, for the tests that sort a million values in one run.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace corvana {

// Sorts the elements by their first member ascending, equal keys in their order (of two
// zeros, -0 comes before +0). The keys hold no NaN and keep their exact bits.
template <class Carga>
void OrdenarPorClave(std::vector<std::pair<double, Carga>>& elementos) {
  constexpr std::uint64_t kSigno = std::uint64_t{1} << 63;
  // An unsigned key in the order of the doubles, and back.
  const auto clave = [](double x) {
    const auto b = std::bit_cast<std::uint64_t>(x);
    return (b & kSigno) != 0 ? ~b : b | kSigno;
  };
  const auto valor = [](std::uint64_t k) {
    return std::bit_cast<double>((k & kSigno) != 0 ? k & ~kSigno : ~k);
  };
  const std::size_t n = elementos.size();
  std::vector<std::pair<std::uint64_t, Carga>> claves(n), otro(n);
  for (std::size_t k = 0; k < n; ++k) claves[k] = {clave(elementos[k].first), elementos[k].second};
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
  for (std::size_t k = 0; k < n; ++k) elementos[k] = {valor(claves[k].first), claves[k].second};
}

}  // namespace corvana

#include "core/numeric/radix_sort.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

namespace corvana {

namespace {

// Six passes of 11 bits cover the 64 of a key; shorter arrays sort quicker by comparison.
constexpr int kBits = 11;
constexpr int kPasadas = (64 + kBits - 1) / kBits;
constexpr std::size_t kCubetas = std::size_t{1} << kBits;
constexpr std::size_t kMinimo = 1024;

std::size_t Digito(std::uint64_t k, int pasada) {
  return static_cast<std::size_t>(k >> (pasada * kBits)) & (kCubetas - 1);
}

}  // namespace

void OrdenarPorBits(std::vector<double>& valores) {
  const std::size_t n = valores.size();
  if (n < kMinimo) {
    std::ranges::sort(valores, {}, ClaveDeOrdenDeReal);
    return;
  }
  // The keys move between two arrays that need no zeroing.
  auto claves = std::make_unique_for_overwrite<std::uint64_t[]>(n);
  auto otras = std::make_unique_for_overwrite<std::uint64_t[]>(n);
  // Every pass's counts in one reading; a pass whose digit is the same in every key moves
  // nothing and is skipped.
  std::vector<std::array<std::size_t, kCubetas>> cuentas(kPasadas);
  for (std::size_t i = 0; i < n; ++i) {
    claves[i] = ClaveDeOrdenDeReal(valores[i]);
    for (int p = 0; p < kPasadas; ++p) ++cuentas[static_cast<std::size_t>(p)][Digito(claves[i], p)];
  }
  for (int p = 0; p < kPasadas; ++p) {
    auto& cuenta = cuentas[static_cast<std::size_t>(p)];
    if (std::ranges::find(cuenta, n) != cuenta.end()) continue;
    std::size_t inicio = 0;
    for (std::size_t& c : cuenta) inicio += std::exchange(c, inicio);
    for (std::size_t i = 0; i < n; ++i) otras[cuenta[Digito(claves[i], p)]++] = claves[i];
    std::swap(claves, otras);
  }
  for (std::size_t i = 0; i < n; ++i) valores[i] = RealDeClaveDeOrden(claves[i]);
}

}  // namespace corvana

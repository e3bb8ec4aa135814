// The powers of ten that a double holds exactly, for code that scales by them in a hot loop
// instead of calling pow.
#pragma once

#include <array>
#include <cmath>

namespace corvana {

// 10^0 ... 10^22: every one exact in a double.
inline constexpr std::array<double, 23> kPotenciasExactasDeDiez = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// 10 to the power k: from the table where it holds it, by pow elsewhere.
inline double DiezALa(int k) {
  return k >= 0 && k < static_cast<int>(kPotenciasExactasDeDiez.size())
             ? kPotenciasExactasDeDiez[static_cast<std::size_t>(k)]
             : std::pow(10.0, k);
}

}  // namespace corvana

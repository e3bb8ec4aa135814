// A long double kept in memory as two doubles whose sum is exactly its value. The processor
// loads and stores doubles far faster than 80-bit numbers, and a 64-bit significand splits
// exactly into the 53 bits of the nearest double and the few bits that remain; so arrays that
// extended-precision loops read and write often hold their elements this way and lose nothing.
#pragma once

namespace corvana {

struct LargoPartido {
  double alto = 0;
  double bajo = 0;

  long double Valor() const { return static_cast<long double>(alto) + bajo; }
  void Poner(long double x) {
    alto = static_cast<double>(x);
    bajo = static_cast<double>(x - alto);
  }
};

}  // namespace corvana

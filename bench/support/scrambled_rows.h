// The rows the distance and clustering benchmarks share: 5,000 rows of 20 values from a
// deterministic scramble with two decimals, so both runs and their R companions see the same data.
#pragma once

#include <cstdint>

#include "core/numeric/stat_matrix.h"

namespace corvana::banco {

// Value (i, j) of the shared data.
inline double ValorRevuelto(std::int64_t i, std::int64_t j) {
  return static_cast<double>((i * 7919 + j * 104729 + i * j * 31) % 1000003) / 100;
}

inline TStatMatrix& Filas5000() {
  static TStatMatrix m = [] {
    TStatMatrix x;
    x.dim(5000, 20);
    for (int i = 1; i <= 5000; ++i)
      for (int j = 1; j <= 20; ++j) x.Setvalue(i, j, ValorRevuelto(i, j));
    return x;
  }();
  return m;
}

}  // namespace corvana::banco

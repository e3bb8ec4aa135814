// A square matrix of uniform values in [0, 1) from a fixed seed, for the matrix benchmarks.
#pragma once

#include <cstdint>

namespace corvana::banco {

template <class Matriz>
Matriz MatrizUniforme(int n, std::uint32_t semilla) {
  Matriz m;
  m.dim(n, n);
  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i <= n; ++i) {
      semilla = semilla * 134775813u + 1;
      m.Setvalue(i, j, semilla / 4294967296.0);
    }
  }
  return m;
}

}  // namespace corvana::banco

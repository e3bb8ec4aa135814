// The values the model benchmarks and their R companions fill their tables with: the same
// numbers on every run, without a random generator to keep in step with R's.
#pragma once

#include <cstdint>

namespace corvana::banco {

// Value (i, j) in [0, 1), for row i and column j.
inline double ValorDeterminista(std::int64_t i, std::int64_t j) {
  return static_cast<double>((i * 7919 + j * 104729) % 1000003) / 1000003.0;
}

}  // namespace corvana::banco

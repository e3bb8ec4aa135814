// The values the model benchmarks and their R companions fill their tables with: the same
// numbers on every run, without a random generator to keep in step with R's.
#pragma once

#include <cstdint>

namespace corvana::banco {

// Value (i, j) in [0, 1), for row i and column j.
inline double ValorDeterminista(std::int64_t i, std::int64_t j) {
  return static_cast<double>((i * 7919 + j * 104729) % 1000003) / 1000003.0;
}

// Value in [0, 1) of row i in a column given by its prime p; columns of different primes are
// about independent.
inline double ValorPorPrimo(std::int64_t i, std::int64_t p) {
  return static_cast<double>((i * p) % 1000003) / 1000003;
}

// The primes of such columns, first to twentieth.
inline constexpr std::int64_t kPrimosDeColumnas[20] = {
    104729,    1299709,   15485863,  32452843,  49979687,  67867967,  86028121,
    104395301, 122949823, 141650939, 160481183, 179424673, 198491317, 217645177,
    236887691, 256203161, 275604541, 295075147, 314606869, 334214459};

}  // namespace corvana::banco

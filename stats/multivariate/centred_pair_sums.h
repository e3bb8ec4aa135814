// The centred sums of many pairs of rows at once, for the measure matrices whose rows are
// long (the correlations between the columns of a table of a million records): each pair
// gets exactly what SumarCentrado gives on its gathered complete values, but the rows are
// read in short stretches that stay in the caches while every pair takes its turn, and the
// long double additions of several pairs overlap instead of waiting on one another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "core/numeric/pearson_correlation.h"

namespace corvana {

// `numero` rows of equal length, row-major, with a flag per value (1 where it is valid) and
// one per row (1 where all its values are).
struct FilasConValidez {
  const double* valores = nullptr;
  const std::uint8_t* validos = nullptr;
  const std::uint8_t* completas = nullptr;
  int numero = 0;
  std::size_t longitud = 0;
};

// For each pair (a, b) of 0-based rows: SumarCentrado of the values of a and of b at the
// positions where both are valid, in their order, bit for bit.
void SumarCentradoPorPares(const FilasConValidez& filas, std::span<const std::pair<int, int>> pares,
                           std::span<SumasCentradas> sumas);

}  // namespace corvana

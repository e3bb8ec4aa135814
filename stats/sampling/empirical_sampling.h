// Random samples drawn from a column's empirical distribution function, linearly
// interpolated between the sorted values, by inversion; written to a new table "Muestras",
// one sample per column or all stacked in one column with their sample number.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace corvana {

class TOperGen;

struct TOpcionesMuestreoEmpirico {
  int muestras = 1;    // S
  int tamanio = 1000;  // m
  bool unicaColumna = false;
};

// The sorted values with their cumulative relative frequencies F, and a guide to F: entry
// g of `guia` is the first row whose F reaches g / (guia.size() - 1), so that a draw
// searches only the rows of its own stretch of [0, 1]. Without a guide F is searched whole.
struct TDistribucionEmpirica {
  std::vector<double> x;
  std::vector<double> F;
  std::vector<std::int32_t> guia;
};

// The rows of the valid values with their frequencies (rounded to nearest, halves to even;
// negative or missing ones count 0), sorted, with F as TvectorReal gives it.
TDistribucionEmpirica DistribucionEmpirica(const std::vector<double>& valores,
                                           const std::vector<double>& frecuencias);

// The draw for a uniform u in [0, 1): interpolated between the row before the first row
// with F >= u and that row; the smallest value when u is at or below its F, and the largest
// value when no row reaches u.
double ValorPorInversion(const TDistribucionEmpirica& d, double u);

// The compute of one partition: reads the variable and its frequencies, draws the samples
// with `uniforme` and writes the table. Without `uniforme` the program-wide generator is
// seeded from the clock and drawn from.
void MuestrearDesdeDistribucionEmpirica(TOperGen& op, const TOpcionesMuestreoEmpirico& o,
                                        std::function<double()> uniforme = {});

}  // namespace corvana

// The sequential and marginal sums of squares of the entries of an estimated regression, from
// an orthogonal factor of its weighted standardized design taken in the order: constant,
// Atkinson variable, then the entries' columns. An orthogonal factor keeps every column's
// degree of freedom on ill-conditioned designs (high-degree polynomials), where sweeping the
// cross-product matrix loses the last pivots.
#pragma once

#include <vector>

#include "stats/models/linear_model.h"

namespace corvana {

struct TSumasDeCuadradosDeRegresion {
  // Per design column (index j - 1): its sequential sum of squares and 1 when the column is
  // independent of the columns before it in the order above, else 0 and 0.
  std::vector<double> secuencial;
  std::vector<int> glSecuencial;
  // Per group: the increase of the error sum of squares when its columns are dropped, and
  // how many of its columns are independent of all the others.
  std::vector<double> marginal;
  std::vector<int> glMarginal;
  // The independent columns other than the constant.
  int glModelo = 0;
};

// `modelo` has been estimated: its factor is re-triangularized in the order above. `atkinson`
// is the Atkinson variable's design column, 0 for none; `grupos` lists each entry's design
// columns (1-based) in order. Nothing is computed for a model without a factor.
TSumasDeCuadradosDeRegresion SumasDeCuadradosPorEntrada(
    const TLinearRegressionModel& modelo, int atkinson,
    const std::vector<std::vector<int>>& grupos);

}  // namespace corvana

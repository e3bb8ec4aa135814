// The matrix of sums of squares and cross products of the columns of a data matrix over
// chosen rows, from the distance engine's kind `sumadecuadrados` between columns: what the
// grouped descriptive statistics and the discriminant analysis build their total and
// within-group matrices from.
#pragma once

#include <vector>

#include "core/numeric/stat_matrix.h"

namespace corvana {

// sc becomes the p x p matrix (p the columns of datos) whose entry (u, v) is the sum over the
// given rows (1-based) of the products of columns u and v centred at their means.
void MatrizDeProductosCruzados(const Tmatriz& datos, const std::vector<int>& filas,
                               TStatMatrix& sc);

}  // namespace corvana

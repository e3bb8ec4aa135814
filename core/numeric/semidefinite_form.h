// The quadratic form x' A- x of a generalized inverse of a symmetric positive semidefinite
// matrix, from its Cholesky factor: the value of every generalized inverse (the
// Moore-Penrose one of TStatMatrix::GInvertir included) when x lies in the column space of
// A, at a sixth of the work of a decomposition that forms the inverse.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace corvana {

// a holds the n x n matrix column by column and is overwritten by its factor. A pivot at or
// below ErrorDeRepresentacion times the largest diagonal element belongs to a direction in
// which A is singular; it is dropped together with its column, as the generalized inverse
// drops a zero singular value. MissingValue when every pivot is dropped (A = 0).
double FormaCuadraticaInversaGeneralizada(std::vector<double>& a, std::size_t n,
                                          std::span<const double> x);

}  // namespace corvana

// Partial correlations between the chosen variables given a set of fixed variables, each with
// its two-sided t test: TCorrParcial computes them from the covariance matrix of a measure
// matrix, and CorrelacionesParciales writes a partition's tables.
#pragma once

#include <vector>

#include "core/numeric/stat_matrix.h"
#include "stats/multivariate/distance_matrix.h"

namespace corvana {

class TOperGen;

class TCorrParcial {
 public:
  // datos: one row per record, the k Y variables then the q Z variables, measured over the
  // given rows (the complete records). False, with RP untouched, when the covariance matrix
  // of the fixed variables cannot be inverted.
  bool Execute(const Tmatriz& datos, const std::vector<int>& filas, int k, int q);

  TDistancia Corr;  // the covariances of all k + q variables
  // k x k: the partial correlations in and below the diagonal (1 on it), their p-values
  // above it. A pair's test has n - 2 - q degrees of freedom; with fewer than 1 the
  // p-values are missing, and so are the coefficients of a variable that the fixed ones
  // explain entirely.
  TStatMatrix RP;
  int n = 0;  // the records measured
};

// The compute method's work for the active partition: the complete records' partial
// correlations and the list of fixed variables, or the operator's error "Matriz de
// correlación singular".
void CorrelacionesParciales(TOperGen& operador);

}  // namespace corvana

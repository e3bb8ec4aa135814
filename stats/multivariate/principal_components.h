// The numbers of a principal component analysis of a matrix with one row per group: the
// eigenvalues and eigenvectors of the covariance (or correlation) matrix from the singular
// value decomposition of the centred (or standardised) rows, the scores, the shares of the
// total variance, the reconstructed matrix and the probabilities of its correlations, the
// automatic number of axes, the correlations of the components with the variables, the
// relative contributions of the rows and the cophenetic correlation between the distances of
// the full and of the reduced space.
#pragma once

#include "core/numeric/matrix.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TComponentesPrincipales {
 public:
  // Every column of X standardised (estandarizar; a constant column stays as it is) or
  // centred on its mean, then decomposed. X keeps the prepared rows, which the cophenetic
  // correlation measures.
  void Calcular(TStatMatrix& X, bool estandarizar);

  // Rows (groups) and components (as many as variables).
  int n = 0;
  int m = 0;
  // Eigenvalues, descending; the eigenvectors (p x m, the entry of largest magnitude of each
  // column positive); the scores (n x m), X V; the covariance or correlation matrix V diag(λ)
  // V' (p x p); the total variance.
  TvectorReal lambda;
  Tmatriz V;
  Tmatriz S;
  Tmatriz C;
  double T = 0;

  // The share of component i (1-based) of the total variance, and the share of the first i.
  double Proporcion(int i) const;
  double ProporcionAcumulada(int i) const;
  // The leading eigenvalues not below their mean: m when all are equal.
  int EjesAutomaticos() const;
  // The correlation of variable v with component c: V(v, c) sqrt(λc) / sqrt(C(v, v));
  // missing for a variable without variance, unless the numerator is exactly 0.
  double CorrelacionConLaVariable(int v, int c) const;
  // 100 S(fila, g)² over the row's sum of squared scores; missing for a row at the centre,
  // whose scores are all 0.
  double CRI(int fila, int g) const;
};

// The two-sided probability of the correlation of variables a and b (a != b) of the
// covariance or correlation matrix C over n rows: 0 when |r| >= 1 (with two rows |r| is 1 up
// to rounding, so n <= 2 gives 0 as well); missing when a variable has no variance.
double ProbabilidadDeCorrelacion(const Tmatriz& C, int n, int a, int b);

// The correlation of the average Euclidean distances between the rows of X with those between
// the rows of the first k columns of S, over every pair of rows; missing when either set of
// distances does not vary.
double CorrelacionCofenetica(TStatMatrix& X, const Tmatriz& S, int k);

// The largest number of rows for which the cophenetic correlation is computed.
inline constexpr int MaximoDeFilasCofenetica = 2000;

}  // namespace corvana

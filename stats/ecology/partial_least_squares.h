// TPartialLeastSquare: partial least squares regression of the responses Y on the predictors X
// through NVL latent variables, by deflation with one singular value decomposition of X'Y per
// latent variable ("SVD") or by the kernel algorithm on X'X and X'Y ("NIPALS"). The matrices of
// the last run stay in the object until the next run re-dimensions them.
#pragma once

#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TOperGen;

class TPartialLeastSquare {
 public:
  // Computes W, P, T, B and Q (and av) from X, Y, NVL and Algoritmo; any Algoritmo other than
  // 0 or 1 computes nothing. The first algorithm deflates X and Y in place.
  void execute();

  int NVL = 2;
  int Algoritmo = 0;  // 0 "SVD", 1 "NIPALS"
  TStatMatrix X;      // n x p predictors
  // n x m responses; the case field of column 1 carries each row's case of the partition.
  TStatMatrix Y;
  TStatMatrix W;  // p x NVL weights
  TStatMatrix P;  // p x NVL predictor loadings
  TStatMatrix T;  // n x NVL scores: the latent variables
  TStatMatrix B;  // p x m coefficients
  TStatMatrix Q;  // m x NVL response loadings
  // One singular value of the cross product X'Y per latent variable, as it was deflated.
  TvectorReal av;
  // The operator whose result document receives the first algorithm's tables "P", "U" and
  // "B"; none writes no table. Not owned.
  TOperGen* Metodo = nullptr;

 private:
  void PorDeflacion();
  void PorNucleo();
};

}  // namespace corvana

// TCorrespondenceAnalisys: the numerical part of a correspondence analysis. From a table of
// non-negative frequencies (a two-way contingency table, or the Burt table of several
// classification variables) it computes the correspondence matrix, the masses, the
// standardised residuals and their singular value decomposition, the principal coordinates
// of rows and columns, the chi-square contribution of every cell and the inertias.
#pragma once

#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TCorrespondenceAnalisys {
 public:
  // Runs the computation on X. A row or column of X without frequencies (a total that is
  // not positive) raises ErrorCorvana before anything is divided by it.
  bool execute();
  // The inertia of axis i (1-based): d_i^2 in a simple analysis, d_i in a multiple one;
  // MissingValue for an axis the table does not have.
  double getinercia(int i) const;
  // The sum of the inertias of every axis.
  double getinerciatotal() const;
  // chicuadrado * getinercia(i) / getinerciatotal; MissingValue when the total inertia is
  // not positive or the axis does not exist.
  double getContribucionalchicuadrado(int i) const;
  // The number of singular values (one per column of X) and singular value i, descending.
  int Ejes() const { return Q.FW.Count(); }
  double ValorSingular(int i) const { return Q.FW.Getvalue(i); }

  // True: a contingency table; false: a Burt table.
  bool simple = true;
  // Each cell's contribution to the chi-square statistic, and the statistic.
  TStatMatrix chi;
  double chicuadrado = 0;
  // The table to analyse: the caller's, kept alive by it and never changed.
  const TStatMatrix* X = nullptr;
  // The correspondence matrix X / n.
  TStatMatrix P;
  // The standardised residuals; FW, FU and FV hold their decomposition, sorted descending.
  TStatMatrix Q;
  // The deviations from independence P - RC, and RC, the outer product of the masses.
  TStatMatrix E;
  TStatMatrix RC;
  // Diagonal: 1 / sqrt(row mass) and 1 / sqrt(column mass).
  TStatMatrix Dr;
  TStatMatrix Dc;
  // Row and column coordinates, one column per singular value.
  TStatMatrix F;
  TStatMatrix C;
  // The row and column masses.
  TvectorReal tr;
  TvectorReal tc;
};

}  // namespace corvana

// The numerical core of principal coordinates analysis: the double-centred inner-product
// matrix of a distance matrix decomposed into its eigenvalues and vectors, locally or by R,
// and the coordinates of the points on the axes of positive eigenvalue. A measure that is
// not Euclidean gives negative eigenvalues: they are kept with their sign, at the end of the
// decreasing order, and give no axis.
#pragma once

#include <string>
#include <vector>

#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TDistancia;

// Eigenvalues at or below this give no axis, no listed row, no graph and no column.
inline constexpr double kAutovalorNulo = 1e-12;

struct TDescomposicionACoorP {
  // Every eigenvalue, signed, in decreasing order.
  TvectorReal lambda;
  // Their unit vectors in the same order: n columns locally, k by R. Each vector of a
  // positive eigenvalue has its entry of largest magnitude positive.
  TStatMatrix U;

  // The number of eigenvalues above kAutovalorNulo (they come first).
  int Positivos() const;
  // The sum of those eigenvalues.
  double SumaPositivos() const;
};

// The entries of the lower triangle (diagonal included) of the distances replaced by
// -0.5 D^2 (inversa off) or 1 / (1 + D) (on), under the progress window "Escalando matriz
// de disimilaridad..." that advances once per row; missing entries stay missing.
void EscalarDistancias(TDistancia& distancias, bool inversa);

// The singular value decomposition of the symmetric matrix B, each singular value signed
// by the product of its left and right vectors, which is -1 for a negative eigenvalue.
void DescomponerLocalmente(const TStatMatrix& B, TDescomposicionACoorP& d);

// The R commands that decompose "miMatrizDeDistancias" into "misvd" with the first k
// vectors, each vector turned so that its entry of largest magnitude is positive.
std::vector<std::string> CodigoRSVD(int k);
// The same decomposition through the R connector: B goes to R as "miMatrizDeDistancias",
// the commands run and "misvd$u" and "misvd$d" come back. Both R variables stay.
void RSVD(const TStatMatrix& B, int k, TDescomposicionACoorP& d);

// Q(c, f) = U(c, f) sqrt(lambda_f) for the columns of U whose eigenvalue is positive; the
// case number of row c is c.
void CoordenadasPrincipales(const TDescomposicionACoorP& d, TStatMatrix& Q);

}  // namespace corvana

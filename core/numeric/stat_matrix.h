// TStatMatrix: the matrix of every linear model and multivariate analysis. A Tmatriz that also
// inverts itself (LU), takes its generalised inverse from its singular value decomposition,
// sweeps, sorts its rows, and builds sums of squares and cross products, covariances,
// correlations, hat matrices, projections, least-squares solutions, quadratic and bilinear
// forms. The decomposition, rank and determinant are cached until the content changes,
// because the analyses ask the same matrix for them many times.
#pragma once

#include <cstdint>

#include "core/geometry.h"
#include "core/numeric/matrix.h"
#include "core/numeric/real_vector.h"

namespace corvana {

class TStatMatrix : public Tmatriz {
 public:
  // Drops the decomposition, eigen, inverse and rank flags.
  void ResetearFlags() override;

  // Case label of element (i, j); raise ErrorDeIndice outside the matrix.
  std::intptr_t GetCaso(int i, int j) const;
  void SetCaso(int i, int j, std::intptr_t c);

  // --- Decomposition ---------------------------------------------------------------------------
  // The singular value decomposition A = U diag(w) V' of the present content into FU (rows x
  // cols), FW (cols values, descending) and FV (cols x cols), with the rank and the product of
  // the singular values. Values at or below ErrorDeRepresentacion become 0; each column of V
  // has its entry of largest magnitude positive (U's column follows). A matrix with fewer rows
  // than columns is decomposed as if completed with zero rows, which U then leaves out.
  // Non-convergence shows its error and keeps what was reached, flagged as computed.
  void svd();
  // The members themselves, computed first when the cached decomposition is stale.
  const TvectorReal& GetAutovalores();
  const Tmatriz& GetAutovecX();
  const Tmatriz& GetAutovecXprima();
  // The rank: FRango when known, otherwise the decomposition's (0 for an empty matrix).
  int GetRango();
  // The product of the singular values: |det| of a square matrix (so diag(-2, 1) gives 2);
  // 0 for an empty matrix.
  double GetDeterminante();
  // The eigenvalues of the square matrix, ascending, into FW, and unit eigenvectors of the k
  // largest into the n x k matrix FU: column j belongs to FW value n - k + j. Balancing,
  // Hessenberg reduction and shifted QR give the values; complex pairs contribute their real
  // parts only (and an eigenvector search on that real part). Each vector comes from inverse
  // iteration with the generalised inverse of A - lambda I (lambda shifted by 1e-9 of the
  // largest |eigenvalue|), then the simplex on the plain sum of squares of A y - lambda y,
  // whose result is kept when it scores better; the random starts come from PlatformRandom.
  // Clears the decomposition flag, so the SVD accessors recompute rather than hand these
  // results out.
  void Eigen(int k);
  // The steps of the eigenvalue route, in place: radix-2 balancing, reduction to upper
  // Hessenberg form by stabilised elementary similarity transformations, and the QR algorithm
  // for real Hessenberg matrices into the real and imaginary parts wr, wi. After 30
  // iterations on one eigenvalue HQR shows "Demasiadas iteraciones" and stops: the values
  // not reached keep the diagonal of the iterate.
  void Balance();
  void ELMHES();
  void HQR(TvectorReal& wr, TvectorReal& wi);

  // --- Inverses and sweep ------------------------------------------------------------------------
  // Replaces the square matrix by its inverse (LU decomposition, Crout with implicit partial
  // pivoting) and records the rank as the number of pivots above ErrorDeRepresentacion. A
  // singular or non-square matrix gives false and keeps its content.
  virtual bool Invertir();
  // Replaces the r x c matrix by its c x r Moore-Penrose inverse from the decomposition;
  // a matrix of rank 0 becomes c x r missing values and gives false.
  virtual bool GInvertir();
  // Sweeps the square matrix on pivot k in place: row k takes A(k, j)/a and column k
  // -A(i, k)/a. Sweeping the same pivot again restores the matrix; sweeping every pivot gives
  // the inverse. A pivot below ErrorDeRepresentacion gives false and changes nothing.
  virtual bool Sweep(int k);
  // a = (X'WX)^-1 (w the weights) or (X'X)^-1. When X'X is singular a is filled with missing
  // values and the result is false.
  bool InvXprimaX(TStatMatrix& a, const TvectorReal& w) const;
  bool InvXprimaX(TStatMatrix& a) const;

  // --- Statistics --------------------------------------------------------------------------------
  // Targets may be null: the result is then computed and discarded.
  // Over the rows without missing values, c(i, j) = sum of the products of columns i and j
  // centred at their means (unweighted); gl = rows kept - 1.
  void SumadeCuadradosyProductosCruzados(Tmatriz* c, int& gl) const;
  // The sums of squares and cross products divided by gl (at least 1).
  virtual void Covarianzas(Tmatriz* c) const;
  // S(i, j) / sqrt(S(i, i) S(j, j)); a variable without a positive sum of squares takes the
  // factor 1 in place of 1 / sqrt(S(i, i)).
  virtual void Correlaciones(Tmatriz* c) const;
  // Every column centred at its own weighted mean; missing elements stay missing.
  void centrar();
  // The mean of all valid elements; MissingValue when there is none.
  double Getmedia() const;
  // sqrt(sum over the columns of their corrected sums of squares / (N - 1)), N the count of
  // valid elements: 0 when N = 1, MissingValue when N < 1.
  double GetDesvio() const;
  // The largest column maximum less the smallest column minimum, over the columns that hold
  // a valid value; MissingValue when none does.
  double GetRecorrido() const;

  // --- Least squares and forms ---------------------------------------------------------------
  // With X this matrix. When X'WX (or X'X) is singular the target is filled with missing
  // values and the result is false; a size mismatch shows the product's message and leaves
  // the target as it was.
  // c = X (X'WX)^-1 X' (without w, W = I), exactly symmetric and flagged so.
  bool HAT(TStatMatrix& c, const TvectorReal* w = nullptr) const;
  // z = X (X'X)^-1 X' y and z = (I - X (X'X)^-1 X') y.
  bool proyeccion(const TvectorReal& y, TvectorReal& z) const;
  bool proyeccionresidual(const TvectorReal& y, TvectorReal& z) const;
  // b = (X'X)^-1 X'y and b = (X'WX)^-1 X'Wy.
  bool solve(const TvectorReal& y, TvectorReal& b) const;
  bool solve(const TvectorReal& y, const TvectorReal& w, TvectorReal& b) const;
  // x'Ax for a square A of x's order (unweighted, no missing-value test); otherwise the
  // conformity message and MissingValue.
  double formacuadratica(const TvectorReal& x) const;
  // x'Ay when the rows match x and the columns y; MissingValue when any element involved is
  // missing; otherwise the same message and MissingValue.
  double formBilineal(const TvectorReal& x, const TvectorReal& y) const;
  // a = U diag(sqrt(w)) from a fresh decomposition: a a' is the matrix when it is symmetric
  // positive semidefinite.
  void Raiz(Tmatriz& a);

  // --- Shape and order -----------------------------------------------------------------------
  // s becomes the block r of this matrix (missing where r reaches outside it).
  void Submatriz(const TRect& r, Tmatriz& s) const;
  // This matrix becomes [A 0; 0 B].
  void ExtenderDiagonalmente(const Tmatriz& b);
  // Rows reordered ascending by the given column (missing values first), whole rows moving
  // with frequencies and labels, with the quicksort of TvectorReal::ordenar.
  virtual void sortby(int columna);

  bool GetSVDCalculada() const { return FSVDCalculada; }
  bool GetEigenCalculado() const { return EigenCalculado; }
  bool GetInversaCalculada() const { return FInversaCalculada; }

  // The decomposition (or the eigen results right after Eigen): read, never keep.
  Tmatriz FU;
  Tmatriz FV;
  TvectorReal FW;

 private:
  // The target's values become the missing code, in the given shape.
  static void LlenarConFaltantes(Tmatriz& a, int filas, int cols);
  static void LlenarConFaltantes(TvectorReal& v, int n);
  // The decomposition when the cache is stale.
  void AsegurarSVD();

  bool FSVDCalculada = false;
  bool EigenCalculado = false;
  bool FRangoCalculado = false;
  bool FInversaCalculada = false;
  std::int32_t FRango = 0;
  long double FDeterminante = 0;
};

// d'Md over d = x - y (0 where either is missing), of length min(|x|, |y|); d'd without m.
// When m does not conform with d the product's message is shown and the result is
// MissingValue.
double DistanciaGeneralizada(const TvectorReal& x, const TvectorReal& y, const Tmatriz* m);

}  // namespace corvana

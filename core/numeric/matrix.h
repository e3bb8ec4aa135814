// Tmatriz: the real matrix of the program, a list of column vectors (TvectorReal) numbered
// from 1 in both directions. It reads MissingValue outside its bounds, changes shape, copies
// and transposes itself, and builds the products, cross products and traces of the linear
// models. The statistical matrix derives from it and adds the linear algebra; analyses derive
// their own matrices from both.
//
// Each column keeps its values in one contiguous array, and the products and scans run over
// those arrays; Getvalue and Setvalue stay the interface for callers and descendants. A
// descendant may hold its elements elsewhere (the packed triangle of a distance matrix) by
// overriding the access and shape operations; the products, decompositions and scans that
// read the column arrays directly then do not apply to it (they assert so in debug builds),
// and callers copy it into a plain matrix with CopiarEn first.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/numeric/real_vector.h"

namespace corvana {

class Tmatriz;

// The one row view of a matrix: a vector whose values are those of row MiFila, so that
// every statistic of TvectorReal works on a row. Writes reach the matrix.
class TFila : public TvectorReal {
 public:
  explicit TFila(Tmatriz& matriz) : MiMatriz(&matriz) {}
  double Getvalue(int j) const override;
  // Writes the matrix element (index errors first), then the view's own element.
  void Setvalue(int j, double x) override;

 private:
  friend class Tmatriz;
  Tmatriz* MiMatriz;
  std::int32_t MiFila = 0;
};

class Tmatriz {
 public:
  Tmatriz();
  // Copies have their own columns and their own row view.
  Tmatriz(const Tmatriz& otra);
  Tmatriz& operator=(const Tmatriz& otra);
  // A move takes the other's columns as a copy would copy them; the other is left without
  // any, to be given a shape (dim) before it is used again.
  Tmatriz(Tmatriz&& otra);
  Tmatriz& operator=(Tmatriz&& otra);
  virtual ~Tmatriz();

  // --- Access ------------------------------------------------------------------------------
  // MissingValue when i is outside 1..GetRows or j outside 1..GetColumns.
  virtual double Getvalue(int i, int j) const;
  // A j outside 1..GetColumns raises ErrorDeIndice; an i past the end of column j appends one
  // element to that column only (columns built by appending rely on it).
  virtual void Setvalue(int i, int j, double x);
  // The length of column 1 (0 without columns).
  virtual int GetRows() const;
  virtual int GetColumns() const;
  // The column itself: writes through it reach the matrix but do not call ResetearFlags.
  // Valid until the next dim, colapsar or DeleteColumn. Raises ErrorDeIndice outside.
  virtual TvectorReal& GetCol(int j);
  const TvectorReal& GetCol(int j) const;
  // Elements 1..min(GetRows, v.Count) of column j take the values of v.
  void SetCol(int j, const TvectorReal& v);
  // The row view, repointed to row i; one object per matrix, valid until the next GetRow.
  TFila& GetRow(int i);
  // The stored values of column j, which Getvalue reads, for the loops that scan a column
  // too long to read element by element. The writable form drops the column's caches first
  // and does not call ResetearFlags: write before asking the column for a statistic again.
  std::span<const double> Valores(int j) const;
  std::span<double> Valores(int j);

  // --- Shape -------------------------------------------------------------------------------
  // cols columns of rows missing elements.
  virtual void dim(int rows, int cols);
  virtual void colapsar();
  // The GetRows x GetColumns block becomes 0.
  virtual void SetToZero();
  void SetToIdentity(int n);
  void AddRow();
  void AddColumn();
  // Raise ErrorDeIndice outside the matrix.
  virtual void DeleteRow(int i);
  virtual void DeleteColumn(int j);
  // Kept as operations that do nothing: no caller of this matrix inserts or merges columns.
  void InserColumn(int j);
  void Append(const Tmatriz& a);
  void Merge(const Tmatriz& a);
  // Whole elements move: values, frequencies and labels.
  virtual void ExchangeRows(int i, int j);
  // Exchanges the two column objects; drops no cache of a descendant.
  virtual void ExchangeColumns(int i, int j);
  // The matrix is a list of columns: a sort that drags a list along reorders its columns.
  void Exchange(int i, int j) { ExchangeColumns(i, j); }
  // Deletes every row holding an element exactly equal to MissingValue.
  void DropMissing();
  // The same, deleting line i - 1 of the row labels for every deleted row i; a list too
  // short for a row to delete raises ErrorDeIndice before anything changes.
  void DropMissing(std::vector<std::string>& lista);
  // Deletes the rows missing in this matrix or in b from both. Matrices with different
  // numbers of rows show a message and stay as they are.
  void DropMissingSimultaneo(Tmatriz& b);

  // --- Copies and rearrangements -------------------------------------------------------------
  // a becomes a copy (columns with frequencies, labels and caches). A symmetric matrix copies
  // its lower triangle and mirrors it, values only.
  virtual void CopiarEn(Tmatriz& a) const;
  void CopiarDesde(const Tmatriz& a);
  // The transpose, values only; a symmetric matrix stays as it is.
  void transponer();
  void transpuesta(Tmatriz& a) const;
  // The columns stacked, column 1 first, with values, frequencies and labels.
  virtual void vect(TvectorReal& v) const;
  // a becomes the GetRows x GetRows matrix of this diagonal, zeros elsewhere.
  void Diagonalizar(Tmatriz& a) const;
  // Element-wise absolute value; missing elements stay missing.
  void absM(Tmatriz& a) const;
  // Element-wise product over this matrix's shape; a smaller b reads as missing beyond its
  // bounds and that code enters the arithmetic.
  void MultiplicacionElementoPorElemento(const Tmatriz& b, Tmatriz& a) const;
  void productopuntoapunto(const Tmatriz& b, Tmatriz& c) const;
  // Element (k + rows_b (i - 1), l + cols_b (j - 1)) of c is (i, j) * b(k, l).
  void ProductoKroneker(const Tmatriz& b, Tmatriz& c) const;

  // --- Arithmetic in place, over GetRows x GetColumns --------------------------------------
  void SumarMatriz(const Tmatriz& a);
  void RestarMatriz(const Tmatriz& a);
  // (i, j) + c * a(i, j).
  void SumarMatriz(double c, const Tmatriz& a);
  // Every valid element times e.
  void MultiplicarPorEscalar(double e);
  // The sum of the columns' (weighted) sums; a column without valid values adds its
  // missing code.
  virtual double total() const;
  // MissingValue when not square.
  double Traza() const;
  // trace(A'Y): a missing value in a column pair makes that column's term missing.
  double TrazaDelProductoMatrizTranspuestaPorArgumento(const Tmatriz& y) const;
  // trace(AY') over the pairs where both elements are valid.
  double TrazaDelProductoMatrizPorArgumentoTranspuesto(const Tmatriz& y) const;

  // --- Products ------------------------------------------------------------------------------
  // Sums run in extended precision. "Weighted" multiplies each term by the frequency of
  // this matrix's element in it. A size mismatch shows the conformity message and leaves the
  // target untouched; the target may be an operand.
  // c = AB, weighted.
  void PosMultiplicarPor(const Tmatriz& b, Tmatriz& c) const;
  // y = Ax, weighted.
  void PosMultiplicarPor(const TvectorReal& x, TvectorReal& y) const;
  void PosMultiplicarPorVector(const TvectorReal& x, TvectorReal& y) const;
  // y = x'A.
  void PreMultiplicarPorVector(const TvectorReal& x, TvectorReal& y) const;
  // y = A'x.
  void PosMultiplicarTranspuestaPor(const TvectorReal& x, TvectorReal& y) const;
  // c = A'B, weighted.
  void PosMultiplicarTranspuestaPor(const Tmatriz& b, Tmatriz& c) const;
  // c = AB', weighted, skipping every term with an element that is not valid.
  void PosMultiplicarPorTranspuesta(const Tmatriz& b, Tmatriz& c) const;
  // c = A' diag(w) B, weighted.
  void PosMultiplicarTranspuestaPor(const Tmatriz& b, const TvectorReal& w, Tmatriz& c) const;
  // y = A' diag(w) x.
  void PosMultiplicarTranspuestaPor(const TvectorReal& x, const TvectorReal& w,
                                    TvectorReal& y) const;
  // a = X' diag(w) X with a(i, j) = a(j, i) = sum_k X(k, i) X(k, j) f(k, j) w(k), i <= j;
  // without w the weights are 1. a is flagged symmetric.
  void XprimaX(Tmatriz& a, const TvectorReal* w) const;
  void XprimaX(Tmatriz& a) const { XprimaX(a, nullptr); }
  // a = X'MX, as A'M and then that times X.
  void XprimaMX(Tmatriz& a, const Tmatriz& m) const;

  // Drops the caches of a descendant; every change of shape or content calls it.
  virtual void ResetearFlags() {}

 protected:
  // After a change of shape or content: the content may no longer be symmetric.
  void Cambio();
  // Empty while every frequency of the column is 1.
  std::span<const std::int32_t> Frecuencias(int j) const;
  // The target of a product: dimensioned to filas x cols and given the values, column by
  // column (valores holds them column-major), with fresh frequencies and labels.
  void Recibir(int filas, int cols, std::vector<double>&& valores);
  // This matrix's GetRows x GetColumns values as one plain array, as a product reads them.
  struct ComoPlano {
    bool porFilas = false;               // row-major (otherwise column-major)
    bool ponderar = false;               // each value times its frequency
    bool soloValidos = false;            // elements that are not valid become 0
    const TvectorReal* pesos = nullptr;  // row i also times pesos(i)
  };
  std::vector<double> Plano(const ComoPlano& como) const;

  // Set by XprimaX and by the statistical matrix's hat matrix on their results; cleared by
  // every change that can break the symmetry. While set, copies mirror the lower triangle.
  bool Fsimetrica = false;

 private:
  friend class TvectorReal;
  // The statistical matrix writes its decompositions and results into plain Tmatriz targets
  // (its singular vectors among them) through the same array seams.
  friend class TStatMatrix;
  // Rows 1..filas of column j as a plain array; a shorter column is padded with MissingValue
  // in relleno, as Getvalue reads it.
  const double* Columna(int j, int filas, std::vector<double>& relleno) const;
  // Writes GetRows x GetColumns values (column-major) in place, keeping the frequencies and
  // labels; a short column is lengthened as Setvalue would.
  void Reemplazar(const std::vector<double>& valores);
  // y becomes a fresh vector holding valores.
  static void Entregar(std::vector<double>&& valores, TvectorReal& y);
  // Keeps the rows whose flag is true, in every column.
  void ConservarFilas(const std::vector<bool>& conservar);
  std::vector<bool> FilasCompletas() const;

  std::vector<std::unique_ptr<TvectorReal>> columnas_;
  std::unique_ptr<TFila> FRow;
};

// True when m is square with at least one row, exactly 1 on the diagonal and 0 elsewhere.
bool EsIdentidad(const Tmatriz& m);

}  // namespace corvana

// Least squares with TStatMatrix as the design matrix X: hat matrix, projections and the
// normal-equation solutions; and the quadratic, bilinear and distance forms. A singular X'X
// gives false and a target of missing values, never coefficients from a failed inversion.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/numeric/stat_matrix.h"
#include "core/ui_services.h"
#include "texts/core.h"

namespace corvana {

namespace {

void NoConforman() { Ui().Informacion(std::string(TextoDe(Texto::MatrizYVectorNoConformanTxAx))); }

bool HayFaltantes(const TvectorReal& v) {
  for (int i = 1; i <= v.Count(); ++i) {
    if (!EsValido(v.Getvalue(i))) return true;
  }
  return false;
}

}  // namespace

bool TStatMatrix::HAT(TStatMatrix& c, const TvectorReal* w) const {
  TStatMatrix inversa;
  const bool invertida = w != nullptr ? InvXprimaX(inversa, *w) : InvXprimaX(inversa);
  if (!invertida) {
    LlenarConFaltantes(c, GetRows(), GetRows());
    return false;
  }
  TStatMatrix t;
  PosMultiplicarPor(inversa, t);
  t.PosMultiplicarPorTranspuesta(*this, c);
  // The two products leave the triangles an ulp apart; the upper one takes the lower, as a
  // copy of a symmetric matrix would, so the matrix and its copies agree.
  const int n = c.GetRows();
  for (int j = 2; j <= n; ++j) {
    std::span<double> columna = c.Valores(j);
    for (int i = 1; i < j; ++i) columna[static_cast<std::size_t>(i - 1)] = c.Getvalue(j, i);
  }
  c.Fsimetrica = true;
  return true;
}

bool TStatMatrix::solve(const TvectorReal& y, TvectorReal& b) const {
  TvectorReal xy;
  PosMultiplicarTranspuestaPor(y, xy);
  if (y.Count() != GetRows()) return false;
  TStatMatrix inversa;
  if (!InvXprimaX(inversa)) {
    LlenarConFaltantes(b, GetColumns());
    return false;
  }
  inversa.PosMultiplicarPorVector(xy, b);
  return true;
}

bool TStatMatrix::solve(const TvectorReal& y, const TvectorReal& w, TvectorReal& b) const {
  TvectorReal xwy;
  PosMultiplicarTranspuestaPor(y, w, xwy);
  if (y.Count() != GetRows()) return false;
  TStatMatrix inversa;
  if (!InvXprimaX(inversa, w)) {
    LlenarConFaltantes(b, GetColumns());
    return false;
  }
  inversa.PosMultiplicarPorVector(xwy, b);
  return true;
}

bool TStatMatrix::proyeccion(const TvectorReal& y, TvectorReal& z) const {
  TvectorReal b;
  if (!solve(y, b)) {
    if (y.Count() == GetRows()) LlenarConFaltantes(z, GetRows());
    return false;
  }
  PosMultiplicarPorVector(b, z);
  return true;
}

bool TStatMatrix::proyeccionresidual(const TvectorReal& y, TvectorReal& z) const {
  TvectorReal ajustados;
  if (!proyeccion(y, ajustados)) {
    if (y.Count() == GetRows()) LlenarConFaltantes(z, GetRows());
    return false;
  }
  y.RestarVector(ajustados, z);
  return true;
}

double TStatMatrix::formacuadratica(const TvectorReal& x) const {
  const int n = GetRows();
  if (GetColumns() != n || x.Count() != n) {
    NoConforman();
    return MissingValue;
  }
  long double s = 0;
  for (int j = 1; j <= n; ++j) {
    const std::span<const double> col = Valores(j);
    long double aj = 0;
    for (int i = 1; i <= n; ++i) aj += static_cast<long double>(x.Getvalue(i)) * col[i - 1];
    s += aj * x.Getvalue(j);
  }
  return static_cast<double>(s);
}

double TStatMatrix::formBilineal(const TvectorReal& x, const TvectorReal& y) const {
  if (GetRows() != x.Count() || GetColumns() != y.Count()) {
    NoConforman();
    return MissingValue;
  }
  // x'A of a missing x can still read as a valid number, so every operand is tested.
  if (HayFaltantes(x) || HayFaltantes(y)) return MissingValue;
  for (int j = 1; j <= GetColumns(); ++j) {
    if (HayFaltantes(GetCol(j))) return MissingValue;
  }
  TvectorReal xa;
  PreMultiplicarPorVector(x, xa);
  return xa.ProductoPunto(y);
}

void TStatMatrix::Raiz(Tmatriz& a) {
  svd();
  const int filas = FU.GetRows();
  const int cols = FU.GetColumns();
  std::vector<double> v(static_cast<std::size_t>(filas) * static_cast<std::size_t>(cols));
  for (int j = 1; j <= cols; ++j) {
    const double raiz = std::sqrt(FW.Getvalue(j));
    const std::span<const double> u = FU.Valores(j);
    for (int i = 0; i < filas; ++i)
      v[static_cast<std::size_t>(i) + static_cast<std::size_t>(j - 1) * filas] = u[i] * raiz;
  }
  a.Recibir(filas, cols, std::move(v));
}

double DistanciaGeneralizada(const TvectorReal& x, const TvectorReal& y, const Tmatriz* m) {
  const int n = std::min(x.Count(), y.Count());
  TvectorReal d;
  d.dim(n);
  for (int i = 1; i <= n; ++i) {
    const double a = x.Getvalue(i);
    const double b = y.Getvalue(i);
    d.Setvalue(i, EsValido(a) && EsValido(b) ? a - b : 0.0);
  }
  TvectorReal md;
  if (m != nullptr) {
    m->PosMultiplicarPorVector(d, md);
    if (m->GetColumns() != n) return MissingValue;
  } else {
    md = d;
  }
  long double s = 0;
  for (int i = 1; i <= md.Count() && i <= n; ++i)
    s += static_cast<long double>(d.Getvalue(i)) * md.Getvalue(i);
  return static_cast<double>(s);
}

}  // namespace corvana

#include "stats/multivariate/correspondence_analysis.h"

#include <cmath>

#include "core/errors.h"
#include "core/missing_value.h"

namespace corvana {

namespace {

// Sums of the rows and of the columns of m.
void SumasDeCorrespondencia(const Tmatriz& m, TvectorReal& filas, TvectorReal& columnas) {
  const int r = m.GetRows();
  const int c = m.GetColumns();
  filas.dim(r);
  columnas.dim(c);
  for (int j = 1; j <= c; ++j) {
    double s = 0;
    for (int i = 1; i <= r; ++i) s += m.Getvalue(i, j);
    columnas.Setvalue(j, s);
  }
  for (int i = 1; i <= r; ++i) {
    double s = 0;
    for (int j = 1; j <= c; ++j) s += m.Getvalue(i, j);
    filas.Setvalue(i, s);
  }
}

// The diagonal matrix of 1/sqrt(m) for the masses m.
void DiagonalDeMasas(const TvectorReal& masas, TStatMatrix& d) {
  const int n = masas.Count();
  d.dim(n, n);
  d.SetToZero();
  for (int i = 1; i <= n; ++i) d.Setvalue(i, i, 1 / std::sqrt(masas.Getvalue(i)));
}

// Whether every element is positive: a zero mass would be divided by.
bool MasasPositivas(const TvectorReal& masas) {
  for (int i = 1; i <= masas.Count(); ++i)
    if (!(masas.Getvalue(i) > 0)) return false;
  return true;
}

// a := D1 * U * D2 for diagonal D1 (given by its matrix) and D2 (the singular values d);
// column k of the result is column k of U scaled by d_k, row i by D1(i, i).
void CoordenadasPrincipales(const Tmatriz& d1, const Tmatriz& u, const TvectorReal& d,
                            TStatMatrix& a) {
  const int filas = u.GetRows();
  const int ejes = u.GetColumns();
  a.dim(filas, ejes);
  for (int k = 1; k <= ejes; ++k)
    for (int i = 1; i <= filas; ++i)
      a.Setvalue(i, k, d1.Getvalue(i, i) * u.Getvalue(i, k) * d.Getvalue(k));
}

}  // namespace

bool TCorrespondenceAnalisys::execute() {
  const Tmatriz& x = *X;
  const int r = x.GetRows();
  const int c = x.GetColumns();

  // Correspondence matrix and masses.
  x.CopiarEn(P);
  TvectorReal sumasFilas;
  SumasDeCorrespondencia(P, sumasFilas, tc);
  double n = 0;
  for (int j = 1; j <= c; ++j) n += tc.Getvalue(j);
  // A row or column without frequencies has no profile: stop before dividing by its mass.
  if (!MasasPositivas(sumasFilas) || !MasasPositivas(tc) || !(n > 0))
    throw ErrorCorvana("Division by zero");
  for (int j = 1; j <= c; ++j)
    for (int i = 1; i <= r; ++i) P.Setvalue(i, j, P.Getvalue(i, j) / n);
  SumasDeCorrespondencia(P, tr, tc);

  // Independence and standardised residuals.
  RC.dim(r, c);
  E.dim(r, c);
  for (int j = 1; j <= c; ++j)
    for (int i = 1; i <= r; ++i) {
      const double esperado = tr.Getvalue(i) * tc.Getvalue(j);
      RC.Setvalue(i, j, esperado);
      E.Setvalue(i, j, P.Getvalue(i, j) - esperado);
    }
  DiagonalDeMasas(tr, Dr);
  DiagonalDeMasas(tc, Dc);
  Q.dim(r, c);
  for (int j = 1; j <= c; ++j)
    for (int i = 1; i <= r; ++i)
      Q.Setvalue(i, j, Dr.Getvalue(i, i) * E.Getvalue(i, j) * Dc.Getvalue(j, j));

  // Decomposition, its values descending with U and V given the same permutation.
  Q.svd();
  TvectorReal negados;
  Q.FW.CopiarEn(negados);
  negados.MultiplicarPorEscalar(-1);
  TvectorReal copia;
  negados.CopiarEn(copia);
  const int ejes = negados.Count();
  negados.OrdenarArrastrando(Q.FU, 1, ejes);
  copia.OrdenarArrastrando(Q.FV, 1, ejes);
  negados.MultiplicarPorEscalar(-1);
  negados.CopiarEn(Q.FW);

  // Principal coordinates; the rows of a Burt table are brought to the scale of the
  // indicator table's rows, whose singular values are the square roots of these.
  CoordenadasPrincipales(Dr, Q.FU, Q.FW, F);
  if (!simple)
    for (int k = 1; k <= F.GetColumns(); ++k) {
      const double d = Q.FW.Getvalue(k);
      if (!(d > 0)) continue;
      const double factor = 1 / std::sqrt(d);
      for (int i = 1; i <= F.GetRows(); ++i) F.Setvalue(i, k, F.Getvalue(i, k) * factor);
    }
  CoordenadasPrincipales(Dc, Q.FV, Q.FW, C);

  // Chi-square contributions: n s_ij^2 = (x_ij - e_ij)^2 / e_ij.
  chi.dim(r, c);
  chicuadrado = 0;
  for (int j = 1; j <= c; ++j)
    for (int i = 1; i <= r; ++i) {
      const double s = Q.Getvalue(i, j);
      chi.Setvalue(i, j, s * s * n);
      chicuadrado += s * s * n;
    }
  return true;
}

double TCorrespondenceAnalisys::getinercia(int i) const {
  if (i < 1 || i > Ejes()) return MissingValue;
  const double d = Q.FW.Getvalue(i);
  return simple ? d * d : d;
}

double TCorrespondenceAnalisys::getinerciatotal() const {
  double total = 0;
  for (int i = 1; i <= Ejes(); ++i) total += getinercia(i);
  return total;
}

double TCorrespondenceAnalisys::getContribucionalchicuadrado(int i) const {
  const double total = getinerciatotal();
  const double inercia = getinercia(i);
  if (!(total > 0) || !EsValido(inercia)) return MissingValue;
  return chicuadrado * inercia / total;
}

}  // namespace corvana

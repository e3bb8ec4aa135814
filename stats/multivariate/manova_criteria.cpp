// The multivariate criteria and their F approximations (Rao's for Wilks' Λ, Pillai's and the
// Lawley-Hotelling trace by the number of non-zero roots s, Roy's upper bound).
#include "stats/multivariate/manova_criteria.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/missing_value.h"
#include "core/numeric/f_distribution.h"

namespace corvana {

namespace {

// A degree of freedom rounded to the nearest integer, a half to the even one (the default
// rounding mode).
int GradosRedondeados(double x) { return static_cast<int>(std::nearbyint(x)); }

// trace(a · b) of two square matrices of one order.
double TrazaDelProducto(const TStatMatrix& a, const TStatMatrix& b) {
  long double s = 0;
  for (int i = 1; i <= a.GetRows(); ++i)
    for (int k = 1; k <= a.GetColumns(); ++k)
      s += static_cast<long double>(a.Getvalue(i, k)) * b.Getvalue(k, i);
  return static_cast<double>(s);
}

// θ: the largest eigenvalue of L⁻¹·H·L⁻ᵀ with L·L' = E from E's spectral decomposition;
// MissingValue when L cannot be inverted. The matrix is symmetric positive semidefinite, so
// its largest singular value is that eigenvalue.
double RaizDeRoy(const TStatMatrix& H, const TStatMatrix& E) {
  TStatMatrix e;
  E.CopiarEn(e);
  TStatMatrix L;
  e.Raiz(L);
  if (!L.Invertir()) return MissingValue;
  TStatMatrix LH;
  L.PosMultiplicarPor(H, LH);
  TStatMatrix M;
  LH.PosMultiplicarPorTranspuesta(L, M);
  // Symmetric up to rounding: the decomposition sees its mean with the transpose.
  for (int i = 1; i <= M.GetRows(); ++i)
    for (int j = 1; j < i; ++j) {
      const double m = (M.Getvalue(i, j) + M.Getvalue(j, i)) / 2;
      M.Setvalue(i, j, m);
      M.Setvalue(j, i, m);
    }
  const TvectorReal& valores = M.GetAutovalores();
  return valores.Count() > 0 ? valores.Getvalue(1) : MissingValue;
}

}  // namespace

TPruebaManova PruebaManova(TCriterioMANOVA criterio, const TStatMatrix& H, int q,
                           const TStatMatrix& E, int ve) {
  TPruebaManova r{MissingValue, MissingValue, 0, 0, MissingValue};
  TStatMatrix T;
  E.CopiarEn(T);
  if (H.GetRows() == T.GetRows() && H.GetColumns() == T.GetColumns()) T.SumarMatriz(H);
  const int orden = T.GetRows();
  if (orden == 0 || ve <= 0 || q <= 0) return r;
  const int sp = T.GetRango();
  if (sp != orden) return r;

  const double m1 = ve - (sp - q + 1) / 2.0;
  const double m2 = (sp * q - 2) / 4.0;
  const double d = static_cast<double>(sp) * sp + static_cast<double>(q) * q - 5;
  const double t = d > 0 ? std::sqrt((static_cast<double>(sp) * sp * q * q - 4) / d) : 1;
  const int s = std::min(sp, q);
  const double m = (std::abs(sp - q) - 1) / 2.0;
  const double nn = (ve - sp - 1) / 2.0;

  switch (criterio) {
    case Wilks: {
      TStatMatrix e;
      E.CopiarEn(e);
      const double lambda = e.GetDeterminante() / T.GetDeterminante();
      const double raiz = std::pow(lambda, 1 / t);
      r.estadistico = lambda;
      r.F = (1 - raiz) / raiz * (m1 * t - 2 * m2) / (sp * q);
      r.glNumerador = sp * q;
      r.glDenominador = GradosRedondeados(m1 * t - 2 * m2);
      break;
    }
    case Pillai: {
      TStatMatrix inversa;
      T.CopiarEn(inversa);
      if (!inversa.Invertir()) return r;
      const double v = TrazaDelProducto(H, inversa);
      r.estadistico = v;
      r.F = (2 * nn + s + 1) / (2 * m + s + 1) * v / (s - v);
      r.glNumerador = GradosRedondeados(s * (2 * m + s + 1));
      r.glDenominador = GradosRedondeados(s * (2 * nn + s + 1));
      break;
    }
    case LawHot: {
      TStatMatrix inversa;
      E.CopiarEn(inversa);
      if (!inversa.Invertir()) return r;
      const double u = TrazaDelProducto(inversa, H);
      r.estadistico = u;
      r.F = 2 * (s * nn + 1) * u / (static_cast<double>(s) * s * (2 * m + s + 1));
      r.glNumerador = GradosRedondeados(s * (2 * m + s + 1));
      r.glDenominador = GradosRedondeados(2 * (s * nn + 1));
      break;
    }
    case Roy: {
      const int rm = std::max(sp, q);
      r.glNumerador = rm;
      r.glDenominador = GradosRedondeados(ve - rm + q);
      const double theta = RaizDeRoy(H, E);
      if (!EsValido(theta)) return r;
      r.estadistico = theta;
      r.F = (ve - rm + q) * theta / rm;
      break;
    }
  }
  if (!std::isfinite(r.F) || !std::isfinite(r.estadistico)) {
    r.estadistico = MissingValue;
    r.F = MissingValue;
    return r;
  }
  r.p = 1 - FSnedecorDFunction(r.F, r.glNumerador, r.glDenominador, 0);
  return r;
}

}  // namespace corvana

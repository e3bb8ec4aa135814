/*
 * Turns a matrix of rows into principal components and answers questions about them. Calcular must
 * run first: it prepares the columns of X in place, decomposes them and fills the eigenvalues,
 * eigenvectors, scores, rebuilt matrix and total variance that the const methods read. The two
 * free functions work from those results, one testing a correlation taken from C, the other
 * comparing distances among the prepared rows with distances among the leading scores. Indices are
 * 1-based throughout.
 */
#include "stats/multivariate/principal_components.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/pearson_correlation.h"
#include "stats/multivariate/distance_matrix.h"

namespace corvana {

// Needs at least two rows, because the eigenvalues are divided by n - 1.
void TComponentesPrincipales::Calcular(TStatMatrix& X, bool estandarizar) {
  n = X.GetRows();
  m = X.GetColumns();
  for (int c = 1; c <= m; ++c) {
    TvectorReal& columna = X.GetCol(c);
    if (estandarizar) {
      columna.Estandarizar();
    } else {
      columna.centrar(columna.Media());
    }
  }
  X.ResetearFlags();

  // The decomposition's members are taken over: the scores are U diag(w) in place, and X
  // keeps only the prepared rows.
  X.svd();
  // The singular values are copied, while the two large matrices are moved out of X and are no
  // longer available there.
  const TvectorReal w = X.FW;
  S = std::move(X.FU);
  V = std::move(X.FV);
  X.ResetearFlags();
  lambda.dim(m);
  T = 0;
  const double gl = n - 1;
  for (int i = 1; i <= m; ++i) {
    const double wi = w.Getvalue(i);
    // A squared singular value over the degrees of freedom is a variance: 6 with 10 rows gives 36
    // / 9 = 4.
    lambda.Setvalue(i, wi * wi / gl);
    T += lambda.Getvalue(i);
    for (double& s : S.Valores(i)) s *= wi;
  }
  S.ResetearFlags();

  C.dim(m, m);
  for (int a = 1; a <= m; ++a)
    for (int b = 1; b <= m; ++b) {
      // C is rebuilt from the components instead of from the data; the sum is kept in long double
      // to limit rounding.
      long double suma = 0;
      for (int i = 1; i <= m; ++i)
        suma += static_cast<long double>(V.Getvalue(a, i)) * lambda.Getvalue(i) * V.Getvalue(b, i);
      C.Setvalue(a, b, static_cast<double>(suma));
    }
}

double TComponentesPrincipales::Proporcion(int i) const { return lambda.Getvalue(i) / T; }

double TComponentesPrincipales::ProporcionAcumulada(int i) const {
  double suma = 0;
  for (int h = 1; h <= i; ++h) suma += lambda.Getvalue(h);
  return suma / T;
}

// Relies on the descending order of the eigenvalues. For 2.5, 0.4 and 0.1 the mean is 1, the loop
// stops at i = 2 and the result is 1.
int TComponentesPrincipales::EjesAutomaticos() const {
  const double media = T / m;
  int i = 1;
  // Past the last eigenvalue the reader gives MissingValue, below every mean.
  while (lambda.Getvalue(i) >= media) ++i;
  return i - 1;
}

double TComponentesPrincipales::CorrelacionConLaVariable(int v, int c) const {
  const double q = V.Getvalue(v, c) * std::sqrt(lambda.Getvalue(c));
  const double varianza = C.Getvalue(v, v);
  if (varianza > 0) return q / std::sqrt(varianza);
  return q == 0 ? 0.0 : MissingValue;
}

// The shares of a row over all m components add up to 100: scores 3 and 4 give 36 and 64.
double TComponentesPrincipales::CRI(int fila, int g) const {
  double suma = 0;
  for (int h = 1; h <= m; ++h) {
    const double s = S.Getvalue(fila, h);
    suma += s * s;
  }
  if (!(suma > 0)) return MissingValue;
  const double s = S.Getvalue(fila, g);
  return 100 * s * s / suma;
}

double ProbabilidadDeCorrelacion(const Tmatriz& C, int n, int a, int b) {
  const double producto = C.Getvalue(a, a) * C.Getvalue(b, b);
  // The negated comparison also catches NaN, so the square root and the division below get a
  // positive product.
  if (!(producto > 0)) return MissingValue;
  const double r = C.Getvalue(a, b) / std::sqrt(producto);
  if (std::abs(r) >= 1 || n <= 2) return 0;
  return PValorDeCorrelacion(r, n);
}

// X must still hold the rows prepared by Calcular, so that both sets of distances are on the same
// footing.
double CorrelacionCofenetica(TStatMatrix& X, const Tmatriz& S, int k) {
  const int n = X.GetRows();
  TStatMatrix reducido;
  reducido.dim(n, k);
  for (int c = 1; c <= k; ++c) {
    const auto desde = S.Valores(c);
    auto hacia = reducido.Valores(c);
    for (std::size_t i = 0; i < hacia.size(); ++i) hacia[i] = desde[i];
  }
  reducido.ResetearFlags();
  const auto medir = [](TStatMatrix& datos, TDistancia& d) {
    d.Tipo = TTipoDistancia::AverageEuclidean;
    d.data = &datos;
    d.execute();
  };
  TDistancia completo, reducida;
  medir(X, completo);
  medir(reducido, reducida);

  std::vector<double> x, y;
  // Each pair is visited once, n(n - 1) / 2 in all: 4 rows give 6 pairs.
  const auto pares = static_cast<std::size_t>(n) * static_cast<std::size_t>(n - 1) / 2;
  x.reserve(pares);
  y.reserve(pares);
  for (int a = 1; a < n; ++a)
    for (int b = a + 1; b <= n; ++b) {
      x.push_back(completo.Getvalue(a, b));
      y.push_back(reducida.Getvalue(a, b));
    }
  const SumasCentradas s = SumarCentrado(x, y);
  // Taking the roots separately keeps the product of two large sums from overflowing.
  const double raiz = std::sqrt(s.Cxx) * std::sqrt(s.Cyy);
  if (!(raiz > 0)) return MissingValue;
  return s.Cxy / raiz;
}

}  // namespace corvana

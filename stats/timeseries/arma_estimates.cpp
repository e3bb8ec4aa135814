/*
 * Turns a finished ARMA fit into parameter estimates, residuals and a covariance matrix, and
 * derives standard errors from them. EstimadosARMA copies the parameter vector, lists the free
 * positions, forms J'J from the fit's work matrix and scales its inverse by the residual variance.
 * The member functions then read that result: a parameter's position is looked up in libres to
 * find its row in C, and invertida decides whether C means anything.
 */
#include "stats/timeseries/arma_estimates.h"

#include <cmath>
#include <cstddef>

#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

namespace {

// The index of position c among the free parameters; -1 when it is not free.
int IndiceLibreARMA(const TEstimadosARMA& e, int c) {
  for (std::size_t i = 0; i < e.libres.size(); ++i)
    if (e.libres[i] == c) return static_cast<int>(i);
  return -1;
}

double CovarianzaARMA(const TEstimadosARMA& e, int a, int b) {
  return e.C[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
}

}  // namespace

double TEstimadosARMA::ErrorEstandar(int c) const {
  const int i = IndiceLibreARMA(*this, c);
  if (!invertida || i < 0) return MissingValue;
  return std::sqrt(CovarianzaARMA(*this, i, i));
}

// Needs posMu > 0, because Valor(0) would index outside the vector. With one unrestricted lag (r =
// 1) of 0.5 and a constant of 2, D is 0.5 and the mean is 4.
double TEstimadosARMA::MuY() const {
  double D = 1;
  for (int j = 1; j <= p; ++j) D -= restricAR[static_cast<std::size_t>(j - 1)] * Valor(j);
  return Valor(posMu) / D;
}

double TEstimadosARMA::ErrorEstandarMuY() const {
  if (!invertida) return MissingValue;
  double D = 1;
  for (int j = 1; j <= p; ++j) D -= restricAR[static_cast<std::size_t>(j - 1)] * Valor(j);
  const double mu = Valor(posMu);
  // g over the free parameters: mu r(j) / D² for an AR lag, 1/D for the constant, 0 for MA.
  std::vector<double> g(libres.size(), 0.0);
  // With the same r = 1, phi = 0.5 and mu = 2, D² is 0.25 and g is (2 / 0.25, 1 / 0.5) = (8, 2).
  for (std::size_t i = 0; i < libres.size(); ++i) {
    const int c = libres[i];
    if (c <= p) g[i] = mu * restricAR[static_cast<std::size_t>(c - 1)] / (D * D);
    if (c == posMu) g[i] = 1 / D;
  }
  double v = 0;
  for (std::size_t a = 0; a < g.size(); ++a)
    for (std::size_t b = 0; b < g.size(); ++b)
      v += g[a] * CovarianzaARMA(*this, static_cast<int>(a), static_cast<int>(b)) * g[b];
  return std::sqrt(v);
}

TEstimadosARMA EstimadosARMA(const TAjusteARMA& a, const TOpcionesARMA& o) {
  TEstimadosARMA e;
  const TMiFuncion& f = *a.funcion;
  const int p = f.p;
  const int q = f.q;
  const TipoMuS2Set tipo = MuS2SetDe(o.CheckBoxMu, o.CheckBoxS2);
  e.p = p;
  e.k = ParametrosARMA(tipo, p, q);
  e.posMu = PosicionMuARMA(tipo, p, q);
  e.posVarianza = PosicionVarianzaARMA(tipo, p, q);
  for (int c = 1; c <= e.k; ++c) e.parametros.push_back(f.Parametros.Getvalue(c));
  for (int j = 1; j <= p; ++j) e.restricAR.push_back(f.RestricAR[static_cast<std::size_t>(j - 1)]);

  // Residual i is e(p + i), in row q + p + i of the work matrix.
  const int m = a.T - p;
  e.residuos.dim(m);
  for (int i = 1; i <= m; ++i) e.residuos.Setvalue(i, f.M.Getvalue(q + p + i, 2));

  // The order of these pushes fixes the rows of C: AR lags, MA lags offset by p, then the
  // constant.
  for (int j = 1; j <= p; ++j)
    if (f.RestricAR[static_cast<std::size_t>(j - 1)] != 0) e.libres.push_back(j);
  for (int j = 1; j <= q; ++j)
    if (f.RestricMA[static_cast<std::size_t>(j - 1)] != 0) e.libres.push_back(p + j);
  if (e.posMu > 0) e.libres.push_back(e.posMu);

  const int n = static_cast<int>(e.libres.size());
  TStatMatrix jj;
  jj.dim(n, n);
  for (int x = 1; x <= n; ++x)
    for (int y = 1; y <= n; ++y) {
      // Column 2 of M holds the residual and column c + 2 the derivative for position c, so
      // position 1 is read from column 3.
      const int cx = e.libres[static_cast<std::size_t>(x - 1)] + 2;
      const int cy = e.libres[static_cast<std::size_t>(y - 1)] + 2;
      long double s = 0;
      for (int i = 1; i <= m; ++i)
        s += static_cast<long double>(f.M.Getvalue(q + p + i, cx)) * f.M.Getvalue(q + p + i, cy);
      jj.Setvalue(x, y, static_cast<double>(s));
    }
  // With no free parameter the test on n stops before Invertir, which leaves the inverse in jj
  // itself. Whenever invertida is false, C stays an n by n matrix of zeros.
  e.invertida = n > 0 && jj.Invertir();
  const double s2 = e.residuos.Varianza();
  e.C.assign(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(n), 0.0));
  if (e.invertida)
    for (int x = 1; x <= n; ++x)
      for (int y = 1; y <= n; ++y)
        e.C[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y - 1)] =
            s2 * jj.Getvalue(x, y);
  return e;
}

}  // namespace corvana

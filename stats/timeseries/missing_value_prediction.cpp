#include "stats/timeseries/missing_value_prediction.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/missing_value.h"

namespace corvana {

namespace {

// psi(1)..psi(L) as the prediction uses them: a weight below the representation tolerance
// enters as exactly 0, and L is the last weight left non-zero, which bounds every
// substitution (the weights of a stationary model fall below it after a few dozen lags).
std::vector<double> PesosDePrediccion(const TvectorReal& irf, int n) {
  std::vector<double> psi(static_cast<std::size_t>(n));
  std::size_t ultimo = 0;
  for (int k = 1; k < n; ++k) {
    const double w = irf.Getvalue(k + 1);
    if (std::fabs(w) < ErrorDeRepresentacion) continue;
    psi[static_cast<std::size_t>(k)] = w;
    ultimo = static_cast<std::size_t>(k);
  }
  psi.resize(ultimo + 1);
  return psi;
}

// v := Psi^-1 v, by forward substitution on the unit lower-triangular Toeplitz matrix of the
// weights: v(t) -= sum over j >= 1 of psi(j) v(t - j).
void SustitucionHaciaAdelante(const std::vector<double>& psi, std::vector<double>& v) {
  for (std::size_t t = 1; t < v.size(); ++t) {
    const std::size_t hasta = std::min(t, psi.size() - 1);
    double s = 0;
    for (std::size_t j = 1; j <= hasta; ++j) s += psi[j] * v[t - j];
    v[t] -= s;
  }
}

// v := Psi^-T v, by backward substitution: v(t) -= sum over j >= 1 of psi(j) v(t + j).
void SustitucionHaciaAtras(const std::vector<double>& psi, std::vector<double>& v) {
  const std::size_t n = v.size();
  for (std::size_t t = n; t-- > 0;) {
    const std::size_t hasta = std::min(n - 1 - t, psi.size() - 1);
    double s = 0;
    for (std::size_t j = 1; j <= hasta; ++j) s += psi[j] * v[t + j];
    v[t] -= s;
  }
}

}  // namespace

void TSerieTiempoDF::Calcular_Y() {
  const int n = Count();
  Ivector.dim(n);
  X.dim(0);
  Ym.dim(0);
  Yg.dim(0);
  Yvector.dim(0);
  std::vector<std::size_t> faltantes;
  std::vector<double> y0(static_cast<std::size_t>(n));
  for (int t = 1; t <= n; ++t) {
    const double y = Getvalue(t);
    Yvector.Setvalue(t, y);
    if (y == MissingValue) {
      Ivector.Setvalue(t, 1);
      faltantes.push_back(static_cast<std::size_t>(t - 1));
      continue;
    }
    y0[static_cast<std::size_t>(t - 1)] = y;
    if (faltantes.empty()) {
      Ivector.Setvalue(t, 0);
      X.Setvalue(X.Count() + 1, y);
    } else {
      Ivector.Setvalue(t, 2);
      Yg.Setvalue(Yg.Count() + 1, y);
    }
  }
  const int cant1 = static_cast<int>(faltantes.size());
  if (cant1 > 0) {
    const std::vector<double> psi = PesosDePrediccion(irf, n);
    // The rows of the missing positions of the precision matrix times the series with its
    // missing elements at 0: that is S21 X + S23 Yg, times S2. Psi^-T Psi^-1 y0.
    std::vector<double> b = y0;
    SustitucionHaciaAdelante(psi, b);
    SustitucionHaciaAtras(psi, b);
    // a = Psi^-1 e1, the first column of Psi^-1; its column u is a shifted down by u, so the
    // precision element of positions u <= v is sum over s = 0..n-1-v of a(s) a(s + v - u).
    std::vector<double> a(static_cast<std::size_t>(n));
    a[0] = 1;
    SustitucionHaciaAdelante(psi, a);
    S22.dim(cant1, cant1);
    for (int i = 1; i <= cant1; ++i)
      for (int j = i; j <= cant1; ++j) {
        const std::size_t u = faltantes[static_cast<std::size_t>(i - 1)];
        const std::size_t v = faltantes[static_cast<std::size_t>(j - 1)];
        double s = 0;
        for (std::size_t k = 0; k + v < static_cast<std::size_t>(n); ++k) s += a[k] * a[k + v - u];
        S22.Setvalue(i, j, s / S2);
        S22.Setvalue(j, i, s / S2);
      }
    // Non-singular by construction: a diagonal block of a positive-definite matrix.
    S22.Invertir();
    for (int i = 1; i <= cant1; ++i) {
      double ym = 0;
      for (int j = 1; j <= cant1; ++j)
        ym -= S22.Getvalue(i, j) * b[faltantes[static_cast<std::size_t>(j - 1)]] / S2;
      Ym.Setvalue(i, ym);
      Yvector.Setvalue(static_cast<int>(faltantes[static_cast<std::size_t>(i - 1)]) + 1, ym);
    }
  }
  Y_calculada = true;
}

double TSerieTiempoDF::get_Yvector(int i) {
  if (!Y_calculada) Calcular_Y();
  return Yvector.Getvalue(i);
}

}  // namespace corvana

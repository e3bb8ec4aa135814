#include "stats/timeseries/cross_correlation.h"

#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/fourier_transform.h"
#include "stats/timeseries/time_series.h"

namespace corvana {

namespace {

using ComplejosCruzados = std::vector<std::complex<double>>;

// The series' valid values less their mean, 0 at a missing record: a missing member then
// adds nothing to a sum of products, which is what skipping its pairs means.
ComplejosCruzados DesviosConCeros(const TSerieTiempo& serie, std::size_t largo) {
  ComplejosCruzados z(largo);
  const double media = serie.Media();
  for (int t = 1; t <= serie.Count(); ++t) {
    const double v = serie.Getvalue(t);
    if (EsValido(v)) z[static_cast<std::size_t>(t - 1)] = v - media;
  }
  return z;
}

// Two valid values at least, not all equal. A computed mean of equal values need not equal
// them, and the deviations would then be rounding left-overs instead of the 0 of 0/0.
bool TieneDispersion(const TSerieTiempo& serie) {
  return serie.NumeroDeObservaciones() >= 2 && serie.minimo() < serie.maximo();
}

// S(l) = sum over t of a(t) b(t - l), l = -Lmax..Lmax, at index l + Lmax. By the transform:
// zero-padded to a length of at least N + Lmax no product wraps around, and the inverse
// transform of A conj(B) gives every lag at once, in O(N log N) instead of the about
// N (2 Lmax + 1) products of the direct sums (4.4e9 at N = 100,000).
std::vector<double> SumasDeProductosCruzados(const TSerieTiempo& X, const TSerieTiempo& Y,
                                             int Lmax) {
  const auto N = static_cast<std::size_t>(X.Count());
  std::size_t largo = 1;
  while (largo < N + static_cast<std::size_t>(Lmax)) largo *= 2;
  ComplejosCruzados a = DesviosConCeros(X, largo);
  ComplejosCruzados b = DesviosConCeros(Y, largo);
  TransformadaDeFourier(a);
  TransformadaDeFourier(b);
  // The inverse transform of C = A conj(B) as the conjugate of the forward transform of
  // conj(C) = conj(A) B; only the real part is read, so the outer conjugate is left out.
  for (std::size_t k = 0; k < largo; ++k) a[k] = std::conj(a[k]) * b[k];
  TransformadaDeFourier(a);
  std::vector<double> S(static_cast<std::size_t>(2 * Lmax + 1));
  for (int l = -Lmax; l <= Lmax; ++l) {
    const std::size_t k =
        l >= 0 ? static_cast<std::size_t>(l) : largo - static_cast<std::size_t>(-l);
    S[static_cast<std::size_t>(l + Lmax)] = a[k].real() / static_cast<double>(largo);
  }
  return S;
}

}  // namespace

std::vector<double> ErroresEstandarDeCorrelacionesCruzadas(const std::vector<double>& r, int Lmax,
                                                           int N) {
  const auto fila = [&](int l) { return r[static_cast<std::size_t>(l + Lmax)]; };
  std::vector<double> se(r.size());
  const double n = N;
  se[static_cast<std::size_t>(Lmax)] = std::sqrt(1 / n);
  double positivos = 0;  // r(1)^2 + ... + r(k)^2
  double primeras = 0;   // the squares of the first k rows, lags -Lmax..-Lmax + k - 1
  for (int k = 1; k <= Lmax; ++k) {
    positivos += fila(k) * fila(k);
    primeras += fila(k - Lmax - 1) * fila(k - Lmax - 1);
    se[static_cast<std::size_t>(Lmax - k)] = std::sqrt((1 + 2 * positivos) / n);
    se[static_cast<std::size_t>(Lmax + k)] = std::sqrt((1 + 2 * primeras) / n);
  }
  return se;
}

TCorrelacionesCruzadas CorrelacionesCruzadas(TSerieTiempo& X, const TSerieTiempo& Y) {
  TCorrelacionesCruzadas c;
  const int N = X.Count();
  // K is the number of autocorrelation lags of the first series, N / 2; taken directly, since
  // asking the series for it would compute its whole autocorrelation block just to count it.
  c.Lmax = N / 2 / 2 + 1;
  int nMiss = 0;
  for (int t = 1; t <= N; ++t)
    if (!EsValido(X.Getvalue(t)) || !EsValido(Y.Getvalue(t))) ++nMiss;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  c.r.assign(static_cast<std::size_t>(2 * c.Lmax + 1), nan);
  if (TieneDispersion(X) && TieneDispersion(Y)) {
    const double s = std::sqrt(X.Varianza() * Y.Varianza());
    const std::vector<double> S = SumasDeProductosCruzados(X, Y, c.Lmax);
    for (int l = -c.Lmax; l <= c.Lmax; ++l) {
      const int d = (l == 0 ? N - 1 : N - std::abs(l)) - nMiss;
      const auto i = static_cast<std::size_t>(l + c.Lmax);
      if (d > 0) c.r[i] = S[i] / (d * s);
    }
  }
  c.se = ErroresEstandarDeCorrelacionesCruzadas(c.r, c.Lmax, N);
  return c;
}

}  // namespace corvana

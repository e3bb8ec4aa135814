#include "stats/multivariate/mantel_test.h"

#include <algorithm>
#include <cmath>

#include "core/missing_value.h"
#include "core/platform/platform_random.h"

namespace corvana {

TMatrizCuadrada::TMatrizCuadrada(int orden)
    : p(std::max(orden, 0)),
      v(static_cast<std::size_t>(p) * static_cast<std::size_t>(p), MissingValue) {}

void CompletaryChequearMatriz(TMatrizCuadrada& m) {
  for (int a = 1; a <= m.p; ++a)
    for (int b = 1; b <= m.p; ++b) {
      if (EsValido(m(a, b)))
        m(b, a) = m(a, b);
      else
        m(a, b) = m(b, a);
    }
}

TMomentosDeMantel MomentosSobreLaDiagonal(const TMatrizCuadrada& m) {
  // Two passes, the second with the correction term of the residuals' sum, so that large
  // entries with small spread keep their digits.
  long double suma = 0;
  long n = 0;
  for (int a = 1; a <= m.p; ++a)
    for (int b = a + 1; b <= m.p; ++b)
      if (const double x = m(a, b); EsValido(x)) {
        suma += x;
        ++n;
      }
  if (n == 0) return {MissingValue, MissingValue};
  const long double media = suma / n;
  long double cuadrados = 0, residuos = 0;
  for (int a = 1; a <= m.p; ++a)
    for (int b = a + 1; b <= m.p; ++b)
      if (const double x = m(a, b); EsValido(x)) {
        const long double r = x - media;
        cuadrados += r * r;
        residuos += r;
      }
  const double mediaCorregida = static_cast<double>(media + residuos / n);
  if (n == 1) return {mediaCorregida, MissingValue};
  const long double varianza = (cuadrados - residuos * residuos / n) / (n - 1);
  return {mediaCorregida, static_cast<double>(std::sqrt(std::max(varianza, 0.0L)))};
}

double ZdeMantel(const TMatrizCuadrada& X, const TMatrizCuadrada& Y, double sY, double mY,
                 double sX, double mX) {
  if (!(EsValido(sX) && sX > 0 && EsValido(sY) && sY > 0 && EsValido(mX) && EsValido(mY)))
    return MissingValue;
  const int p = std::min(X.p, Y.p);
  // One pass over the entries above the diagonal, row by row of both stores. A pair missing
  // in either matrix is left out of the sum and of the count alike.
  double suma = 0;
  long pares = 0;
  for (int a = 0; a < p; ++a) {
    const double* x = X.v.data() + static_cast<std::size_t>(a) * static_cast<std::size_t>(X.p);
    const double* y = Y.v.data() + static_cast<std::size_t>(a) * static_cast<std::size_t>(Y.p);
    for (int b = a + 1; b < p; ++b)
      if (EsValido(x[b]) && EsValido(y[b])) {
        suma += ((x[b] - mX) / sX) * ((y[b] - mY) / sY);
        ++pares;
      }
  }
  return pares >= 2 ? suma / static_cast<double>(pares - 1) : MissingValue;
}

void permutarmatriz(TMatrizCuadrada& m, int i, int j) {
  if (i == j || i < 1 || j < 1 || i > m.p || j > m.p) return;
  const auto p = static_cast<std::size_t>(m.p);
  double* fi = m.v.data() + static_cast<std::size_t>(i - 1) * p;
  double* fj = m.v.data() + static_cast<std::size_t>(j - 1) * p;
  std::swap_ranges(fi, fi + p, fj);
  for (std::size_t a = 0; a < p; ++a)
    std::swap(m.v[a * p + static_cast<std::size_t>(i - 1)],
              m.v[a * p + static_cast<std::size_t>(j - 1)]);
}

TResultadoDeMantel PruebaDeMantel(const TMatrizCuadrada& X, const TMomentosDeMantel& momentosX,
                                  const TMatrizCuadrada& Y, const TMomentosDeMantel& momentosY,
                                  const std::function<void()>& porPermutacion) {
  const double Z = ZdeMantel(X, Y, momentosY.s, momentosY.m, momentosX.s, momentosX.m);
  if (!EsValido(Z)) return {MissingValue, MissingValue};
  TMatrizCuadrada trabajo = X;
  const auto p = static_cast<std::int32_t>(X.p);
  int cuenta = 0;
  for (int k = 0; k < kPermutacionesDeMantel; ++k) {
    // The two draws in this order, the first index before the second: the replay of the
    // generator depends on it.
    const int i = PlatformRandom::Entero(p) + 1;
    const int j = PlatformRandom::Entero(p) + 1;
    permutarmatriz(trabajo, i, j);
    const double z = ZdeMantel(trabajo, Y, momentosY.s, momentosY.m, momentosX.s, momentosX.m);
    if (EsValido(z) && z >= Z) ++cuenta;
    if (porPermutacion) porPermutacion();
  }
  return {Z, static_cast<double>(cuenta) / kPermutacionesDeMantel};
}

}  // namespace corvana

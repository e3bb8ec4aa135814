#include "core/numeric/gauss_legendre_panels.h"

#include <cmath>

namespace corvana {

namespace {

ReglaDeGaussLegendre16 Calcular() {
  constexpr int n = ReglaDeGaussLegendre16::Puntos;
  ReglaDeGaussLegendre16 regla;
  const double pi = std::acos(-1.0);
  for (int i = 0; i < n / 2; ++i) {
    double x = std::cos(pi * (i + 0.75) / (n + 0.5));
    double derivada = 1;
    for (int iteracion = 0; iteracion < 100; ++iteracion) {
      double p0 = 1, p1 = x;
      for (int j = 2; j <= n; ++j) {
        const double p2 = ((2 * j - 1) * x * p1 - (j - 1) * p0) / j;
        p0 = p1;
        p1 = p2;
      }
      derivada = n * (x * p1 - p0) / (x * x - 1);
      const double paso = p1 / derivada;
      x -= paso;
      if (std::fabs(paso) < 1e-16) break;
    }
    regla.nodo[i] = -x;
    regla.nodo[n - 1 - i] = x;
    regla.peso[i] = regla.peso[n - 1 - i] = 2 / ((1 - x * x) * derivada * derivada);
  }
  return regla;
}

}  // namespace

const ReglaDeGaussLegendre16& GaussLegendre16() {
  static const ReglaDeGaussLegendre16 regla = Calcular();
  return regla;
}

}  // namespace corvana

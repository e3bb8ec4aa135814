// The 16-point Gauss-Legendre rule applied on equal panels: for smooth integrands that are
// evaluated many times, where a fixed rule of known accuracy beats refining until settled.
#pragma once

#include <array>

namespace corvana {

struct ReglaDeGaussLegendre16 {
  static constexpr int Puntos = 16;
  std::array<double, Puntos> nodo{};  // on [-1, 1], ascending
  std::array<double, Puntos> peso{};
};

// The nodes and weights, found once by Newton's method on the Legendre polynomial.
const ReglaDeGaussLegendre16& GaussLegendre16();

// The integral of f over [a, b] by the 16-point rule on n equal panels.
template <class F>
double IntegrarPorPaneles(F&& f, double a, double b, int n) {
  const ReglaDeGaussLegendre16& g = GaussLegendre16();
  const double ancho = (b - a) / n;
  double suma = 0;
  for (int panel = 0; panel < n; ++panel) {
    const double centro = a + (panel + 0.5) * ancho;
    double parcial = 0;
    for (int i = 0; i < ReglaDeGaussLegendre16::Puntos; ++i)
      parcial += g.peso[i] * f(centro + 0.5 * ancho * g.nodo[i]);
    suma += parcial;
  }
  return suma * 0.5 * ancho;
}

}  // namespace corvana

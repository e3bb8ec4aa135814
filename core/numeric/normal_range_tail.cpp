#include "core/numeric/normal_range_tail.h"

#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "core/numeric/gauss_legendre_panels.h"

namespace corvana {

namespace {

// The upper tail of the standard normal to full accuracy.
double Cola(double x) { return 0.5 * std::erfc(x / std::sqrt(2.0)); }

// Φ(u) - Φ(u - t) for u >= t/2, without subtracting two values near 1.
double Masa(double u, double t) {
  return u >= t ? Cola(u - t) - Cola(u) : 1 - Cola(u) - Cola(t - u);
}

// Beyond this the standard normal density is below 1e-16 and the integral stops.
constexpr double FinDeLaNormal = 8.5;
// Panels of this width keep the 16-point rule below 1e-14 on the integrand.
constexpr double AnchoDePanel = 1.5;

}  // namespace

double ColaDelRangoDeNormales(double t, int k) {
  if (t <= 0) return 1;
  const double centro = std::pow(1 - 2 * Cola(t / 2), k);
  double lados = 0;
  const double desde = t / 2;
  if (desde < FinDeLaNormal) {
    const double normalizador = 1 / std::sqrt(2 * std::acos(-1.0));
    const int paneles = static_cast<int>(std::ceil((FinDeLaNormal - desde) / AnchoDePanel));
    lados = IntegrarPorPaneles(
        [&](double u) {
          return normalizador * std::exp(-0.5 * u * u) * std::pow(Masa(u, t), k - 1);
        },
        desde, FinDeLaNormal, paneles);
  }
  const double cola = 1 - centro - 2.0 * k * lados;
  return cola < 0 ? 0 : cola;
}

TColaTabuladaDelRango::TColaTabuladaDelRango(int k) : coeficientes(Fin * Nodos) {
  const double pi = std::acos(-1.0);
  double valor[Nodos];
  for (int panel = 0; panel < Fin; ++panel) {
    for (int j = 0; j < Nodos; ++j)
      valor[j] = ColaDelRangoDeNormales(panel + 0.5 + 0.5 * std::cos(pi * (j + 0.5) / Nodos), k);
    for (int m = 0; m < Nodos; ++m) {
      double c = 0;
      for (int j = 0; j < Nodos; ++j) c += valor[j] * std::cos(pi * m * (j + 0.5) / Nodos);
      coeficientes[panel * Nodos + m] = 2 * c / Nodos;
    }
  }
}

double TColaTabuladaDelRango::operator()(double t) const {
  if (!(t > 0)) return 1;
  if (t >= Fin) return 0;
  const int panel = static_cast<int>(t);
  const double x = 2 * (t - panel) - 1;
  const double* c = &coeficientes[panel * Nodos];
  // Clenshaw's recurrence for the Chebyshev series.
  double b1 = 0, b2 = 0;
  for (int m = Nodos - 1; m >= 1; --m) {
    const double b0 = 2 * x * b1 - b2 + c[m];
    b2 = b1;
    b1 = b0;
  }
  return x * b1 - b2 + 0.5 * c[0];
}

const TColaTabuladaDelRango& ColaTabuladaDelRango(int k) {
  static std::mutex guarda;
  static std::map<int, std::unique_ptr<const TColaTabuladaDelRango>> tablas;
  const std::lock_guard<std::mutex> cerrojo(guarda);
  auto& tabla = tablas[k];
  if (!tabla) tabla = std::make_unique<const TColaTabuladaDelRango>(k);
  return *tabla;
}

}  // namespace corvana

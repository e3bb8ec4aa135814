// P(range of k standard normals > t) to about 1e-13 absolute, for the integrand of the
// studentized range: the same integral as the range distribution of the program's tables,
// but with Φ to full double accuracy and a fixed Gauss-Legendre rule, and tabulated once per
// k so that the many evaluations of one distribution or quantile cost an interpolation each.
#pragma once

#include <vector>

namespace corvana {

// The complement of [2Φ(t/2) - 1]^k + 2k ∫ φ(u)[Φ(u) - Φ(u - t)]^(k-1) du from t/2, computed
// directly; 1 for t <= 0.
double ColaDelRangoDeNormales(double t, int k);

// The same tail as piecewise Chebyshev interpolants on unit panels of [0, Fin], within 1e-12
// of the direct value; beyond Fin the tail is below 2k·Φ(-9), 3e-17 for 120 normals, and
// counts as 0.
class TColaTabuladaDelRango {
 public:
  static constexpr int Nodos = 16;
  static constexpr int Fin = 18;

  explicit TColaTabuladaDelRango(int k);
  double operator()(double t) const;

 private:
  std::vector<double> coeficientes;  // Nodos per unit panel
};

// The table of k normals, built on first use and kept for the program's life (a few
// kilobytes each); safe to call from any thread.
const TColaTabuladaDelRango& ColaTabuladaDelRango(int k);

}  // namespace corvana

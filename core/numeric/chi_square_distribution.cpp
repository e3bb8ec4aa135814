#include "core/numeric/chi_square_distribution.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/missing_value.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/poisson_mixture.h"
#include "core/numeric/quantile_search.h"
#include "core/numeric/special_functions.h"

namespace corvana {

double ChiSquareDFunction(double X, int v, double L) {
  if (L < 0 || v < 1) return MissingValue;
  if (X <= 0) return 0;
  if (L != 0) return NCChiSquareDFunction(X, v, L);
  if (X / v > 100) return 1;
  return gammp(v / 2.0, X / 2);
}

double NCChiSquareDFunction(double u, int n, double L) {
  if (L < 0 || n < 1) return MissingValue;
  if (u <= 0) return 0;
  const double lnL = std::log(L);
  return SumarMezclaDePoisson(L, [&](int j) {
    const double peso = std::exp(j * lnL - L - Gammln(j + 1.0));
    return peso * gammp(n / 2.0 + j, u / 2);
  });
}

double ChiSquareDensityFunction(double u, int n, double L) {
  if (u <= 0) return 0;
  const double lnu = std::log(u);
  const double lnL = std::log(L + 1e-9);
  const double mitad = n / 2.0;
  return SumarMezclaDePoisson(L, [&](int j) {
    return std::exp((mitad + j - 1) * lnu + j * lnL - L - Gammln(j + 1.0) - u / 2 -
                    (j + mitad) * std::numbers::ln2 - Gammln(j + mitad));
  });
}

double InverseChiSquareDFunction(double p, int n, double L) {
  if (n <= 0) return MissingValue;
  TFXChiSquareDFunction objetivo;
  TArgUnivar parametros;
  parametros.ip1 = n;
  parametros.rp1 = L;
  parametros.rp3 = p;
  // The search starts on [0, 10n] while 40 halvings of it reach the precision; past that
  // (n above about 1.1e5) about the normal approximation of the quantile, 10 standard
  // deviations either way, widening from there when that misses.
  constexpr double precision = 1e-6;
  if (10.0 * n / std::ldexp(1.0, 40) < precision)
    return InvertirPorBiseccion(objetivo, parametros, 0, 10.0 * n, precision, MissingValue);
  const double media = n + L;
  const double desvio = std::sqrt(2 * (n + 2 * L));
  const double z = InverseNormalDFunction(std::clamp(p, 1e-15, 1 - 1e-15), 0, 1);
  const double centro = media + (EsValido(z) ? z : 0) * desvio;
  const double ancho = 10 * desvio + 10;
  return InvertirPorBiseccion(objetivo, parametros, std::max(0.0, centro - ancho), centro + ancho,
                              precision, MissingValue);
}

double TChiSquareDensityFunction::Evaluar(double x) {
  return ChiSquareDensityFunction(x, parametros.ip1, parametros.rp1);
}

double TFXChiSquareDFunction::Ejecutar(TArgUnivar& X) {
  return ChiSquareDFunction(X.Y, X.ip1, X.rp1) - X.rp3;
}

}  // namespace corvana

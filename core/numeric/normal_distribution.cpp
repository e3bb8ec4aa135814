#include "core/numeric/normal_distribution.h"

#include <cmath>
#include <numbers>

#include "core/missing_value.h"

namespace corvana {

namespace {

const double RaizDeDosPi = std::sqrt(2 * std::numbers::pi);

// NaN counts as invalid too: it would otherwise flow through every formula below.
bool VarianzaValida(double variance) { return variance > 0; }

}  // namespace

double NormalDFunction(double X, double mean, double variance) {
  if (!EsValido(X) || !VarianzaValida(variance)) return MissingValue;
  const double z = (X - mean) / std::sqrt(variance);
  if (z == 0) return 0.5;
  const double t = 1 / (1 + 0.2316419 * std::fabs(z));
  const double phi = std::exp(-z * z / 2) / RaizDeDosPi;
  const double P =
      phi * t *
      (0.31938153 + t * (-0.356563782 + t * (1.781477937 + t * (-1.821255978 + t * 1.330274429))));
  return z > 0 ? 1 - P : P;
}

double NormalDensityFunction(double Y, double mean, double variance) {
  if (!VarianzaValida(variance)) return MissingValue;
  const double d = Y - mean;
  return std::exp(-d * d / variance / 2) / std::sqrt(2 * std::numbers::pi * variance);
}

double InverseNormalDFunction(double p, double mean, double variance) {
  if (!(p > 0 && p < 1) || !VarianzaValida(variance)) return MissingValue;
  constexpr double split = 0.42;
  constexpr double a0 = 2.50662823884, a1 = -18.61500062529, a2 = 41.39119049637,
                   a3 = -25.44106049637;
  constexpr double b1 = -8.4735109309, b2 = 23.08336743743, b3 = -21.06224101826,
                   b4 = 3.13082909833;
  constexpr double c0 = -2.78718931138, c1 = -2.29796479134, c2 = 4.85014127135, c3 = 2.32121276858;
  constexpr double d1 = 3.54388924762, d2 = 1.63706781897;
  const double q = p - 0.5;
  double z = 0;
  if (std::fabs(q) <= split) {
    const double r = q * q;
    z = q * (((a3 * r + a2) * r + a1) * r + a0) / ((((b4 * r + b3) * r + b2) * r + b1) * r + 1);
  } else {
    const double r = std::sqrt(-std::log(std::fmin(p, 1 - p)));
    z = (((c3 * r + c2) * r + c1) * r + c0) / ((d2 * r + d1) * r + 1);
    if (q < 0) z = -z;
  }
  return mean + std::sqrt(variance) * z;
}

double TNormalDensityFunction::Evaluar(double x) {
  return NormalDensityFunction(x, parametros.rp1, parametros.rp2);
}

double CuantilNormalRefinado(double p, int pasos) {
  const double z = InverseNormalDFunction(p, 0, 1);
  if (!EsValido(z)) return MissingValue;
  const bool superior = p > 0.5;
  const double cola = superior ? 1 - p : p;
  double w = superior ? -z : z;
  for (int paso = 0; paso < pasos; ++paso) {
    const double densidad = std::exp(-0.5 * w * w) / std::sqrt(2 * std::numbers::pi);
    if (!(densidad > 0)) break;
    w -= (0.5 * std::erfc(-w / std::numbers::sqrt2) - cola) / densidad;
  }
  return superior ? -w : w;
}

}  // namespace corvana

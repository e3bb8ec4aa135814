#include "core/numeric/studentized_range_distribution.h"

#include <cmath>

#include "core/missing_value.h"
#include "core/numeric/gauss_legendre_panels.h"
#include "core/numeric/normal_range_distribution.h"
#include "core/numeric/normal_range_tail.h"
#include "core/numeric/quantile_search.h"
#include "core/numeric/special_functions.h"

namespace corvana {

namespace {

// Beyond this many means the range of normals stands in for the studentized range.
constexpr int MaximoDeMedias = 120;

// ln of the density of s = sqrt(χ²_v / v) at s, less its constant.
double LogDensidadRelativa(double s, int v) { return (v - 1.0) * std::log(s) - v * s * s / 2; }

// Where the density of s falls 36 units of ln (a factor of 2e-16) below its mode, on either
// side: outside [desde, hasta] s carries no mass that counts.
void SoporteDeS(int v, double& desde, double& hasta) {
  constexpr double Caida = 36;
  const double moda = v > 1 ? std::sqrt((v - 1.0) / v) : 0;
  const double cima = v > 1 ? LogDensidadRelativa(moda, v) : 0;
  auto fuera = [&](double s) { return s <= 0 || LogDensidadRelativa(s, v) < cima - Caida; };
  // Bisection between the mode and a point known to be outside.
  auto borde = [&](double dentro, double afuera) {
    for (int i = 0; i < 60; ++i) {
      const double medio = 0.5 * (dentro + afuera);
      (fuera(medio) ? afuera : dentro) = medio;
    }
    return afuera;
  };
  double arriba = moda + 1;
  while (!fuera(arriba)) arriba = moda + 2 * (arriba - moda);
  hasta = borde(moda, arriba);
  desde = v > 1 ? borde(moda, 0) : 0;
}

// P(q <= w) for 2 <= k <= 120 means and v >= 1 degrees of freedom: 1 minus the integral of
// the tail of the range of k normals, P(range > w·s), over the density of s,
//   2 (v/2)^(v/2) / Γ(v/2) · s^(v-1) · exp(-v s² / 2).
// It runs over the s where that density counts and the tail is not yet nil, on panels
// narrow against the density's spread (about 1/sqrt(2v)) and against the tail, which falls
// over about one unit of w·s.
double RangoEstudentizado(double w, int k, int v) {
  double desde, hasta;
  SoporteDeS(v, desde, hasta);
  hasta = std::fmin(hasta, TColaTabuladaDelRango::Fin / w);
  if (hasta <= desde) return 1;
  const TColaTabuladaDelRango& cola = ColaTabuladaDelRango(k);
  const double logConstante = std::log(2.0) + 0.5 * v * std::log(0.5 * v) - Gammln(0.5 * v);
  const double ancho = std::fmin(3 / std::sqrt(2.0 * v), 3 / w);
  const int paneles = static_cast<int>(std::ceil((hasta - desde) / ancho));
  const double masa = IntegrarPorPaneles(
      [&](double s) { return std::exp(logConstante + LogDensidadRelativa(s, v)) * cola(w * s); },
      desde, hasta, paneles);
  return std::fmin(1, std::fmax(0, 1 - masa));
}

}  // namespace

double RangosEstudentizadosDFunction(double w, int k, int v) {
  if (k < 1) return MissingValue;
  if (k > MaximoDeMedias) return RangosNormalesDFunction(w, k);
  if (0.002181 * k + 0.0001 >= w) return 0;
  if (k == 1) return 1;
  // Fewer than one degree of freedom has no distribution.
  if (v < 1) return MissingValue;
  return RangoEstudentizado(w, k, v);
}

double InverseRangosEstudentizadosDFunction(double p, int k, int v) {
  TFXRangosEstudentizadosDFunction objetivo;
  TArgUnivar parametros;
  parametros.ip1 = k;
  parametros.Ip2 = v;
  parametros.rp3 = p;
  return InvertirPorBiseccion(objetivo, parametros, 0, 10, 1e-8, 0);
}

double TFXRangosEstudentizadosDFunction::Ejecutar(TArgUnivar& X) {
  return RangosEstudentizadosDFunction(X.Y, X.ip1, X.Ip2) - X.rp3;
}

}  // namespace corvana

#include "stats/inference/contingency_two_by_two.h"

#include <algorithm>
#include <cmath>

#include "core/missing_value.h"
#include "core/numeric/binomial_distribution.h"
#include "core/numeric/chi_square_distribution.h"
#include "stats/inference/two_proportions.h"

namespace corvana {

namespace {

// Up to this table total McNemar's p is the exact binomial one.
constexpr double LimiteMcNemarExacto = 200;
constexpr double Z975DeDosPorDos = 1.96;

// The exact two-sided binomial p of b against c among the b + c discordant pairs. The lower
// tail of the smaller count is at most one half except when b = c, where it passes one half
// and the two-sided p is 1.
double McNemarExacto(double b, double c) {
  const int discordantes = static_cast<int>(std::nearbyint(b + c));
  const double B = BinomialDFunction(std::trunc(std::min(b, c)), discordantes, 0.5);
  return std::min(1.0, 2 * B);
}

}  // namespace

void TIrwinFisherTest::execute(const TStatMatrix& tabla) {
  const double a = tabla.Getvalue(1, 1), b = tabla.Getvalue(1, 2);
  const double c = tabla.Getvalue(2, 1), d = tabla.Getvalue(2, 2);
  const double r1 = a + b, r2 = c + d, s1 = a + c, s2 = b + d;
  const double N = r1 + r2;
  p1 = a;
  p2 = c;

  const double D = std::sqrt(s1 * r1 * r2 * s2);
  PhiCoef = D > 0 ? (a * d - b * c) / D : MissingValue;

  if (b + c > 0) {
    McNemar = (b - c) * (b - c) / (b + c);
    McNemarProbability =
        N > LimiteMcNemarExacto ? 1 - ChiSquareDFunction(McNemar, 1, 0) : McNemarExacto(b, c);
  } else {
    McNemar = MissingValue;
    McNemarProbability = 1;
  }

  OddsRatio = LIOR = LSOR = MissingValue;
  if (b * c > 0) {
    OddsRatio = a * d / (b * c);
    if (OddsRatio > 0) {
      EELOGOR = std::sqrt(1 / (a + 0.5) + 1 / (d + 0.5) + 1 / (b + 0.5) + 1 / (c + 0.5));
      LIOR = std::exp(std::log(OddsRatio) - Z975DeDosPorDos * EELOGOR);
      LSOR = std::exp(std::log(OddsRatio) + Z975DeDosPorDos * EELOGOR);
    }
  }

  RRFila = LIRRFILAS = LSRRFILAS = MissingValue;
  if (b > 0 && d > 0 && c > 0) {
    RRFila = (a / r1) / (c / r2);
    if (a > 0) {
      EELOGRRFilas = (1 - a / r1) / a + (1 - c / r2) / c;
      // Centred on the risk ratio of the counts and totals with one half added.
      const double L = std::log((a + 0.5) / (r1 + 0.5)) - std::log((c + 0.5) / (r2 + 0.5));
      LIRRFILAS = std::exp(L - Z975DeDosPorDos * std::sqrt(EELOGRRFilas));
      LSRRFILAS = std::exp(L + Z975DeDosPorDos * std::sqrt(EELOGRRFilas));
    }
  }

  ProbDifProp(static_cast<int>(std::trunc(r1)), static_cast<int>(std::trunc(r2)), p1, p2,
              Estadistico, p, pi, pd);
}

}  // namespace corvana

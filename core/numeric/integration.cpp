#include "core/numeric/integration.h"

#include <array>
#include <cmath>
#include <string>

#include "core/ui_services.h"
#include "texts/core.h"

namespace corvana {

namespace {

constexpr double PrecisionRelativa = 1e-6;
constexpr double EstimacionInicial = -1e30;

}  // namespace

void TIntegral::Trapzd(TFunction& Func, double a, double b, double& s, int n) {
  if (n == 1) {
    s = 0.5 * (b - a) * (Func.Evaluar(a) + Func.Evaluar(b));
    glit = 1;
    return;
  }
  const double tnm = glit;
  const double del = (b - a) / tnm;
  double x = a + 0.5 * del;
  double sum = 0;
  for (int j = 1; j <= glit; ++j) {
    sum = sum + Func.Evaluar(x);
    x = x + del;
  }
  s = 0.5 * (s + (b - a) * sum / tnm);
  glit = 2 * glit;
}

void TIntegral::Refinar(TFunction& Func, double a, double b, double& s, bool conSimpson) {
  double os = EstimacionInicial;
  double ost = EstimacionInicial;
  double st = 0;
  for (int j = 1; j <= MaximoDeRefinamientos; ++j) {
    Trapzd(Func, a, b, st, j);
    s = conSimpson ? (4 * st - ost) / 3 : st;
    // An estimate that repeats exactly has settled, an integral of 0 included, where the
    // relative test alone could never hold.
    if (std::fabs(s - os) < PrecisionRelativa * std::fabs(os) || s == os) return;
    os = s;
    ost = st;
  }
  Ui().Error(std::string(TextoDe(Texto::IntegracionNoConverge)));
}

double TIntegral::GaussLegendre10(TFunction& Func, double a, double b) const {
  static constexpr std::array<double, 5> x{0.1488743389, 0.4333953941, 0.6794095682, 0.8650633666,
                                           0.9739065285};
  static constexpr std::array<double, 5> w{0.2955242247, 0.2692667193, 0.2190863625, 0.1494513491,
                                           0.0666713443};
  const double xm = 0.5 * (b + a);
  const double xr = 0.5 * (b - a);
  double s = 0;
  for (std::size_t j = 0; j < x.size(); ++j) {
    const double dx = xr * x[j];
    s = s + w[j] * (Func.Evaluar(xm + dx) + Func.Evaluar(xm - dx));
  }
  return xr * s;
}

void TIntegral::evaluate(TFunction& Func, double a, double b, double& s) {
  switch (Fmetodo) {
    case Simpson:
      Refinar(Func, a, b, s, true);
      break;
    case Trapecio:
      Refinar(Func, a, b, s, false);
      break;
    case GaussLegendre:
      s = GaussLegendre10(Func, a, b);
      break;
    default:
      break;
  }
}

}  // namespace corvana

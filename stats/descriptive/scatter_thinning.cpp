/*
 * Decides at random which points of a large series are drawn: the constructor fixes the share and
 * the edge limits, and Conservar tests each point against them.
 */
#include "stats/descriptive/scatter_thinning.h"

#include <cmath>

#include "core/numeric/real_vector.h"
#include "core/platform/platform_random.h"
#include "core/ui_services.h"

namespace corvana {

namespace {
constexpr double Epsilon = 1e-12;
}

double ProporcionDePuntos(int registros) {
  if (registros > 1000000) return 0.01;
  if (registros > 100000) return 0.1;
  if (registros > 50000) return 0.2;
  return 1;
}

TRaleoDeDispersion::TRaleoDeDispersion(int registros, const TvectorReal& x, const TvectorReal& y)
    : p_(ProporcionDePuntos(registros)),
      ralear_(p_ < 1),
      reserva_(static_cast<int>(std::lround(registros * p_))) {
  // Without thinning the extremes are not searched for, since Conservar returns before using them.
  if (!ralear_) return;
  CursorOcupadoGuard ocupado;
  xmax_ = x.maximo() - Epsilon;
  xmin_ = x.minimo() + Epsilon;
  ymax_ = y.maximo() - Epsilon;
  ymin_ = y.minimo() + Epsilon;
}

bool TRaleoDeDispersion::Conservar(double x, double y) {
  if (!ralear_) return true;
  // Drawn before the edge tests, so a point at the edge uses up a number too.
  const double r = PlatformRandom::Uniforme();
  return r < p_ || x > xmax_ || x < xmin_ || y > ymax_ || y < ymin_;
}

}  // namespace corvana

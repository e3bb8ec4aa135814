#include "core/numeric/root_finding.h"

#include <cmath>
#include <string>

#include "core/ui_services.h"
#include "texts/core.h"

namespace corvana {

namespace {

constexpr int MaximoDeEnsanches = 50;
constexpr double FactorDeEnsanche = 1.6;
constexpr int MaximoDeBisecciones = 40;

}  // namespace

void zbrac(TArgUnivar& x1, TArgUnivar& x2, TUserFunction& FX, bool& succes) {
  if (x1.Y == x2.Y) Ui().Error(std::string(TextoDe(Texto::ZbracNoPudoFinalizar)));
  double f1 = FX.Ejecutar(x1);
  double f2 = FX.Ejecutar(x2);
  succes = true;
  for (int j = 1; j <= MaximoDeEnsanches; ++j) {
    if (f1 * f2 < 0) return;
    if (std::fabs(f1) < std::fabs(f2)) {
      x1.Y = x1.Y + FactorDeEnsanche * (x1.Y - x2.Y);
      f1 = FX.Ejecutar(x1);
    } else {
      x2.Y = x2.Y + FactorDeEnsanche * (x2.Y - x1.Y);
      f2 = FX.Ejecutar(x2);
    }
  }
  succes = false;
}

double rtbis(TArgUnivar x1, TArgUnivar x2, TUserFunction& FX, double xacc) {
  const double f = FX.Ejecutar(x1);
  double fmid = FX.Ejecutar(x2);
  if (f * fmid >= 0) Ui().Error(std::string(TextoDe(Texto::RtbisSinCambioDeSigno)));
  double rtb = 0;
  double dx = 0;
  if (f < 0) {
    rtb = x1.Y;
    dx = x2.Y - x1.Y;
  } else {
    rtb = x2.Y;
    dx = x1.Y - x2.Y;
  }
  for (int j = 1; j <= MaximoDeBisecciones; ++j) {
    dx = dx * 0.5;
    TArgUnivar xmid = x1;
    xmid.Y = rtb + dx;
    fmid = FX.Ejecutar(xmid);
    if (fmid <= 0) rtb = xmid.Y;
    if (std::fabs(dx) < xacc || fmid == 0) return rtb;
  }
  Ui().Error(std::string(TextoDe(Texto::RtbisNoConverge)));
  return rtb;
}

}  // namespace corvana

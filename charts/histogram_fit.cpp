// The distribution fitted to a histogram: its parameters, its curve over the bars and the
// subtitle that names it.
#include <algorithm>
#include <cmath>
#include <functional>

#include "charts/canvas.h"
#include "charts/graph.h"
#include "charts/histogram.h"
#include "core/missing_value.h"
#include "core/numeric/beta_distribution.h"
#include "core/numeric/chi_square_distribution.h"
#include "core/numeric/exponential_distribution.h"
#include "core/numeric/gamma_distribution.h"
#include "core/numeric/gumbel_distribution.h"
#include "core/numeric/maximum_likelihood.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/pareto_distribution.h"
#include "core/numeric/weibull_distribution.h"
#include "core/services/arithmetic_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The fewest points a curve is sampled at, so that it looks smooth even over a handful of classes.
constexpr int kPuntosMinimos = 100;
// Keeps ParetoX0 above 0 when the data reach 0 or below.
constexpr double kMinimoDePareto = 0.00001;
// Keeps the exponential rate 1 / mean finite: a mean of 0 or less gives a rate of 1e8.
constexpr double kMediaMinimaExponencial = 1e-8;

std::string Parametro(double x, int decimales) {
  return RtlFormat::EscribirFijo(x, decimales, currentdecimalseparator);
}

// The name that opens the curve's label. Setcomboajustes shows the same texts in its list, so a
// renamed fit has to change in both places.
std::string Nombre(int ajuste) {
  switch (ajuste) {
    case ajNormal:
      return std::string(TextoDe(Texto::MlgDistribucionNormal));
    case ajChiCuadrado:
      return std::string(TextoDe(Texto::DistChiCuadrado));
    case ajExponencial:
      return std::string(TextoDe(Texto::FrecExponencial));
    case ajWeibull:
      return std::string(TextoDe(Texto::FrecWeibull));
    case ajGumbel:
      return std::string(TextoDe(Texto::FrecGumbel));
    case ajBeta:
      return std::string(TextoDe(Texto::FrecBeta));
    case ajGama:
      return std::string(TextoDe(Texto::FrecGama));
    case ajPareto:
      return std::string(TextoDe(Texto::HistPareto));
    default:
      return {};
  }
}

}  // namespace

// The range test comes first and guards the indexing of y. A default curve has primero 0 and
// ultimo -1, so none of its points passes.
bool TCurvaDeAjuste::Dibujable(int i) const {
  return i >= primero && i <= ultimo && EsValido(y[static_cast<std::size_t>(i)]) &&
         std::isfinite(y[static_cast<std::size_t>(i)]);
}

// Chooses a cumulative distribution function for the current fit, then samples it across the
// classes in the unit of the bars. It relies on d and nclass as execute left them. With no fit it
// returns an empty curve, whose empty label is what MostrarAjuste tests.
TCurvaDeAjuste THistograma::CalcularAjuste() {
  TCurvaDeAjuste curva;
  const double media = Y.Media();
  std::function<double(double)> distribucion;
  std::string parametros;
  const auto dos = [&parametros](double a, double b) {
    parametros = Parametro(a, 3) + "," + Parametro(b, 3);
  };
  // Estimated once; kept until another fit is chosen.
  const auto estimar = [this](auto estimador) {
    // One flag serves all the estimated fits and does not record which one was estimated, so it
    // has to be cleared when the fit changes, as CambiarAjuste does. It is saved with the
    // parameters, so a loaded histogram keeps its estimates.
    if (estimacionmaximoverosimil) return;
    estimador();
    estimacionmaximoverosimil = true;
  };
  switch (FAjuste) {
    case ajNormal: {
      const double varianza = Y.Varianza();
      distribucion = [media, varianza](double x) { return NormalDFunction(x, media, varianza); };
      dos(media, varianza);
      break;
    }
    case ajChiCuadrado: {
      // The mean of a chi-square variable equals its degrees of freedom, so the rounded mean
      // estimates them, with 1 as the least: 4.6 gives 5 and 0.3 gives 1.
      const int gl = static_cast<int>(std::nearbyint(Max(media, 1.0)));
      distribucion = [gl](double x) { return ChiSquareDFunction(x, gl, 0); };
      parametros = Parametro(gl, 0);
      break;
    }
    case ajExponencial: {
      const double tasa = 1 / Max(media, kMediaMinimaExponencial);
      distribucion = [tasa](double x) { return ExponentialDFunction(x, tasa); };
      parametros = Parametro(tasa, 3);
      break;
    }
    case ajWeibull:
      estimar([this] { EMVWeibull(Y, Weibulla, Weibullb); });
      distribucion = [a = Weibulla, b = Weibullb](double x) { return WeibullDFunction(x, a, b); };
      dos(Weibulla, Weibullb);
      break;
    case ajGumbel:
      estimar([this] { EMVGumbel(Y, GumbelA, GumbelB); });
      distribucion = [a = GumbelA, b = GumbelB](double x) { return GumbelDFunction(x, a, b); };
      dos(GumbelA, GumbelB);
      break;
    case ajBeta:
      estimar([this] { EMVBeta(Y, BetaA, BetaB); });
      distribucion = [a = BetaA, b = BetaB](double x) { return BetaDFunction(x, a, b); };
      dos(BetaA, BetaB);
      break;
    case ajGama:
      estimar([this] { EMVGamma(Y, GammaL, GammaR); });
      distribucion = [l = GammaL, r = GammaR](double x) { return GammaDFunction(x, l, r); };
      dos(GammaL, GammaR);
      break;
    case ajPareto:
      estimar([this] { EMVPareto(Y, ParetoX0, ParetoTheta); });
      ParetoX0 = Max(Y.minimo(), kMinimoDePareto);
      // Solves the Pareto mean, theta * x0 / (theta - 1), for theta. A minimum of 4 and a mean of
      // 6 give 6 / 2 = 3, and 3 * 4 / 2 is 6 again.
      ParetoTheta = media / (media - ParetoX0);
      distribucion = [x0 = ParetoX0, t = ParetoTheta](double x) {
        return ParetoDFunction(x, x0, t);
      };
      dos(ParetoX0, ParetoTheta);
      break;
    default:
      return curva;
  }
  curva.rotulo = Nombre(FAjuste) + "(" + parametros + ")";

  // The curve runs half a class past both limits, the same span execute gives the X axis when
  // class marks are on.
  const double lo = GetLimiteInferior() - d / 2;
  const double hi = GetLimiteSuperior() + d / 2;
  const int p = std::max(2 * std::max(nclass, 0), kPuntosMinimos);
  // Turns a probability into the unit of the bars: with 200 observations a class of probability
  // 0.1 is drawn at 20 for the absolute kinds and at 0.1 for the relative ones. Density does not
  // use it.
  const double s = HistogramaTipo == htRelativa || HistogramaTipo == htRelativaAcumulada
                       ? 1.0
                       : Y.NumeroDeObservaciones();
  // A value from a missing distribution value (parameters that failed) stays missing.
  const auto valor = [](double a) { return EsValido(a) ? a : MissingValue; };
  // The probability of a class of width d centred on x. With d = 2 and x = 5 it is F(6) - F(4). If
  // either end is missing the result is missing too, so no false height comes from subtracting the
  // marker.
  const auto diferencia = [&](double x) {
    const double arriba = valor(distribucion(x + d / 2));
    const double abajo = valor(distribucion(x - d / 2));
    return EsValido(arriba) && EsValido(abajo) ? arriba - abajo : MissingValue;
  };
  // The points before (after) the support of the distribution.
  const auto antes = [&](double x) {
    // For the first three fits and Pareto the whole class around x must lie above the lower bound:
    // with d = 2 an exponential curve starts only after x = 1. Gamma and beta test x alone. The
    // normal and Gumbel distributions have no lower bound.
    switch (FAjuste) {
      case ajChiCuadrado:
      case ajExponencial:
      case ajWeibull:
        return x - d / 2 <= 0;
      case ajGama:
      case ajBeta:
        return x <= 0;
      case ajPareto:
        return x - d / 2 <= ParetoX0;
      default:
        return false;
    }
  };
  // A beta variable lies between 0 and 1, so its curve also ends on the right.
  const auto despues = [&](double x) { return FAjuste == ajBeta && x >= 1; };

  curva.x.resize(static_cast<std::size_t>(p));
  curva.y.resize(static_cast<std::size_t>(p));
  // An inverted range to start with: if no point lies within the support it stays that way and
  // Dibujable refuses them all.
  curva.primero = p;
  curva.ultimo = -1;
  for (int i = 0; i < p; ++i) {
    // Steps from lo and stops one step short of hi: from 0 to 10 with 100 points the last x is
    // 9.9.
    const double x = lo + (hi - lo) / p * i;
    curva.x[static_cast<std::size_t>(i)] = x;
    double y = 0;
    if (!antes(x) && !despues(x)) {
      curva.primero = std::min(curva.primero, i);
      curva.ultimo = i;
      switch (HistogramaTipo) {
        case htAbsolutaAcumulada:
        case htRelativaAcumulada: {
          // Cumulative bars have their X at the class's upper limit, so the function is taken at x
          // itself, without the half-class shift of the other kinds.
          const double a = valor(distribucion(x));
          y = EsValido(a) ? a * s : MissingValue;
          break;
        }
        case htDensidad: {
          // The expected density of a class centred on x, in the unit of the bars.
          const double a = diferencia(x);
          // Matches the hcDensidad column, share divided by width: a probability of 0.3 over a
          // class of width 2 is drawn at 0.15.
          y = EsValido(a) ? a / d : MissingValue;
          break;
        }
        default: {
          const double a = diferencia(x);
          y = EsValido(a) ? a * s : MissingValue;
          break;
        }
      }
    }
    curva.y[static_cast<std::size_t>(i)] = y;
  }
  return curva;
}

// Runs at each drawing, after the bars, and computes the curve anew, so puntos and the subtitle
// follow the current fit and scale.
void THistograma::MostrarAjuste(TCanvas& canvas) {
  const TCurvaDeAjuste curva = CalcularAjuste();
  TTitulo& subtitulo = *Fowner->SubTitulo;
  // The subtitle names the fit at every drawing, over any text typed there.
  subtitulo.setEditado(false);
  puntos.clear();
  if (curva.rotulo.empty()) {
    subtitulo.SetText("");
    return;
  }
  subtitulo.SetText(Formatear(Texto::HistAjuste, curva.rotulo));
  // The first bar converts data units to pixels, so without items only the subtitle is set.
  if (Count() == 0) return;
  const TItemGrafico& primero = *Item(0);
  canvas.Pen = FConnector.Pen;
  // Points that cannot be drawn break the line.
  std::vector<TPoint> tramo;
  // Draws the run gathered so far and starts another; a run of a single point has no line to draw.
  const auto trazar = [&canvas, &tramo] {
    if (tramo.size() > 1) canvas.Polyline(tramo);
    tramo.clear();
  };
  for (int i = 0; i < static_cast<int>(curva.x.size()); ++i) {
    if (!curva.Dibujable(i)) {
      trazar();
      continue;
    }
    const TPoint punto = primero.FitToCoord(curva.x[static_cast<std::size_t>(i)],
                                            curva.y[static_cast<std::size_t>(i)]);
    puntos.push_back(punto);
    tramo.push_back(punto);
  }
  // The loop draws a run only when it meets a break, so the one that reaches the last point is
  // drawn here.
  trazar();
}

}  // namespace corvana

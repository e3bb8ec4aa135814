#include "stats/descriptive/frequency_fit.h"

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "core/missing_value.h"
#include "core/numeric/beta_distribution.h"
#include "core/numeric/binomial_distribution.h"
#include "core/numeric/chi_square_distribution.h"
#include "core/numeric/exponential_distribution.h"
#include "core/numeric/gamma_distribution.h"
#include "core/numeric/gumbel_distribution.h"
#include "core/numeric/maximum_likelihood.h"
#include "core/numeric/negative_binomial_distribution.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/poisson_distribution.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "core/numeric/uniform_distribution.h"
#include "core/numeric/weibull_distribution.h"
#include "core/services/arithmetic_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "stats/descriptive/frequency_table.h"
#include "texts/descriptive.h"

namespace corvana {

namespace {

// Trunc(x) as an integer, saturated at the ends of the integers; 0 for a missing x.
int Truncado(double x) {
  if (!EsValido(x) || std::isnan(x)) return 0;
  const double t = std::trunc(x);
  if (t >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (t <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(t);
}

// The sum of two cells, missing when either is: a missing cell makes every later running sum
// of its column missing.
double Sumar(double a, double b) { return EsValido(a) && EsValido(b) ? a + b : MissingValue; }

// The binomial's success probability estimated from a given n lies within these bounds.
constexpr double kPMinimoBinomial = 1e-12;
constexpr double kPMaximoBinomial = 0.999999999999;

void EstimarBinomial(const TvectorReal& y, std::array<double, 5>& p, int& cgl, bool& error) {
  const double minimo = y.minimo();
  if (!EsValido(minimo) || std::nearbyint(minimo) < 0) {
    error = true;
    return;
  }
  if (!(p[0] > 0)) {
    cgl = 2;
    error = !EMVBinomial(y, p[0], p[1]);
    return;
  }
  cgl = 1;
  p[0] = Max(p[0], y.maximo());
  const double media = y.Media();
  p[1] = EsValido(media) && p[0] != 0 ? media / p[0] : MissingValue;
  error = !(p[1] >= kPMinimoBinomial && p[1] <= kPMaximoBinomial);
}

// The contribution of one class to the statistic. A class the model makes impossible
// (EFA = 0) that holds data counts +infinity, so the fit is rejected; an empty class adds
// EFA to chi-square and 0 to G.
double ChiDeClase(double fa, double efa) {
  if (efa > 0) return (fa - efa) * (fa - efa) / efa;
  return fa > 0 ? std::numeric_limits<double>::infinity() : 0;
}

double GDeClase(double fa, double efa) {
  if (fa <= 0) return 0;
  if (efa > 0) return 2 * fa * std::log(fa / efa);
  return std::numeric_limits<double>::infinity();
}

// G of two classes with the observed counts moved half a unit towards the expected ones; a
// tie takes the half off the first class.
void CorregirGDeDosClases(TStatMatrix& F) {
  const double e1 = F.Getvalue(1, EFA), e2 = F.Getvalue(2, EFA);
  double o1 = F.Getvalue(1, FA), o2 = F.Getvalue(2, FA);
  if (std::fabs(o1 + 0.5 - e1) < std::fabs(o1 - 0.5 - e1)) {
    o1 += 0.5;
    o2 -= 0.5;
  } else {
    o1 -= 0.5;
    o2 += 0.5;
  }
  F.Setvalue(1, GMV, GDeClase(o1, e1));
  F.Setvalue(2, GMV, GDeClase(o2, e2));
}

std::string Fijo5(double x) { return RtlFormat::EscribirFijo(x, 5, currentdecimalseparator); }

}  // namespace

double DistribucionAjustada(int distribucion, const std::array<double, 5>& pts, double x) {
  const double a = pts[0], b = pts[1];
  switch (distribucion) {
    case normal:
      return NormalDFunction(x, a, b);
    case chicuadrado:
      return ChiSquareDFunction(x, Truncado(a), 0);
    case uniforme:
      return UniformDFunction(x, a, b);
    case Gama:
      return GammaDFunction(x, a, b);
    case Beta:
      return BetaDFunction(x, a, b);
    case Weibull:
      return WeibullDFunction(x, a, b);
    case Exponencial:
      return ExponentialDFunction(x, a);
    case Gumbel:
      return GumbelDFunction(x, a, b);
    case binomial:
      return BinomialDFunction(x, Truncado(a), b);
    case poisson:
      return PoissonDFunction(x, a);
    case BinNeg:
      return NegativeBinomialDFunction(x, a, b);
    default:
      return MissingValue;
  }
}

void EstimarParametros(const TvectorReal& y, int distribucion, std::array<double, 5>& p, int& cgl,
                       bool& error) {
  error = false;
  switch (distribucion) {
    case normal:
      cgl = 2;
      error = !EMVNormal(y, p[0], p[1]);
      break;
    case chicuadrado: {
      // The mean of chi-square(nu) is nu.
      cgl = 1;
      const double media = y.Media();
      p[0] = EsValido(media) ? std::nearbyint(media) : MissingValue;
      error = !(p[0] >= 1);
      break;
    }
    case uniforme:
      cgl = 2;
      p[0] = y.minimo();
      p[1] = y.maximo();
      error = !EsValido(p[0]) || !EsValido(p[1]) || p[0] == p[1];
      break;
    case Gama:
      cgl = 2;
      error = !EMVGamma(y, p[0], p[1]);
      break;
    case Beta:
      cgl = 2;
      error = !EMVBeta(y, p[0], p[1]);
      break;
    case Weibull:
      cgl = 2;
      error = !EMVWeibull(y, p[0], p[1]);
      break;
    case Exponencial:
      cgl = 1;
      error = !EMVExponencial(y, p[0]);
      break;
    case Gumbel:
      cgl = 2;
      error = !EMVGumbel(y, p[0], p[1]);
      break;
    case binomial:
      EstimarBinomial(y, p, cgl, error);
      break;
    case poisson: {
      cgl = 1;
      p[0] = y.Media();
      error = !(EsValido(p[0]) && p[0] > 0);
      break;
    }
    case BinNeg:
      cgl = 2;
      error = !EMVNegativeBinomial(y, p[0], p[1]);
      break;
    default:
      break;
  }
}

std::string TipodeAjuste(int distribucion, const std::array<double, 5>& p, bool ParametrosEstimados,
                         int cgl) {
  const std::string p1 = Fijo5(p[0]), p2 = Fijo5(p[1]);
  const std::string i1 = std::to_string(Truncado(p[0]));
  const bool e = ParametrosEstimados;
  switch (distribucion) {
    case normal:
      return Formatear(e ? Texto::FrecAjusteNormalEstimado : Texto::FrecAjusteNormal, p1, p2);
    case chicuadrado:
      return Formatear(e ? Texto::FrecAjusteChiEstimado : Texto::FrecAjusteChi, i1);
    case uniforme:
      return Formatear(e ? Texto::FrecAjusteUniformeEstimado : Texto::FrecAjusteUniforme, p1, p2);
    case Gama:
      return Formatear(e ? Texto::FrecAjusteGamaEstimado : Texto::FrecAjusteGama, p1, p2);
    case Beta:
      return Formatear(e ? Texto::FrecAjusteBetaEstimado : Texto::FrecAjusteBeta, p1, p2);
    case Weibull:
      return Formatear(e ? Texto::FrecAjusteWeibullEstimado : Texto::FrecAjusteWeibull, p1,
                       RtlFormat::EscribirGeneral(p[1], currentdecimalseparator));
    case Exponencial:
      return Formatear(e ? Texto::FrecAjusteExponencialEstimado : Texto::FrecAjusteExponencial, p1);
    case Gumbel:
      return Formatear(e ? Texto::FrecAjusteGumbelEstimado : Texto::FrecAjusteGumbel, p1, p2);
    case binomial:
      if (!e) return Formatear(Texto::FrecAjusteBinomial, i1, p2);
      return cgl == 2 ? Formatear(Texto::FrecAjusteBinomialEstimado, i1, p2)
                      : Formatear(Texto::FrecAjusteBinomialDadoN, p2, i1);
    case poisson:
      return Formatear(e ? Texto::FrecAjustePoissonEstimado : Texto::FrecAjustePoisson, p1);
    case BinNeg:
      return Formatear(e ? Texto::FrecAjusteBinNegEstimado : Texto::FrecAjusteBinNeg, p2, p1);
    default:
      return {};
  }
}

double AjustarDistribucion(TStatMatrix& F, int casos, int distribucion,
                           const std::array<double, 5>& pts, int cgl, bool LIAbierto,
                           bool LSAbierto, int test) {
  const int k = F.GetRows();
  const bool chi = test != PruebaG;
  for (int i = 1; i <= k; ++i) {
    const double a = DistribucionAjustada(distribucion, pts, F.Getvalue(i, LS));
    const double b = DistribucionAjustada(distribucion, pts, F.Getvalue(i, LI));
    double efr = EsValido(a) && EsValido(b) ? a - b : MissingValue;
    if (i == 1 && LIAbierto) efr = a;
    if (i == k && LSAbierto && EsValido(b)) efr = 1 - b;
    F.Setvalue(i, EFR, efr);
    if (!EsValido(efr)) {
      for (int j : {EFA, EFAA, EFRA, CHI, GMV}) F.Setvalue(i, j, MissingValue);
      continue;
    }
    const double efa = efr * casos;
    const double fa = F.Getvalue(i, FA);
    F.Setvalue(i, EFA, efa);
    F.Setvalue(i, EFAA, efa);
    F.Setvalue(i, EFRA, efr);
    F.Setvalue(i, CHI, chi ? ChiDeClase(fa, efa) : 0);
    F.Setvalue(i, GMV, chi ? 0 : GDeClase(fa, efa));
  }
  if (k == 2 && !chi && F.Getvalue(1, EFA) > 0 && F.Getvalue(2, EFA) > 0) CorregirGDeDosClases(F);

  for (int i = 2; i <= k; ++i)
    for (int j : {EFAA, EFRA, CHI, GMV})
      F.Setvalue(i, j, Sumar(F.Getvalue(i, j), F.Getvalue(i - 1, j)));

  if (k < 1) return MissingValue;
  const double total = F.Getvalue(k, chi ? CHI : GMV);
  // G keeps k - 1 degrees of freedom whatever was estimated.
  const int gl = chi ? k - 1 - cgl : k - 1;
  if (!EsValido(total) || distribucion <= 0 || gl < 1) return MissingValue;
  const double acumulada = ChiSquareDFunction(total, gl, 0);
  return EsValido(acumulada) ? 1 - acumulada : MissingValue;
}

}  // namespace corvana

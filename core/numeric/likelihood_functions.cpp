#include "core/numeric/likelihood_functions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/missing_value.h"
#include "core/numeric/continuous_distributions.h"
#include "core/numeric/discrete_distributions.h"

namespace corvana {

namespace {

// The upper bound of a probability parameter: one representation error below 1.
constexpr double kUnoMenosError = 1 - ErrorDeRepresentacion;
// The smallest Gumbel scale a trial may use.
constexpr double kEscalaMinimaGumbel = 1e-9;

bool Todas(double) { return true; }

}  // namespace

void TFuncionDeVerosimilitud::CargarMuestra(const TvectorReal& Y) {
  M.dim(Y.Count(), 1);
  Y.CopiarEn(M.GetCol(1));
  M.GetCol(1).DropMissing();
  M.ResetearFlags();
}

template <class Entra, class Termino>
long double TFuncionDeVerosimilitud::SumaPonderada(Entra entra, Termino termino) const {
  const TvectorReal& x = M.GetCol(1);
  long double suma = 0;
  for (int i = 1; i <= x.Count(); ++i) {
    const double v = x.Getvalue(i);
    if (!entra(v)) continue;
    const long double t = termino(v);
    if (!std::isfinite(t)) return MissingValue;
    suma += x.GetFreq(i) * t;
  }
  return suma;
}

long double TBinomialFunciondeVerosimitud::Evaluar(const TvectorReal& nuevosparametros) {
  const double n = std::nearbyint(nuevosparametros.Getvalue(1));
  const double theta = nuevosparametros.Getvalue(2);
  // The probabilities take a whole number of trials.
  if (n <= 0 || n > std::numeric_limits<int>::max() || theta < ErrorDeRepresentacion ||
      theta > kUnoMenosError)
    return MissingValue;
  const int ensayos = static_cast<int>(n);
  return SumaPonderada(Todas, [&](double x) {
    return std::log(static_cast<long double>(BinomialPFunction(x, ensayos, theta)));
  });
}

long double TNegativeBinomialFunciondeVerosimitud::Evaluar(const TvectorReal& nuevosparametros) {
  const double m = nuevosparametros.Getvalue(1);
  const double k = nuevosparametros.Getvalue(2);
  if (m < 1 || k < ErrorDeRepresentacion) return MissingValue;
  return SumaPonderada(Todas, [&](double x) {
    return std::log(static_cast<long double>(NegativeBinomialPFunction(x, m, k)));
  });
}

long double TgammaFunciondeVerosimitud::Evaluar(const TvectorReal& nuevosparametros) {
  const double lambda = nuevosparametros.Getvalue(1);
  const double r = nuevosparametros.Getvalue(2);
  if (lambda < ErrorDeRepresentacion || r < ErrorDeRepresentacion) return MissingValue;
  return SumaPonderada(
      [](double x) { return x >= 0; },
      [&](double x) {
        return std::log(static_cast<long double>(GammaDensityFunction(x, lambda, r)));
      });
}

long double TBetaFunciondeVerosimitud::Evaluar(const TvectorReal& nuevosparametros) {
  const double a = nuevosparametros.Getvalue(1);
  const double b = nuevosparametros.Getvalue(2);
  if (a < ErrorDeRepresentacion || b < ErrorDeRepresentacion) return MissingValue;
  return SumaPonderada(
      [](double x) { return x > 0 && x < 1; },
      [&](double x) { return std::log(static_cast<long double>(BetaDensityFunction(x, a, b))); });
}

long double TWeibullFunciondeVerosimitud::Evaluar(const TvectorReal& nuevosparametros) {
  const long double a = nuevosparametros.Getvalue(1);
  const long double b = nuevosparametros.Getvalue(2);
  if (a < ErrorDeRepresentacion || b < ErrorDeRepresentacion) return MissingValue;
  // One logarithm and one exponential per observation in double precision, (x / b)^a being
  // exp(a (ln x - ln b)): large samples are evaluated hundreds of times by the simplex. The
  // sum stays in extended precision.
  const double forma = static_cast<double>(a);
  const double lnb = std::log(static_cast<double>(b));
  const double constante = std::log(forma) - lnb;
  return SumaPonderada([](double x) { return x > 0; },
                       [&](double x) {
                         const double t = std::log(x) - lnb;
                         return static_cast<long double>(constante + (forma - 1) * t -
                                                         std::exp(forma * t));
                       });
}

long double TGumbelFunciondeVerosimitud::Evaluar(const TvectorReal& nuevosparametros) {
  const long double a = nuevosparametros.Getvalue(1);
  const long double b = std::max<long double>(nuevosparametros.Getvalue(2), kEscalaMinimaGumbel);
  const long double lnb = std::log(b);
  return SumaPonderada(Todas, [&](double x) {
    const long double z = (x - a) / b;
    return -(z + std::exp(-z) + lnb);
  });
}

long double TParetoFunciondeVerosimitud::Evaluar(const TvectorReal& nuevosparametros) {
  const long double x0 = nuevosparametros.Getvalue(1);
  const long double theta = nuevosparametros.Getvalue(2);
  if (x0 < ErrorDeRepresentacion || theta < ErrorDeRepresentacion) return MissingValue;
  const long double constante = std::log(theta) - std::log(x0);
  // An observation below the location has density 0, as for any other law: leaving it out
  // instead would let the location climb past the data, where no term is left and the sum
  // is 0, above every true likelihood.
  return SumaPonderada(Todas, [&](double x) {
    return x < x0 ? -HUGE_VALL : constante + (theta + 1) * std::log(x0 / x);
  });
}

long double TTstudentFunciondeVerosimitud::Evaluar(const TvectorReal& nuevosparametros) {
  const double v = nuevosparametros.Getvalue(1);
  if (v < 1) return MissingValue;
  return SumaPonderada(Todas, [&](double x) {
    return std::log(static_cast<long double>(TStudentDensityFunction(x, v)));
  });
}

long double TFSnedecorFunciondeVerosimitud::Evaluar(const TvectorReal& nuevosparametros) {
  const double n1 = nuevosparametros.Getvalue(1);
  const double n2 = nuevosparametros.Getvalue(2);
  const double L = nuevosparametros.Getvalue(3);
  if (n1 < 1 || n2 < 1) return MissingValue;
  return SumaPonderada(Todas, [&](double x) {
    return std::log(static_cast<long double>(FSnedecorDensityFunction(x, n1, n2, L)));
  });
}

}  // namespace corvana

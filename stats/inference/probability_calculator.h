// The twenty laws of the probability and quantile calculator: each law's parameters (label,
// initial value and hint), the restrictions its parameters must meet, and its distribution
// function, point probability and quantile from the numerical core, with the parameters
// truncated or rounded to whole numbers where the law counts them.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/resource_strings.h"

namespace corvana {

inline constexpr int LeyesDelCalculador = 20;

// The laws in the order of the calculator's list.
enum TLeyDelCalculador : int {
  LeyUniforme = 0,
  LeyNormal,
  LeyTStudent,
  LeyChiCuadrado,
  LeyFNoCentral,
  LeyExponencial,
  LeyGama,
  LeyBeta,
  LeyWeibull,
  LeyDobleExponencial,
  LeyLogistica,
  LeyPareto,
  LeyGumbel,
  LeyRangosEstudentizados,
  LeyPoisson,
  LeyBinomial,
  LeyGeometrica,
  LeyHipergeometrica,
  LeyBinomialNegativa,
  LeyBetaBinomial,
};

// One parameter box of a law: its label, the value it starts with and its hint.
struct TParametroDeLey {
  IdTexto etiqueta;
  double inicial;
  IdTexto pista;
};

struct TDescripcionDeLey {
  IdTexto nombre;
  std::vector<TParametroDeLey> parametros;
  bool habilitada;   // the double exponential and the Pareto laws are listed but not offered
  bool discreta;     // has a point probability and whole quantiles
  bool conCuantil;   // the studentized range gives probabilities only
};

// The description of law `ley` (0 to LeyesDelCalculador - 1).
const TDescripcionDeLey& DescripcionDeLey(int ley);

// Whether the parameters (as many as the law has, in its order) meet the law's
// restrictions; a disabled law meets none.
bool CumpleLasRestricciones(int ley, std::span<const double> parametros);

// P(X <= x), P(X = x) (MissingValue for the continuous laws) and the quantile of p, from
// the core's functions; MissingValue where the core gives it (the core's own limits).
double ProbabilidadAcumulada(int ley, double x, std::span<const double> parametros);
double ProbabilidadPuntual(int ley, double x, std::span<const double> parametros);
double CuantilDeLey(int ley, double p, std::span<const double> parametros);

}  // namespace corvana

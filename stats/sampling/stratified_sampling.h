// The estimators of stratified simple random sampling: the mean, total, proportion of
// successes or total of successes of every stratum and combined over the strata, with the
// variance of each estimator and what follows from it; the combined variance may take the
// post-stratification form instead.
#pragma once

#include <vector>

#include "stats/sampling/sampling_estimation.h"

namespace corvana {

class TvectorReal;
class TVectorEntero;

struct TMuestreoEstratificado {
  // One column per stratum, in the order of the stratum list, not owned; dichotomized
  // already for the two success characteristics.
  const std::vector<TvectorReal>* data = nullptr;
  // The population size of each stratum, 1-based in the same order, not owned.
  const TVectorEntero* Nh = nullptr;
  double confianza = 95;  // percent
  int Estadistico = 0;    // a TCaracteristica
  bool postestratificado = false;

  // Set by execute: N, the sum of the sizes (kept real, so that many large strata cannot
  // wrap), and one entry per stratum followed by the combined one: the estimate with its
  // interval (the coefficient of variation over |estimate|) and the number of observations.
  double N = 0;
  std::vector<TEstimacion> output;
  std::vector<double> observaciones;

  // The sizes and columns must pair one to one. A stratum size of 0, a stratum sample
  // above its size or a proportion from a single value leave the results that depend on
  // them missing, the combined variance included.
  void execute();
};

}  // namespace corvana

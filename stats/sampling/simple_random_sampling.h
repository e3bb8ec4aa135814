// The estimators of simple random sampling without replacement: the population mean,
// total, proportion of successes or total of successes from one column (the whole sample
// or one subdomain of it), with the variance of the estimator and what follows from it.
#pragma once

#include "core/missing_value.h"
#include "stats/sampling/sampling_estimation.h"

namespace corvana {

class TvectorReal;

struct TMuestreoAleatorioSimple : TEstimacion {
  // The column being estimated, not owned; dichotomized already for the two success
  // characteristics.
  const TvectorReal* data = nullptr;
  double N = 0;              // the population size; 0 (or less) for an infinite population
  double nmuestratotal = 0;  // n_T, the observations of the whole sample
  double FC = 1;             // the finite-population correction factor
  double confianza = 95;     // percent
  int Estadistico = 0;       // a TCaracteristica

  TMuestreoAleatorioSimple()
      : TEstimacion{MissingValue, MissingValue, MissingValue, 0,
                    MissingValue, MissingValue, MissingValue, MissingValue} {}

  // Sets the results from data, N, nmuestratotal, FC, confianza and Estadistico. A total
  // from an infinite population, and any division by zero (a proportion from one value),
  // leave the results missing.
  void execute();
};

}  // namespace corvana

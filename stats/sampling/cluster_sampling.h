// The estimators of single-stage cluster sampling: the total, the mean per cluster, the
// proportion of successes per element or the total of successes, from the totals of the
// sampled clusters, with the variance of the estimator and what follows from it.
#pragma once

#include <vector>

#include "core/missing_value.h"
#include "stats/sampling/sampling_estimation.h"

namespace corvana {

class TvectorReal;

struct TMuestreoPorConglomerados {
  // One column per sampled cluster with observations, not owned; dichotomized already for
  // the two success characteristics.
  const std::vector<TvectorReal>* data = nullptr;
  double confianza = 95;  // percent
  double TPC = 0;         // Ñ, the mean number of elements per cluster in the population
  int M = 0;              // the number of clusters in the population
  int Estadistico = 0;    // a TCaracteristica

  // Set by execute.
  double N = MissingValue;       // M · Ñ, the elements in the population
  double nn = MissingValue;      // the observations in the sample
  double npumpc = MissingValue;  // m̄, the mean observations per sampled cluster
  // The estimate with its interval; the coefficient of variation over |estimate|.
  TEstimacion output{};

  // Fewer than two clusters (no variance between them) and a sample above the population
  // (a negative correction) leave the results that depend on them missing.
  void execute();
};

}  // namespace corvana

// The work of one call of the cluster-sampling compute method once its form is accepted:
// every sampled characteristic of the active partition estimated from its clusters, one
// row per variable in the run's one table.
#pragma once

#include <string>

#include "stats/sampling/sampling_estimation.h"

namespace corvana {

class TOperGen;

// What the form collects for a run.
struct TOpcionesMCong {
  TOpcionesDeEstimacion estimacion;
  std::string conglomerados;    // M, the clusters in the population
  std::string tamanioPromedio;  // Ñ, their mean size
};

// Writes the active partition's rows into the operator's result document; the first call
// of a run (AlgoritmoEjecutado clear) writes the header and sets the flag. An M that is no
// whole number, an Ñ or a typed threshold that is no number raise (the run's general error).
void MuestreoPorConglomerados(TOperGen& operador, const TOpcionesMCong& opciones);

}  // namespace corvana

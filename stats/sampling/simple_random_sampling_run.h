// The work of one call of the simple-random-sampling compute method once its form is
// accepted: the sampled characteristics of the active partition, for the whole sample and
// for each subdomain, written as rows of the run's one table.
#pragma once

#include <string>

#include "stats/sampling/sampling_estimation.h"
#include "texts/sampling.h"

namespace corvana {

class TOperGen;

// What the form collects for a run.
struct TOpcionesMAS {
  TOpcionesDeEstimacion estimacion;
  std::string tamanioPoblacional{TextoDe(Texto::MuestreoInfinito)};
};

// The layout the run's header fixed, kept from its first call to the later partitions so
// that every row has the header's cells.
struct TDisposicionMAS {
  bool columnaDeSubdominio = false;
};

// Writes the active partition's rows into the operator's result document; the first call
// of a run (AlgoritmoEjecutado clear) writes the header, sets the flag and fixes the
// layout. A typed threshold that is no number raises ErrorDeConversion.
void MuestreoAleatorioSimple(TOperGen& operador, const TOpcionesMAS& opciones,
                             TDisposicionMAS& disposicion);

}  // namespace corvana

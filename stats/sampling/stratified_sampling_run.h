// The work of one call of the stratified-sampling compute method: the strata of the active
// partition in order of first appearance, and, once the form is accepted, every sampled
// characteristic per stratum and combined, written as rows of the run's one table.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "stats/sampling/sampling_estimation.h"

namespace corvana {

class TOperGen;

// What the form collects for a run.
struct TOpcionesMEstrat {
  TOpcionesDeEstimacion estimacion;
  // The lines of "Tamaño de los estratos" after the form's clean-up, one per stratum in
  // the order of the list.
  std::vector<std::string> tamanios;
  bool postestratificado = false;
};

// What the run's first call fixes for the later partitions: the size of every stratum
// listed then, by the stratum's name, so that a partition whose strata come in another
// order still pairs each with its own size.
struct TDisposicionMEstrat {
  std::unordered_map<std::string, std::int32_t> tamanios;
};

// Identifies the partition's strata (the operator's treatment list, unsorted: in order of
// first appearance) and gives their labels as the form lists them.
std::vector<std::string> IdentificarEstratos(TOperGen& operador);

// Writes the active partition's rows into the operator's result document; the strata must
// be identified already. The first call of a run (AlgoritmoEjecutado clear) writes the
// header, sets the flag and reads the sizes: a line that is no whole number, a number of
// lines other than the number of strata, and a stratum without observations of a variable
// raise (the run's general error). A stratum of a later partition without a size ends the
// run with a message naming it.
void MuestreoEstratificado(TOperGen& operador, const TOpcionesMEstrat& opciones,
                           TDisposicionMEstrat& disposicion);

}  // namespace corvana

// The feature filter: the variables of the active partition ranked by their ReliefF relevance
// between the classes of the X role, once for every checked measure; the table of the most
// relevant share and one result line per measure for the file of retained names.
#pragma once

#include <string>
#include <vector>

#include "stats/multivariate/distance_kinds.h"

namespace corvana {

class TOperGen;

// What the feature-filter dialog collects for a run.
struct TOpcionesFiltros {
  // The checked measures with their transformations, in list order.
  std::vector<TMiDistancia> medidas;
  bool estandarizar = false;  // "Estandarizar datos"
  double porcentaje = 5;      // sePorcentaje
};

// One call on the operator's active partition: its subtitles and tables in the result
// document, and per measure one line appended to ListaResultados (the partition key and a
// blank when there is a partition, then the retained labels separated by blanks).
void FiltrosSeleccionDeAtributos(TOperGen& op, const TOpcionesFiltros& o,
                                 std::vector<std::string>& ListaResultados);

}  // namespace corvana

// The work of one call of the Kruskal-Wallis compute method once its dialog is accepted: for
// each variable of the active partition, the test, its treatment table and the comparisons
// the gate lets through.
#pragma once

#include "stats/inference/kruskal_wallis_options.h"

namespace corvana {

class TOperGen;

// Writes the tables of the operator's active partition into its result document and sets its
// AlgoritmoEjecutado; the operator's error flag and message are those of the last variable.
void PruebaDeKruskalWallis(TOperGen& operador, const TOpcionesKruskalWallis& opciones);

}  // namespace corvana

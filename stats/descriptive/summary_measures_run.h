// The work of one call of the summary-measures compute method once its dialog is accepted:
// the treatments of the active partition read by role and written in the chosen layout.
#pragma once

#include <string>
#include <vector>

#include "stats/descriptive/summary_measures.h"

namespace corvana {

class TOperGen;

// Writes the groups of the operator's active partition into its result document; the first
// call of a run writes the header and sets the operator's AlgoritmoEjecutado. LP holds the
// further percentile arguments as typed.
void MedidasResumen(TOperGen& operador, const TOpcionesMedidasResumen& opciones,
                    const std::vector<std::string>& LP);

}  // namespace corvana

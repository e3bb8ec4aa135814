// The work of one call of the contingency-table compute method once its dialog is
// accepted: the tables of the active partition, for all row and column variables at once
// or pair by pair, each with its displays and statistics.
#pragma once

#include "stats/inference/contingency_tables_options.h"

namespace corvana {

class TOperGen;

// Writes into the operator's result document and sets its AlgoritmoEjecutado. The X role
// list (the strata) is the same after the call, so later partitions keep their strata; it
// is emptied after the run's last partition.
void TablasDeContingencia(TOperGen& operador, const TOpcionesTablas& opciones);

}  // namespace corvana

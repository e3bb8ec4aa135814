// Writes the recorded samples of an enumeration into a new data table named by the chosen
// result: one row per sample, the positions or values in k columns or one result column.
#pragma once

namespace corvana {

class TEnumeracionDeMuestras;
struct TOpcionesMuestrasPosibles;

// A failure while the cells are written stops the writing and is shown in an error box;
// the rows already written stay in the open table.
void EscribirTablaDeMuestras(const TEnumeracionDeMuestras& e, const TOpcionesMuestrasPosibles& o);

}  // namespace corvana

// The table column that receives a saved case statistic of a model, and the write of one
// case's value into it.
#pragma once

#include <string>

namespace corvana {

class TGrilla;

// With `sobrescribir` the column already labelled so (the label cut to the table's longest
// column name), otherwise, or when there is none, a new real column labelled so, which the
// table makes unique.
int ColumnaParaGuardar(TGrilla& tabla, const std::string& etiqueta, bool sobrescribir);

// Writes x into the record's cell in the general format; a missing x empties the cell.
void GrabarCeldaGuardada(TGrilla& tabla, int registro, int columna, double x);

}  // namespace corvana

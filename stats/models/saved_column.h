// The table column that receives a saved case statistic of a model, and the write of one
// case's value into it.
#pragma once

#include <span>
#include <string>

namespace corvana {

class TGrilla;

// With `sobrescribir` the column already labelled so (the label cut to the table's longest
// column name), otherwise, or when there is none, a new real column labelled so, which the
// table makes unique.
int ColumnaParaGuardar(TGrilla& tabla, const std::string& etiqueta, bool sobrescribir);

// Writes x into the record's cell in the general format; a missing x empties the cell.
void GrabarCeldaGuardada(TGrilla& tabla, int registro, int columna, double x);

// Writes valores[k] into the cell of record registros[k] of the column, as GrabarCeldaGuardada
// does cell by cell. A real column of a table that records no undo step and tells no one of
// its writes takes the texts straight into its store when every value writes as a number
// that reads back: the cell write would only read each text again to keep the column's type.
void GrabarColumnaGuardada(TGrilla& tabla, std::span<const int> registros, int columna,
                           std::span<const double> valores);

}  // namespace corvana

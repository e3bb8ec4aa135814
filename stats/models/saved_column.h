// The table column that receives a saved case statistic of a model, and the write of one
// case's value into it.
#pragma once

#include <span>
#include <string>

#include "core/constants.h"

namespace corvana {

class TGrilla;

// With `sobrescribir` the column already labelled so (the label cut to the table's longest
// column name), otherwise, or when there is none, a new column of the type labelled so, which
// the table makes unique.
int ColumnaParaGuardar(TGrilla& tabla, const std::string& etiqueta, bool sobrescribir,
                       TTipoDato tipo = tdReal);

// Writes x into the record's cell in the general format; a missing x empties the cell.
void GrabarCeldaGuardada(TGrilla& tabla, int registro, int columna, double x);

// Writes valores[k] into the cell of record registros[k] of the column, as GrabarCeldaGuardada
// does cell by cell, through the table's write of many numbers (TGrilla::GrabarNumeros).
void GrabarColumnaGuardada(TGrilla& tabla, std::span<const int> registros, int columna,
                           std::span<const double> valores);

}  // namespace corvana

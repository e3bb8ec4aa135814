// The columns a data-window command over the selection acts on: the visible columns from
// the selection's left column to its right column.
#pragma once

#include <vector>

namespace corvana {

class TGrilla;

// Data columns only (the case column and columns beyond the table are left out), in order.
std::vector<int> ColumnasVisiblesSeleccionadas(const TGrilla& tabla);

}  // namespace corvana

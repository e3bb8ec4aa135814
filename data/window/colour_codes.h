// "Generar clasificación según colores de celdas": beside each selected column, an integer
// column that numbers the distinct colours of its cells (the cell's colour over the row's),
// from 0 in increasing order of their codes.
#pragma once

#include <span>
#include <vector>

#include "core/color.h"

namespace corvana {

class TGrilla;

// The colour code of a cell with a valid value: twice white less the cell's and the row's
// colours, each as a 24-bit number, so a white cell in a white row gives 0.
int CodigoDeColor(TColor colorDeCelda, TColor colorDeFila);

// Each code replaced by its place, from 0, among the distinct codes in increasing order;
// a negative code (a cell without a valid value) gives -1.
std::vector<int> PosicionesDeLosCodigos(std::span<const int> codigos);

// For each selected column from the right one to the left one, hidden ones included: a new
// integer column "ColCod_" + label right after it, holding each valued cell's place; cells
// without a valid value stay empty. Then the column widths and the window are fitted and
// the top row is scrolled back to where it was.
void GenerarClasificacionPorCodigoDeColores(TGrilla& tabla);

}  // namespace corvana

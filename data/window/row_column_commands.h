// What the data window's row and column commands do to its table, without the dialogs that
// ask for their input: how many rows a typed count adds, deleting the selected columns,
// alignment, decimals, colouring the selection and grouping columns. Each walks the selected
// columns from the left to the right one and skips hidden columns, unless said otherwise.
#pragma once

#include <optional>
#include <string>

#include "core/color.h"
#include "data/table/column_attributes.h"

namespace corvana {

class TGrilla;

// The rows the new-rows dialog's text adds: the trimmed text read as a whole number n gives
// max(n, 1); a text that is no number gives 0. A number with a fraction raises the integer
// conversion's ErrorDeConversion.
int FilasNuevasPedidas(const std::string& texto);

// Deletes the selected columns from the right one to the left one in one undo step, each
// visible one while the table still has more than one column, after taking its label out of
// every selector of the table; the top row and left column stay where they were.
void EliminarColumnasSeleccionadas(TGrilla& tabla);

// The alignment of a tag of the alignment commands: 1 left, 2 centre, 3 right; none else.
std::optional<TAlignment> AlineacionDeTag(int tag);
// Sets the alignment of the tag (any other tag changes nothing) on the selected columns.
void AlinearSeleccion(TGrilla& tabla, int tag);
// The alignment an "Alineación" submenu checks: the current column's when the selection
// covers one column; none otherwise.
std::optional<TAlignment> AlineacionMarcada(const TGrilla& tabla);

// The submenu's decimals d on the selected real columns; a column whose decimals grew has its
// width fitted; then the window width.
void FijarDecimalesDeSeleccion(TGrilla& tabla, int decimales);
// One decimal more on each selected real column (no upper bound); every selected column's
// width is fitted, then the window width.
void IncrementarDecimales(TGrilla& tabla);
// One decimal less on each selected real column, not below 0.
void DisminuirDecimales(TGrilla& tabla);

// Colours the selection in one undo step: whole columns (the whole table included) get the
// colour as their column colour, whole rows as their row colour, any other block cell by cell
// in its visible columns. The table is marked edited.
void ColorearSeleccion(TGrilla& tabla, TColor color);

// Adds the group name to the group labels of each selected column and gives it the colour;
// the table is marked edited.
void AgruparSeleccion(TGrilla& tabla, const std::string& grupo, TColor color);

}  // namespace corvana

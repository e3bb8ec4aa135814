// The "Tipo de dato" items of the data window: which item is checked when the submenu opens,
// and the change of the selected columns' type, asking once or per column how categories
// become numbers.
#pragma once

#include <functional>
#include <optional>

#include "core/constants.h"

namespace corvana {

class TGrilla;

// The items' tags: 1 "Entero", 2 "Real", 4 "Categoría", 5 the hidden text item, 6 "Fecha".
TTipoDato TipoDeLaEtiqueta(int tag);

// The tag of the item that shows the current type: the type of the one selected column; none
// when the selection covers several columns, and for a date column ("Fecha" is never
// checked, so choosing it converts a date column again).
std::optional<int> EtiquetaDelTipoActual(const TGrilla& tabla);

// Retypes column j as categorical, with its texts padded in front so that they sort as
// numbers do: each trimmed text gets as many blanks as it is shorter than the longest (at
// most 107). An empty cell stays empty: a text of blanks would be a category of its own.
void TipoCategoriaOrdenable(TGrilla& tabla, int j);

// The type item with the tag on every visible selected column, then the status bar. A
// Cancel of the conversion question ends the command at once, without the status bar.
void CambiarTipoDato(TGrilla& tabla, int tag, const std::function<void()>& actualizarBarraEstado);

}  // namespace corvana

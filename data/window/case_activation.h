// The active flags of a table's rows as the data window's commands set them: the rows of
// the selection, the rows outside it, every row inverted, and the selected rows that hold a
// missing value in a selected visible column. Each flag goes through SetFilaSeleccionada,
// which keeps the count of inactive rows and marks the table edited.
#pragma once

#include "core/services/globals.h"

namespace corvana {

class TGrilla;

// Activates (or deactivates) every row from the selection's top row to its bottom row.
void ActivarFilasDeLaSeleccion(TGrilla& tabla, const TGridRect& seleccion, bool activa);
// Deactivates every row above the selection's top row or below its bottom row; the rows
// inside keep their flags.
void DesactivarFilasFueraDeLaSeleccion(TGrilla& tabla, const TGridRect& seleccion);
// Every row gets the opposite flag.
void InvertirActivacion(TGrilla& tabla);
// Hands a pending copy to the clipboard first (the main window's hand-over), then
// deactivates each row of the selection whose value in one of the selection's visible
// columns is missing. Rows outside the selection and hidden columns are not looked at.
void DesactivarCasosConDatosFaltantes(TGrilla& tabla, const TGridRect& seleccion);

}  // namespace corvana

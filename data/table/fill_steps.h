// The undo step of a fill of the grid selection: opened before the first cell is written,
// closed with a repaint after the last.
#pragma once

namespace corvana {

class TGrilla;

// Opens the fill's undo step with a snapshot of the selection. A step left open by an
// earlier operation is closed first: when the selection is too large to be recorded no
// step opens, and its cells must not pile into that older step.
void AbrirPasoDeRelleno(TGrilla& t);

void CerrarPasoDeRelleno(TGrilla& t);

}  // namespace corvana

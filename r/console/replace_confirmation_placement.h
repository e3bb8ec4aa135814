// Where the replace confirmation stands beside the occurrence it asks about: above it when
// the occurrence lies in the lower third of the editor, else below it, and within the
// editor's width. All coordinates are the screen's.
#pragma once

#include "core/geometry.h"

namespace corvana {

// The dialog's top-left corner for an editor rectangle, the occurrence's left X, its line's
// top Y1 and bottom Y2, and the dialog's size (which stays).
TPoint PosicionDeLaConfirmacion(const TRect& editor, int x, int y1, int y2, int ancho, int alto);

}  // namespace corvana

// The renderer's two drawing roads: the plain one and the translucent one, chosen by the
// program-wide switch Direct2dSuported.
#pragma once

namespace corvana {

// Switches the renderer to its other road and redraws the current graph fully.
void CambiarCaminoDeDibujo();

}  // namespace corvana

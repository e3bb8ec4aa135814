/*
 * Computes the dialog's corner from the editor's rectangle and the occurrence's line.
 */
#include "r/console/replace_confirmation_placement.h"

namespace corvana {

TPoint PosicionDeLaConfirmacion(const TRect& editor, int x, int y1, int y2, int ancho, int alto) {
  const int w = editor.Right - editor.Left;
  const int h = editor.Bottom - editor.Top;
  TPoint p;
  if (w <= ancho) {
    // A dialog wider than the editor is centred over it, overhanging both sides equally: 300 over
    // 200 starts 50 to the left.
    p.X = editor.Left - (ancho - w) / 2;
  } else {
    p.X = x;
    if (p.X + ancho > editor.Right) p.X = editor.Right - ancho;
  }
  // Integer multiply-divide, as the window measures thirds.
  if (y2 > editor.Top + h * 2 / 3)
    p.Y = y1 - alto - 4;
  else
    p.Y = y2 + 4;
  return p;
}

}  // namespace corvana

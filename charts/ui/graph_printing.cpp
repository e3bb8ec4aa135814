/*
 * Opens a painter on the printer, computes the printed frame from the picture size and the
 * resolutions, and lets the caller's function draw in it.
 */
#include "charts/ui/graph_printing.h"

#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

#include "charts/graph_print_frame.h"

namespace corvana {

bool ImprimirImagen(QPrinter& impresora, QSize imagen, int pppPantalla,
                    const std::function<void(QPainter&, const QRect&)>& dibujar) {
  QPainter lienzo;
  if (!lienzo.begin(&impresora)) return false;
  const TRect marco = MarcoDeImpresion({imagen.width(), imagen.height()}, impresora.logicalDpiX(),
                                       impresora.logicalDpiY(), pppPantalla,
                                       {impresora.width(), impresora.height()});
  try {
    // QRect includes both corner points while the frame's right and bottom lie outside: Left 100
    // and Right 500 become 100 to 499, 400 wide.
    dibujar(lienzo,
            QRect(QPoint(marco.Left, marco.Top), QPoint(marco.Right - 1, marco.Bottom - 1)));
  } catch (...) {
    lienzo.end();
    throw;
  }
  lienzo.end();
  return true;
}

}  // namespace corvana

// Printing a graph's picture: one printer document holding the picture, scaled and placed by
// MarcoDeImpresion, ended on every path once begun.
#pragma once

#include <QtCore/QRect>
#include <functional>

class QPainter;
class QPrinter;

namespace corvana {

// Begins a document on the printer and runs `dibujar` with the painter and the printed
// rectangle of a picture of `imagen` pixels at `pppPantalla` pixels per inch. The document
// ends also when `dibujar` throws, whose exception then goes on to the caller. False when
// the printer could not begin a document.
bool ImprimirImagen(QPrinter& impresora, QSize imagen, int pppPantalla,
                    const std::function<void(QPainter&, const QRect&)>& dibujar);

}  // namespace corvana

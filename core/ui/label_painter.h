// Drawing and measuring labels marked up with subscripts, superscripts and Greek letters
// (core/services/label_markup.h). Greek pieces are drawn in the given font, their letters
// mapped as the Symbol font lays them out.
#pragma once

#include <QtCore/QRect>
#include <QtGui/QFont>
#include <string>

class QPainter;

namespace corvana {

// Fills the rectangle with the painter's brush and draws the label from x, y (the top of the
// text). A font has no orientation in Qt, so `orientacion` (tenths of a degree, as fonts of
// the charts store it) says that the text is turned; turned text is drawn upwards from the
// rectangle's bottom at its left.
void SuperSubLabelOut(QPainter& canvas, const QRect& rectangulo, const QFont& fuente, int x, int y,
                      const std::string& texto, int orientacion = 0);

// The width of a label as laid out for measurement, starting at minus the width of "A".
int supersublablewidth(QPainter& canvas, const QFont& fuente, const std::string& texto);
// The same measured at a given resolution, whatever device will draw the label: charts lay
// their texts out in pixels at 96 per inch and draw them on screens, printers and PDF files.
int supersublablewidth(const QFont& fuente, const std::string& texto, int pixelesPorPulgada);

}  // namespace corvana

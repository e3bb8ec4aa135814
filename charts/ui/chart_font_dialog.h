// The font dialog on a chart font: the windows of the graphs restyle titles, labels and the
// legend through it, in the points the dialog shows.
#pragma once

#include <QtGui/QFont>

#include "charts/drawing_tools.h"

class QWidget;

namespace corvana {

// The chart font as the font dialog shows it, in points.
QFont QFontDe(const TFont& f);
// A Qt font into the chart font, in its pixels or its points; colour, orientation code and
// resolution stay.
void TomarFuente(TFont& f, const QFont& q);
// The font dialog on the chart font; when accepted the font takes the choice. Whether it was.
bool ElegirFuente(TFont& f, QWidget* dueno);

}  // namespace corvana

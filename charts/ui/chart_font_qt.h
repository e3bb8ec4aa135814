// A chart font as the font dialog shows it, and the dialog's choice back into a chart font.
#pragma once

#include <QtGui/QFont>

namespace corvana {

struct TFont;

// The font in points.
QFont QFontDeFuente(const TFont& fuente);
// Name, size and style from the dialog's choice; colour and orientation code stay.
void TomarFuenteElegida(TFont& fuente, const QFont& elegida);

}  // namespace corvana

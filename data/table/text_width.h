// Pixel widths of texts as a grid's canvas draws them, which column widths are made from. A
// text is measured by its first 4096 bytes at most.
#pragma once

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <string>

namespace corvana {

int AnchoEnPixeles(const QFont& fuente, const std::string& texto);
// The same with the metrics of a font at hand, for many texts in a row.
int AnchoEnPixeles(const QFontMetrics& medidas, const std::string& texto);

}  // namespace corvana

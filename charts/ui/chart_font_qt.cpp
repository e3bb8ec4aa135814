/*
 * Turns a chart font into a Qt font measured in points and writes a chosen Qt font back.
 */
#include "charts/ui/chart_font_qt.h"

#include <algorithm>

#include "charts/drawing_tools.h"
#include "core/ui/qt_text.h"

namespace corvana {

QFont QFontDeFuente(const TFont& f) {
  QFont q(QDesdeUtf8(f.Name));
  q.setPointSize(std::max(1, f.Size()));
  q.setBold(f.Bold);
  q.setItalic(f.Italic);
  q.setUnderline(f.Underline);
  q.setStrikeOut(f.StrikeOut);
  return q;
}

void TomarFuenteElegida(TFont& f, const QFont& q) {
  f.Name = Utf8DesdeQ(q.family());
  // A font set in pixels returns -1 here, and the chart font then keeps its size.
  if (q.pointSize() > 0) f.SetSize(q.pointSize());
  f.Bold = q.bold();
  f.Italic = q.italic();
  f.Underline = q.underline();
  f.StrikeOut = q.strikeOut();
}

}  // namespace corvana

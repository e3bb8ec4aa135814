/*
 * Converts a chart font to a Qt font and back around a modal font dialog; cancelling leaves the
 * chart font untouched.
 */
#include "charts/ui/chart_font_dialog.h"

#include <QtWidgets/QFontDialog>
#include <algorithm>

#include "core/ui/qt_text.h"

namespace corvana {

QFont QFontDe(const TFont& f) {
  QFont q(QDesdeUtf8(f.Name));
  q.setPointSize(std::max(1, f.Size()));
  q.setBold(f.Bold);
  q.setItalic(f.Italic);
  q.setUnderline(f.Underline);
  q.setStrikeOut(f.StrikeOut);
  return q;
}

void TomarFuente(TFont& f, const QFont& q) {
  f.Name = Utf8DesdeQ(q.family());
  // A QFont holds pixels or points and returns -1 for the other. Pixels are stored negative: 16
  // pixels gives a Height of -16.
  if (q.pixelSize() > 0)
    f.Height = -q.pixelSize();
  else if (q.pointSize() > 0)
    f.SetSize(q.pointSize());
  f.Bold = q.bold();
  f.Italic = q.italic();
  f.Underline = q.underline();
  f.StrikeOut = q.strikeOut();
}

bool ElegirFuente(TFont& f, QWidget* dueno) {
  QFontDialog dialogo(QFontDe(f), dueno);
  if (dialogo.exec() != QDialog::Accepted) return false;
  TomarFuente(f, dialogo.selectedFont());
  return true;
}

}  // namespace corvana

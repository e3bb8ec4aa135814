// Where a test reads the background of a box that holds one line of text: a pixel beside
// the text's ink, found from the font metrics in use, so that what the test reads does not
// hang on the fonts a machine has installed. Also the background a list's delegate paints
// behind an item, read that way.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QStyleOptionViewItem>
#include <optional>

namespace corvana::prueba {

// The middle of the wider strip of the box left or right of the text drawn from the
// horizontal origin x (where drawText starts the line), at the box's middle height; empty
// when neither strip leaves a pixel clear of the ink. Two pixels either side of the ink are
// left to its antialiasing.
inline std::optional<QPoint> JuntoAlTexto(const QRect& caja, const QFontMetrics& medidas,
                                          const QString& texto, int x) {
  constexpr int borde = 2;
  int desde = x;  // the ink's columns [desde, hasta]
  int hasta = x - 1;
  if (!texto.isEmpty()) {
    const QRect tinta = medidas.boundingRect(texto);
    desde = x + tinta.left() - borde;
    hasta = x + tinta.right() + borde;
  }
  const int izquierda = desde - caja.left();  // clear columns left of the ink
  const int derecha = caja.right() - hasta;   // and right of it
  if (izquierda < 1 && derecha < 1) return std::nullopt;
  const int y = caja.center().y();
  if (izquierda > derecha) return QPoint(caja.left() + (izquierda - 1) / 2, y);
  return QPoint(hasta + 1 + (derecha - 1) / 2, y);
}

// The colour beside the text of a list's item painted by the list's delegate in the given
// state, on a box one line of the list's font high with room for the text and more; an
// invalid colour when the text leaves no room.
inline QColor FondoDelElemento(const QAbstractItemView& lista, int fila, QStyle::State estado) {
  const QModelIndex indice = lista.model()->index(fila, 0);
  const QString texto = indice.data(Qt::DisplayRole).toString();
  QStyleOptionViewItem opcion;
  opcion.initFrom(&lista);
  opcion.state = estado;
  const QFontMetrics medidas(opcion.font);
  QImage imagen(2 * medidas.horizontalAdvance(texto) + medidas.height(), medidas.height() + 2,
                QImage::Format_RGB32);
  imagen.fill(Qt::black);
  opcion.rect = imagen.rect();
  {
    QPainter pintor(&imagen);
    lista.itemDelegate()->paint(&pintor, opcion, indice);
  }
  // The delegates of the program draw an item's text from one pixel inside its left edge.
  const auto punto = JuntoAlTexto(opcion.rect, medidas, texto, opcion.rect.left() + 1);
  return punto ? imagen.pixelColor(*punto) : QColor();
}

}  // namespace corvana::prueba

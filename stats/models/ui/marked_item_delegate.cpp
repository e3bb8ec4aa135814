/*
 * Paints an item as a single line of text in the colour a supplied function picks from its row and
 * text, over a background derived from that colour when marked.
 */
#include "stats/models/ui/marked_item_delegate.h"

#include <QtGui/QPainter>

namespace corvana {

QColor FondoDeSeleccion(const QColor& texto) {
  // Inverted black would be white, the unmarked background, so the mark would not show; red (255,
  // 0, 0) does get inverted, to (0, 255, 255).
  if (texto == QColor(Qt::black)) return QColor(0xDD, 0xDD, 0xDD);
  return QColor(255 - texto.red(), 255 - texto.green(), 255 - texto.blue());
}

DibujoDeMarcas::DibujoDeMarcas(std::function<QColor(int, const QString&)> color, QObject* padre)
    : QStyledItemDelegate(padre), color_(std::move(color)) {}

void DibujoDeMarcas::paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
                           const QModelIndex& indice) const {
  const QString texto = indice.data(Qt::DisplayRole).toString();
  const QColor color = color_(indice.row(), texto);
  // Focus alone also marks an unselected item.
  const bool marcada = opcion.state.testFlag(QStyle::State_Selected) ||
                       opcion.state.testFlag(QStyle::State_HasFocus);
  pintor->save();
  pintor->fillRect(opcion.rect, marcada ? FondoDeSeleccion(color) : QColor(Qt::white));
  pintor->setPen(color);
  pintor->setFont(opcion.font);
  pintor->drawText(opcion.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, texto);
  pintor->restore();
}

}  // namespace corvana

#include "core/ui/colour_list_delegate.h"

#include <QtGui/QPainter>
#include <utility>

#include "core/ui/qt_color.h"

namespace corvana {

DelegadoDeColorDeFondo::DelegadoDeColorDeFondo(ColorDeFila color, QObject* padre)
    : QStyledItemDelegate(padre), color_(std::move(color)) {}

void DelegadoDeColorDeFondo::paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
                                   const QModelIndex& indice) const {
  const bool resaltado = opcion.state & (QStyle::State_Selected | QStyle::State_HasFocus);
  pintor->save();
  pintor->fillRect(opcion.rect, resaltado ? opcion.palette.color(QPalette::Highlight)
                                          : QColorDe(color_(indice)));
  pintor->setPen(opcion.palette.color(resaltado ? QPalette::HighlightedText : QPalette::Text));
  pintor->setFont(opcion.font);
  pintor->drawText(opcion.rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   indice.data(Qt::DisplayRole).toString());
  pintor->restore();
}

}  // namespace corvana

// The drawing of list items on a colour of their own (a column's colour, say): the item's
// background from a function of its row, the palette's highlight while it is selected or
// focused, and its text one pixel from the left edge.
#pragma once

#include <QtWidgets/QStyledItemDelegate>
#include <functional>

#include "core/color.h"

namespace corvana {

class DelegadoDeColorDeFondo final : public QStyledItemDelegate {
 public:
  using ColorDeFila = std::function<TColor(const QModelIndex&)>;
  DelegadoDeColorDeFondo(ColorDeFila color, QObject* padre);

  void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
             const QModelIndex& indice) const override;

 private:
  ColorDeFila color_;
};

}  // namespace corvana

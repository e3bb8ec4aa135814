// The drawing of a list whose items the user marks as the two sides of a contrast or a
// linear combination: each item in the colour of its mark (red, blue, or black when
// unmarked) on white, a selected or focused item on white minus that colour.
#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QStyledItemDelegate>
#include <functional>

namespace corvana {

// The background of a selected or focused item: white minus the text's colour, and light
// grey for black text, whose complement would be the white of the list.
QColor FondoDeSeleccion(const QColor& texto);

class DibujoDeMarcas final : public QStyledItemDelegate {
 public:
  // `color` gives the colour of an item's text by the item's row and text.
  DibujoDeMarcas(std::function<QColor(int fila, const QString& texto)> color, QObject* padre);

  void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
             const QModelIndex& indice) const override;

 private:
  std::function<QColor(int, const QString&)> color_;
};

}  // namespace corvana

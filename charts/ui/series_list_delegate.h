// The rows of the graph tools window's series list, one per series of the current graph:
// the name bold in the series' colour over a halo, dark for a visible series and white for a
// hidden one, on the complement of the series' colour while the row is selected or focused.
#pragma once

#include <QtWidgets/QStyledItemDelegate>
#include <functional>

#include "core/color.h"

namespace corvana {

class TGrafico;

// The background of a selected or focused row: white minus the series' colour, and a light
// grey for a black series, whose complement would be white.
TColor FondoDeSerieResaltada(TColor colorDeLaSerie);

class DelegadoDeListaDeSeries final : public QStyledItemDelegate {
 public:
  static constexpr int AltoDeFila = 18;

  // `grafico` gives the graph whose series the rows show; row i shows series i, held to the
  // graph's series.
  DelegadoDeListaDeSeries(std::function<const TGrafico*()> grafico, QObject* padre);

  void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
             const QModelIndex& indice) const override;
  QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;

 private:
  std::function<const TGrafico*()> grafico_;
};

}  // namespace corvana

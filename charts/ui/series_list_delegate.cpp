#include "charts/ui/series_list_delegate.h"

#include <QtGui/QPainter>
#include <algorithm>

#include "charts/graph.h"
#include "core/services/date_helpers.h"
#include "core/ui/qt_color.h"
#include "core/ui/qt_text.h"

namespace corvana {

namespace {

constexpr TColor kGrisDeSerieNegra = 0xDDDDDD;

// The halo: the text one pixel off in each diagonal direction.
constexpr QPoint kDesplazamientosDelHalo[] = {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}};

}  // namespace

TColor FondoDeSerieResaltada(TColor colorDeLaSerie) {
  const TColor color = colorDeLaSerie & 0xFFFFFF;
  return color == clBlack ? kGrisDeSerieNegra : 0xFFFFFF - color;
}

DelegadoDeListaDeSeries::DelegadoDeListaDeSeries(std::function<const TGrafico*()> grafico,
                                                 QObject* padre)
    : QStyledItemDelegate(padre), grafico_(std::move(grafico)) {}

void DelegadoDeListaDeSeries::paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
                                    const QModelIndex& indice) const {
  const TGrafico* grafico = grafico_ ? grafico_() : nullptr;
  const QRect fila = opcion.rect;
  pintor->save();
  pintor->fillRect(fila, Qt::white);
  if (!grafico || grafico->Count() == 0) {
    pintor->restore();
    return;
  }
  const TSerie& serie = *grafico->getSerie(std::clamp(indice.row(), 0, grafico->Count() - 1));
  const bool resaltada = opcion.state & (QStyle::State_Selected | QStyle::State_HasFocus);
  if (resaltada) pintor->fillRect(fila, QColorDe(FondoDeSerieResaltada(serie.Fbrush.Color)));

  // Packed dates show as dates; a text that only looks packed stays as it is.
  const QString texto = QDesdeUtf8(FechasDesempaquetadas(Utf8DesdeQ(indice.data().toString())));
  constexpr int alineacion = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
  // The halo is the name itself, in the same bold font, one pixel off in each diagonal: it
  // outlines the name's glyphs. A halo of another size would draw every glyph twice.
  QFont negrita = opcion.font;
  negrita.setBold(true);
  pintor->setFont(negrita);
  pintor->setPen(serie.FVisible ? Qt::black : Qt::white);
  for (const QPoint& d : kDesplazamientosDelHalo)
    pintor->drawText(fila.translated(d), alineacion, texto);
  pintor->setPen(QColorDe(serie.Fbrush.Color));
  pintor->drawText(fila, alineacion, texto);
  pintor->restore();
}

QSize DelegadoDeListaDeSeries::sizeHint(const QStyleOptionViewItem& opcion,
                                        const QModelIndex& indice) const {
  // A width that the list's horizontal extent gave the row is kept.
  const QVariant dado = indice.data(Qt::SizeHintRole);
  const int ancho = dado.isValid() ? dado.toSize().width()
                                   : QStyledItemDelegate::sizeHint(opcion, indice).width();
  return {ancho, AltoDeFila};
}

}  // namespace corvana

// The band along a series' upper and lower error limits.
#include "charts/canvas.h"
#include "charts/graph.h"
#include "charts/item_body.h"
#include "charts/plotted_item.h"
#include "charts/series.h"
#include "core/services/globals.h"

namespace corvana {

// Builds a closed outline: the upper limits in item order, the lower limits back in reverse, then
// the first point again. Two visible items give 2 * 2 + 1 = 5 points; with none the list is empty.
std::vector<TPoint> TEnvelope::Puntos() const {
  TSerie& serie = *FLaSerie;
  // Neighbouring points must follow each other in X or the band would cross itself. The sort
  // reorders the series' own items, so positions taken before drawing may change.
  if (!serie.FOrdenada && serie.Count() > 0) serie.ordenar(0, serie.Count() - 1);
  std::vector<const TItemGrafico*> visibles;
  for (const auto& item : serie.Items)
    if (item->GetVisible()) visibles.push_back(item.get());
  std::vector<TPoint> puntos;
  if (visibles.empty()) return puntos;
  puntos.reserve(2 * visibles.size() + 1);
  for (const TItemGrafico* item : visibles)
    puntos.push_back(item->FitToCoord(item->getxx(), item->GetYY() + item->GetErrorUP()));
  for (auto item = visibles.rbegin(); item != visibles.rend(); ++item)
    puntos.push_back(
        (*item)->FitToCoord((*item)->getxx(), (*item)->GetYY() - (*item)->GetErrorDown()));
  puntos.push_back(puntos.front());
  return puntos;
}

void TEnvelope::Show(TCanvas& canvas) const {
  const TSerie& serie = *FLaSerie;
  // The translucent road: fills take the series' opacity.
  const bool translucido = Direct2dSuported;
  if (translucido) serie.Fowner->ContieneLlamadasaD2D = true;
  const std::vector<TPoint> puntos = Puntos();
  if (puntos.empty()) return;
  if (Frelleno) {
    canvas.Brush = serie.Fbrush;
    if (translucido) {
      // A new translucent layer's pen: black, one pixel.
      canvas.Pen = TPen{};
      canvas.Polygon(puntos, serie.Fopacity);
    } else {
      canvas.Pen = FPen;
      canvas.Polygon(puntos);
    }
    return;
  }
  canvas.Pen = FPen;
  canvas.Brush = Fbrush;
  // The polyline closes because Puntos repeats its first point at the end.
  canvas.Polyline(puntos);
}

}  // namespace corvana

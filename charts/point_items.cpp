// Items drawn as a symbol at their point: scatter points, profile and dot points, and the
// points of a line.
#include <cmath>

#include "charts/item_kinds.h"
#include "charts/series.h"

namespace corvana {

namespace {

// The square frame of side about a around the point.
TRect Alrededor(TPoint p, int a) { return {p.X - a / 2, p.Y - a / 2, p.X + a / 2, p.Y + a / 2}; }

}  // namespace

TScatterplotItem::TScatterplotItem(TSerie* serie) : TItemGrafico(serie) { Tipo = stScatterPlot; }

void TScatterplotItem::Show(TCanvas& canvas) {
  // The volume scales the symbol.
  const int a = static_cast<int>(std::trunc(GetSize() * FVolumen + 0.5));
  cuerpo.marco = Alrededor(Punto(), a);
  TItemGrafico::Show(canvas);
}

TProfilePlotItem::TProfilePlotItem(TSerie* serie) : TItemGrafico(serie) { Tipo = stProfileplot; }

void TProfilePlotItem::Show(TCanvas& canvas) {
  cuerpo.marco = Alrededor(Punto(), GetSize());
  TItemGrafico::Show(canvas);
}

TDotplotItem::TDotplotItem(TSerie* serie) : TItemGrafico(serie) { Tipo = stDotPlot; }

void TDotplotItem::Show(TCanvas& canvas) {
  cuerpo.marco = Alrededor(Punto(), GetSize());
  TItemGrafico::Show(canvas);
}

TLinePlotItem::TLinePlotItem(TSerie* serie) : TItemGrafico(serie) { Tipo = stLinePlot; }

void TLinePlotItem::Show(TCanvas& canvas) {
  const TPoint p = Punto();
  cuerpo.marco = {p.X, p.Y, p.X, p.Y};
  TItemGrafico::Show(canvas);
}

}  // namespace corvana

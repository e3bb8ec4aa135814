// The line that joins a series' items.
#include "charts/canvas.h"
#include "charts/graph.h"
#include "charts/item_body.h"
#include "charts/plotted_item.h"
#include "charts/series.h"

namespace corvana {

void TConnector::Show(TCanvas& canvas) const {
  TSerie& serie = *LaSerie;
  const int n = serie.Count();
  if (n < 2) return;
  const bool estrella = serie.FTipo == ststarplot;
  // A star's builder appends four items after its closing point; the line stops there.
  const int ultimo = estrella ? n - 5 : n - 1;
  if (!serie.FOrdenada && !estrella && Fordenado) serie.ordenar(0, n - 1);
  canvas.Brush.Color = serie.Fowner->FColor;
  canvas.Pen = Pen;
  const bool apiladas = serie.FTipo == stStackBarPlot;
  bool empezada = false;
  for (int i = 0; i <= ultimo; ++i) {
    const TItemGrafico& item = *serie.Item(i);
    if (!item.GetVisible()) continue;
    const double y = item.GetYY();
    if (!empezada) {
      // Stacked bars start at the right end of the first bar's top.
      const TPoint p = item.FitToCoord(apiladas ? item.xr : item.getxx(), y);
      canvas.MoveTo(p.X, p.Y);
      empezada = true;
    } else if (apiladas) {
      const TPoint izquierda = item.FitToCoord(item.xl, y);
      const TPoint derecha = item.FitToCoord(item.xr, y);
      canvas.LineTo(izquierda.X, izquierda.Y);
      canvas.LineTo(derecha.X, derecha.Y);
    } else {
      const TPoint p = item.FitToCoord(item.getxx(), y);
      canvas.LineTo(p.X, p.Y);
    }
  }
}

}  // namespace corvana

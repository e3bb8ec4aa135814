/*
 * Finds where an item's arrow ends inside the axis ranges and draws it as a plain line. Show takes
 * the start from the item and the limits from the axes, lets Extremo shorten the line in data
 * units, and only then converts both ends to canvas points, so the cut follows the data slope.
 */
#include "charts/item_vector.h"

#include <algorithm>

#include "charts/axis.h"
#include "charts/canvas.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "charts/plotted_item.h"
#include "charts/series.h"
#include "core/missing_value.h"
#include "core/services/arithmetic_helpers.h"

namespace corvana {

TDireccion TVector::Extremo(TDireccion desde, TDireccion hacia, TRangosDelVector r) {
  const double xmin = Min(r.xmin, r.xmax);
  const double xmax = Max(r.xmin, r.xmax);
  const double ymin = Min(r.ymin, r.ymax);
  const double ymax = Max(r.ymin, r.ymax);
  // The line from its left point.
  const bool desdeALaIzquierda = desde.x <= hacia.x;
  const TDireccion izquierdo = desdeALaIzquierda ? desde : hacia;
  const TDireccion derecho = desdeALaIzquierda ? hacia : desde;
  const double ancho = derecho.x - izquierdo.x;
  // Equal x values leave no slope, so a vertical arrow keeps just the clamped end.
  const double m = ancho > 0 ? (derecho.y - izquierdo.y) / ancho : MissingValue;
  const bool conPendiente = EsValido(m);

  TDireccion fin{std::clamp(hacia.x, xmin, xmax), std::clamp(hacia.y, ymin, ymax)};
  if ((hacia.y > ymax || hacia.y < ymin) && conPendiente && m != 0)
    fin.x = izquierdo.x + ((hacia.y > ymax ? ymax : ymin) - izquierdo.y) / m;
  // With both ranges 0 to 10, an arrow from (2, 2) toward (12, 7) has slope 0.5 and ends at (10, 2
  // + 0.5 * 8) = (10, 6).
  if ((hacia.x > xmax || hacia.x < xmin) && conPendiente && m != 0)
    fin.y = izquierdo.y + m * ((hacia.x > xmax ? xmax : xmin) - izquierdo.x);
  return fin;
}

void TVector::Show(TCanvas& canvas) const {
  const TSerie& serie = *ElItem->FTheSerie;
  const TGrafico& grafico = *serie.Fowner;
  // Set before the visibility test, so the canvas brush changes even when no arrow is drawn.
  canvas.Brush.Color = grafico.FColor;
  if (editado ? !visible : !serie.FVectores.visible) return;
  canvas.Pen = editado ? Pen : serie.FVectores.Pen;
  const TEje& ejeX = *grafico.coordenadas->EjeX;
  const TEje& ejeY = ElItem->EjeY();
  const TDireccion desde{ElItem->getxx(), ElItem->GetYY()};
  const TDireccion fin =
      Extremo(desde, Direccion, {ejeX.FMin, ejeX.FMax, ejeY.FMin, ejeY.FMax});
  const TPoint p0 = ElItem->FitToCoord(desde.x, desde.y);
  const TPoint p1 = ElItem->FitToCoord(fin.x, fin.y);
  canvas.MoveTo(p0.X, p0.Y);
  canvas.LineTo(p1.X, p1.Y);
}

}  // namespace corvana

/*
 * Reduces a matrix of polygon vertices to one centre item and the axis extents, and draws the
 * polygons from the same matrix. execute() creates the item, and Show() then needs it, because
 * that item converts every vertex to screen coordinates. Missing values are skipped in both, so a
 * gap in a column neither shifts the mean nor places a point.
 */
#include "charts/polygon_series.h"

#include <algorithm>
#include <vector>

#include "charts/canvas.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "core/missing_value.h"
#include "core/services/arithmetic_helpers.h"

namespace corvana {

namespace {

// Starting bound for the Y extents. With no valid Y, FYMIN stays at 1e30 and FYMAX at -1e30, a
// minimum above the maximum.
constexpr double kSinExtension = 1e30;

}  // namespace

TSeriePoligonos::TSeriePoligonos(TGrafico* owner) : TSerie(owner) {
  FTipo = stPolygonPlot;
  datos.dim(0, 2);
}

TSeriePoligonos::~TSeriePoligonos() = default;

void TSeriePoligonos::execute() {
  limpiar();
  auto* item = TItemGrafico::Create<TPolygonItem>(this);
  const int filas = datos.GetRows();
  const int columnas = datos.GetColumns();
  FXMIN = 1e20;
  FXMAX = -1e20;
  FYMIN = kSinExtension;
  FYMAX = -kSinExtension;
  double suma = 0;
  int validos = 0;
  if (columnas >= 1) {
    item->setXX(datos.GetCol(1).Media());
    for (int i = 1; i <= filas; ++i) {
      FXMIN = Min(datos.Getvalue(i, 1), FXMIN);
      FXMAX = Max(datos.Getvalue(i, 1), FXMAX);
    }
  }
  for (int j = 2; j <= columnas; ++j)
    for (int i = 1; i <= filas; ++i) {
      const double y = datos.Getvalue(i, j);
      // A missing value in the sum would swamp the mean.
      if (!EsValido(y)) continue;
      FYMIN = std::min(FYMIN, y);
      FYMAX = std::max(FYMAX, y);
      suma += y;
      ++validos;
    }
  // Values 2, missing and 4 give 6 / 2 = 3; the test keeps a zone without valid values from
  // dividing by zero.
  item->FDatos.Setvalue(1, validos > 0 ? suma / validos : MissingValue);
  item->SetRotulo(FEtiqueta);
  FIdentificador.Tipo = idalfa;
}

void TSeriePoligonos::Show(TCanvas& canvas) {
  if (FVisible && Count() > 0 && datos.GetColumns() >= 2) {
    const TItemGrafico& referencia = *Item(0);
    canvas.Brush = Fbrush;
    canvas.Pen = FConnector.Pen;
    const TBrush fondo{Fowner->FColor, bsSolid};
    for (int j = 2; j <= datos.GetColumns(); ++j) {
      std::vector<TPoint> puntos;
      for (int i = 1; i <= datos.GetRows(); ++i) {
        const double x = datos.Getvalue(i, 1), y = datos.Getvalue(i, j);
        // A missing value has no place on the screen.
        if (EsValido(x) && EsValido(y)) puntos.push_back(referencia.FitToCoord(x, y));
      }
      // Skipped vertices leave their neighbours joined directly; a column with fewer than two
      // points left draws nothing.
      if (puntos.size() < 2) continue;
      if (rellenovisible) {
        canvas.Polygon(puntos);
      } else {
        canvas.Brush = fondo;
        canvas.Polyline(puntos);
        // The next column's polygon needs the series' own brush again.
        canvas.Brush = Fbrush;
      }
    }
  }
  // The items come last so that the centre lies over the fills.
  TSerie::Show(canvas);
}

}  // namespace corvana

/*
 * Rescales biplot series from a captured base and fits the axes to the result. The base is filled
 * once, by the first drawing or the first rescaling, whichever comes first, and item positions are
 * then always rewritten from it.
 */
#include "charts/biplot_series.h"

#include <algorithm>
#include <cmath>

#include "charts/axis.h"
#include "charts/canvas.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "core/missing_value.h"

namespace corvana {

namespace {

// Columns of the base matrix, counted from 1 like its rows, whereas items count from 0.
enum ColumnaDeLaBase { kX = 1, kValor = 2, kFlechaX = 3, kFlechaY = 4 };

// Rounds halves to even, as the track bar's range rule asks.
double Redondear(double x) { return std::nearbyint(x); }

}  // namespace

void TSerieGraficaBiplot::CapturarBase() {
  data.dim(Count(), 4);
  for (int i = 0; i < Count(); ++i) {
    const TItemGrafico& item = *Item(i);
    data.Setvalue(i + 1, kX, item.getxx());
    data.Setvalue(i + 1, kValor, item.FDatos.Getvalue(1));
    data.Setvalue(i + 1, kFlechaX, item.vector.Direccion.x);
    data.Setvalue(i + 1, kFlechaY, item.vector.Direccion.y);
  }
}

// The factor multiplies the base and not the current position: a base X of 3 goes to 6 at index 28
// (factor 2) and then to 1.5 at index 12 (factor 0.5). The table lookup comes first, so a bad
// index throws before anything changes.
void TSerieGraficaBiplot::Setescala(int v) {
  const double f = s.at(static_cast<std::size_t>(v));
  if (data.GetRows() == 0) CapturarBase();
  Fescala = v;
  // Items beyond the captured rows have no base and keep their position.
  const int n = std::min(Count(), data.GetRows());
  for (int i = 0; i < n; ++i) {
    TItemGrafico& item = *Item(i);
    item.setXX(data.Getvalue(i + 1, kX) * f);
    item.FDatos.Setvalue(1, data.Getvalue(i + 1, kValor) * f);
    item.vector.Direccion = {data.Getvalue(i + 1, kFlechaX) * f,
                             data.Getvalue(i + 1, kFlechaY) * f};
  }
}

void TSerieGraficaBiplot::Show(TCanvas& canvas) {
  if (data.GetRows() == 0) CapturarBase();
  if (!FVisible || Items.empty()) return;
  FVectores.visible = FConnector.FVisible;
  FVectores.Pen = FConnector.Pen;
  canvas.Brush = Fbrush;
  canvas.Pen = FPen;
  for (const auto& item : Items) item->Show(canvas);
}

TRangoSimetrico RangoSimetricoDelBiplot(double xmin, double xmax, double ymin, double ymax) {
  const auto menor = [](double a, double b) {
    if (a == MissingValue) return b;
    if (b == MissingValue) return a;
    return std::min(a, b);
  };
  const auto mayor = [](double a, double b) {
    if (a == MissingValue) return b;
    if (b == MissingValue) return a;
    return std::max(a, b);
  };
  // With X from -2.3 to 4.1 and Y from -1 to 3, lo is round(-2.8) = -3 and hi is round(4.6) = 5,
  // so the range is -5 to 5. Halves go to even, so a least minimum of -2 gives -2 but -3 gives -4.
  const double lo = Redondear(menor(xmin, ymin) - 0.5);
  const double hi = Redondear(mayor(xmax, ymax) + 0.5);
  return {std::min(lo, -hi), std::max(-lo, hi)};
}

void ReescalarBiplots(TGrafico& grafico, const std::vector<int>& seleccionadas, int posicion,
                      bool ajustarEscala) {
  TCoordenadas& coordenadas = *grafico.coordenadas;
  for (const int fila : seleccionadas) {
    auto* biplot = dynamic_cast<TSerieGraficaBiplot*>(grafico.getSerie(fila));
    if (!biplot || biplot->FTipo != stbiplot) continue;
    biplot->Setescala(posicion);
    if (!ajustarEscala) continue;
    // The reset must precede the update, and the limits are read only after both, so that they
    // reflect the rescaled positions.
    coordenadas.ResetEjes();
    biplot->Update();
    TEje& x = *coordenadas.EjeX;
    TEje& y = coordenadas.PrimerEjeY();
    const TRangoSimetrico r = RangoSimetricoDelBiplot(x.FMin, x.FMax, y.FMin, y.FMax);
    for (TEje* eje : {&x, &y}) {
      eje->SetMin(r.minimo);
      eje->SetMax(r.maximo);
    }
  }
  grafico.Setundoactivo(false);
  grafico.Show();
}

}  // namespace corvana

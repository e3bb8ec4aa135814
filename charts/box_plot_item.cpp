// The box of a box plot: from the lower to the upper quartile, whiskers to the last values
// inside the inner fences, the values beyond them marked, the median line, and optionally
// the mean and the 5 and 95 per cent marks.
#include <algorithm>
#include <cmath>

#include "charts/canvas.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/series.h"
#include "core/missing_value.h"

namespace corvana {

namespace {

// A percentile computed once and kept.
double Guardado(const TvectorReal& datos, double& valor, bool& calculado, double p) {
  if (!calculado) {
    valor = datos.Percentil(p);
    calculado = true;
  }
  return valor;
}

// The fences between which a value is marked with a square (inner to outer) and beyond
// which with a circle (beyond the outer one).
struct Cercos {
  double interiorArriba, exteriorArriba, interiorAbajo, exteriorAbajo;
};

}  // namespace

TBoxPlotItem::TBoxPlotItem(TSerie* serie) : TItemGrafico(serie) { Tipo = stBoxPlot; }

int TBoxPlotItem::GetSize() const { return TBarPlotItem::TamanioPar(*this); }

double TBoxPlotItem::GetP05() { return Guardado(FDatos.Vector(), FP05, P05calculado, 5); }
double TBoxPlotItem::GetP25() { return Guardado(FDatos.Vector(), FP25, P25calculado, 25); }
double TBoxPlotItem::GetP75() { return Guardado(FDatos.Vector(), FP75, P75calculado, 75); }
double TBoxPlotItem::GetP95() { return Guardado(FDatos.Vector(), FP95, P95calculado, 95); }

int TBoxPlotItem::MedioLadoDeMarca(int s) {
  return std::min(5, static_cast<int>(std::trunc(std::max(0.1 * s, 2.0))));
}

void TBoxPlotItem::MarcarValoresExtremos(TCanvas& canvas, int x, double inferior, double superior) {
  const TOpcionesdeSerie& o = FTheSerie->opciones;
  const double k = o.FBoxPlotOutliers;
  Cercos c{};
  switch (o.FBoxPlotOutliersOption) {
    case 0: {
      const double media = FDatos.Media();
      const double desvio = FDatos.Desvio();
      c.interiorArriba = c.exteriorArriba = media + k * desvio;
      c.interiorAbajo = c.exteriorAbajo = media - k * desvio;
      break;
    }
    case 1: {
      const double iqr = superior - inferior;
      c = {superior + k * iqr / 2, superior + k * iqr, inferior - k * iqr / 2, inferior - k * iqr};
      break;
    }
    default:
      // No other option defines fences: the box has no marks.
      return;
  }
  const TColor color = FTheSerie->FError.Pen.Color;
  const TColor fondo = FTheSerie->Fowner->FColor;
  const int r = MedioLadoDeMarca(GetSize());
  for (int i = 1; i <= FDatos.Count(); ++i) {
    const double v = FDatos.Getvalue(i);
    if (!EsValido(v)) continue;
    const bool cuadro = (c.interiorArriba <= v && v <= c.exteriorArriba) ||
                        (c.exteriorAbajo <= v && v <= c.interiorAbajo);
    const bool circulo = v > c.exteriorArriba || v < c.exteriorAbajo;
    if (!cuadro && !circulo) continue;
    const int fila = FilaDe(v);
    const TRect marca{x - r, fila - r, x + r, fila + r};
    canvas.Pen.Color = color;
    canvas.Brush = {cuadro ? color : fondo, bsSolid};
    if (cuadro)
      canvas.Rectangle(marca);
    else
      canvas.Ellipse(marca);
  }
}

void TBoxPlotItem::Show(TCanvas& canvas) {
  if (!FDatos.GetSorted()) FDatos.ordenar(1, FDatos.Count());
  TSerie& serie = *FTheSerie;
  serie.FSimbolo = cuadrado;
  const TOpcionesdeSerie& o = serie.opciones;
  double inferior;
  double superior;
  switch (o.FBoxPlotCuantiles) {
    case 0:
      inferior = GetQ1();
      superior = GetQ3();
      break;
    case 1:
      inferior = GetP25();
      superior = GetP75();
      break;
    default:
      // No other quantile method defines a box.
      return;
  }
  const TPoint p = Punto();
  const int s = GetSize();
  cuerpo.marco = {p.X - s / 2, FilaDe(superior), p.X + s / 2, FilaDe(inferior)};
  TItemGrafico::Show(canvas);
  if (!GetVisible()) return;
  const TRect caja = cuerpo.marco;
  MarcarValoresExtremos(canvas, p.X, inferior, superior);
  if (!serie.FRellenoCuerpoVisible) {
    // A hollow box is cleared again, whiskers inside it included.
    canvas.Brush = {serie.Fowner->FColor, bsSolid};
    canvas.Rectangle(caja);
  }
  const int anchoDePluma = std::max(1, GetPen().Width);
  canvas.Pen.Color = clBlack;
  canvas.MoveTo(caja.Left, p.Y);
  canvas.LineTo(caja.Right - GetPen().Width / 2, p.Y);
  if (o.FBoxPlotMedia) {
    const int h = 2 * anchoDePluma;
    const int fila = FilaDe(FDatos.Media());
    canvas.Brush = {clBlack, bsSolid};
    canvas.Rectangle({p.X - h, fila - h, p.X + h, fila + h});
  }
  if (o.FBoxPlotMinMax) {
    canvas.Brush = {serie.Fbrush.Color, bsSolid};
    const bool percentiles = o.FBoxPlotCuantiles == 1;
    for (const double v :
         {percentiles ? GetP05() : FDatos.Q05(), percentiles ? GetP95() : FDatos.Q95()}) {
      const int fila = FilaDe(v);
      canvas.MoveTo(caja.Right, fila);
      canvas.LineTo(caja.Left, fila);
      canvas.Ellipse({p.X - 2, fila - 1, p.X + 2, fila + 3});
    }
  }
}

}  // namespace corvana

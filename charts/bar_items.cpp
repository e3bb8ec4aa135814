// Items drawn as bars: plain bars from their value to the base, histogram class bars and
// stacked bars.
#include <algorithm>
#include <cmath>

#include "charts/axis.h"
#include "charts/chart_numerics.h"
#include "charts/graph.h"
#include "charts/histogram.h"
#include "charts/item_kinds.h"
#include "charts/series.h"
#include "core/missing_value.h"
#include "core/services/arithmetic_helpers.h"

namespace corvana {

namespace {

// The lower edge of a bar standing on the base (or hanging from it) whose top is at y: the
// axis pen's width w is kept clear.
int FondoSobreLaBase(int filaDeLaBase, double y, double base, int w) {
  int fondo = filaDeLaBase + sign(y - base) - w / 2;
  if (y < base) fondo += (w + 1) / 2 + w / 2;
  return fondo;
}

}  // namespace

TBarPlotItem::TBarPlotItem(TSerie* serie) : TItemGrafico(serie) { Tipo = StbarPlot; }

int TBarPlotItem::TamanioPar(const TItemGrafico& item) {
  const int m = item.usomitamanio ? item.FMiTamanio : Round(item.FTheSerie->FSize * item.FVolumen);
  return m % 2 == 0 ? m : m + 1;
}

int TBarPlotItem::GetSize() const { return TamanioPar(*this); }

void TBarPlotItem::Show(TCanvas& canvas) {
  const double y = GetYY();
  const TEje& ejeY = EjeY();
  const double base = ejeY.Fbase;
  // A bar below the base points its triangles the other way, for its own drawing only.
  TSerie& serie = *FTheSerie;
  const Tsimbolo simbolo = serie.FSimbolo;
  if (y < base && simbolo == triangulo1) serie.FSimbolo = triangulo2;
  if (y < base && simbolo == triangulo2) serie.FSimbolo = triangulo1;
  const TPoint p = Punto();
  const int s = GetSize();
  cuerpo.marco = {p.X - s / 2, p.Y, p.X + s / 2,
                  FondoSobreLaBase(FilaDe(base), y, base, ejeY.GetPen().Width)};
  TItemGrafico::Show(canvas);
  serie.FSimbolo = simbolo;
}

THistogramItem::THistogramItem(TSerie* serie) : TItemGrafico(serie) { Tipo = sthistograma; }

void THistogramItem::Show(TCanvas& canvas) {
  const double y = GetYY();
  const double b = EjeY().Fbase;
  const int w = EjeY().GetPen().Width;
  const TEje& ejeX = *FTheSerie->GetEjex();
  const auto* histograma = dynamic_cast<const THistograma*>(FTheSerie);
  const bool separadores = !histograma || histograma->Fseparadores;
  // With bar borders half the axis pen stays clear, without them all of it.
  const int margen = separadores ? w / 2 : w;
  const int izquierda = std::max(FitToCoord(xl, y).X, ejeX.TheBegin.X + margen);
  const int derecha = std::min(FitToCoord(xr, y).X + 1, ejeX.TheEnd.X - margen);
  const int filaBase = FilaDe(b);
  int arriba = FilaDe(y);
  int fondo;
  if (separadores) {
    fondo = FondoSobreLaBase(filaBase, y, b, w);
  } else if (y > 0 && y > b) {
    fondo = filaBase + 1 - w;
    arriba = std::min(arriba, fondo);
  } else if (y > 0) {
    fondo = filaBase + sign(y - b) + w + (w == 1 ? 1 : 0);
  } else if (y < b) {
    fondo = filaBase - 1 + w + (w == 1 ? 1 : 0);
  } else {
    fondo = filaBase;
  }
  cuerpo.marco = {izquierda, arriba, derecha, fondo};
  TItemGrafico::Show(canvas);
}

TStackbarPlotItem::TStackbarPlotItem(TSerie* serie) : TItemGrafico(serie) { Tipo = stStackBarPlot; }

void TStackbarPlotItem::Show(TCanvas& canvas) {
  TSerie& serie = *FTheSerie;
  if (serie.FSimbolo > rombo) serie.FSimbolo = cuadrado;
  const TPoint p = Punto();
  const int s = GetSize();
  TRect& m = cuerpo.marco;
  m.Left = p.X - s / 2;
  m.Right = p.X + s / 2;
  xl = CoordToXX(m.Left);
  xr = CoordToXX(m.Right);
  m.Top = p.Y;
  // The bar stands on the previous series' bar at its position, or on the axis.
  const TEje& ejeY = EjeY();
  const TGrafico& grafico = *serie.Fowner;
  int k = 0;
  while (k < grafico.Count() && grafico.getSerie(k) != &serie) ++k;
  double c;
  if (k == 0) {
    c = Max(ejeY.FMin, 0.0);
  } else {
    const TSerie& anterior = *grafico.getSerie(k - 1);
    const double debajo = IDNumber >= 0 && IDNumber < anterior.Count()
                              ? anterior.Item(IDNumber)->GetYY()
                              : MissingValue;
    c = Max(debajo, ejeY.FMin);
  }
  const int filaC = FilaDe(c);
  m.Top = std::min(m.Top, filaC);
  const int w = ejeY.GetPen().Width;
  m.Bottom = c <= Max(ejeY.FMin, 0.0) ? filaC + 1 - w / 2 : filaC + 1;
  TItemGrafico::Show(canvas);
}

}  // namespace corvana

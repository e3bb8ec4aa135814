/*
 * Turns a series' data items into pixels, and mouse picks back into items and table rows. Looks
 * come from the series unless a flag gives the item its own, and the value setters widen extents
 * kept in the series, so an item needs its series from construction on. A point kind's Show places
 * the body frame with FitToCoord, then DibujoComun draws error bars, vector, body and label in
 * that order. Selected tests the frame left by that drawing, so picks follow the last picture.
 */
#include "charts/plotted_item.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "charts/axis.h"
#include "charts/canvas.h"
#include "charts/chart_numerics.h"
#include "charts/graph.h"
#include "charts/graph_window_link.h"
#include "charts/plot_frame.h"
#include "charts/series.h"
#include "core/missing_value.h"
#include "core/numeric/powers_of_ten.h"
#include "core/services/arithmetic_helpers.h"
#include "core/services/color_blend.h"
#include "core/services/globals.h"
#include "data/table/grid_display.h"
#include "data/table/grilla.h"

namespace corvana {

namespace {

// Kinds drawn side by side when several series have an item at the same X.
constexpr ConjuntoDeTiposDeSerie kAgrupados{StbarPlot, stBoxPlot, stDotDensityplot, stPareto};
// Kinds whose body size is the series size.
constexpr ConjuntoDeTiposDeSerie kComoPuntos{stScatterPlot, stScatterPlotM, stMSTPlot, stbiplot,
                                             StScatterPlotVectores};

// v lies between the ends a and b (either may be the larger), widened by t.
bool Entre(double v, double a, double b, double t) {
  // On an axis from 0 to 10 written with 2 decimals, t is 5 / 1000 = 0.005, so 10.004 still counts
  // as inside and 10.006 does not.
  return v >= std::min(a, b) - t && v <= std::max(a, b) + t;
}

// Half a unit of the last digit an axis writes; the table of powers spares every item's
// visibility test a pow.
double Tolerancia(const TEje& eje) { return 5 / DiezALa(eje.LaEscala->GetDecimales() + 1); }

}  // namespace

// The size and symbol copied here are only starting values: GetSize and GetSimbolo read them once
// usomitamanio or usomisimbolo is set. Derived kinds overwrite Tipo in their own constructors.
TItemGrafico::TItemGrafico(TSerie* serie) : FTheSerie(serie), Tipo(serie->FTipo) {
  FMiTamanio = serie->FSize;
  MiSimbolo = serie->FSimbolo;
  vector.ElItem = this;
}

std::unique_ptr<TTitulo> TItemGrafico::EtiquetaNueva(TGrafico* grafico, TItemGrafico* item) {
  auto e = std::make_unique<TTitulo>(grafico);
  e->SetText("");
  e->Font.Bold = false;
  e->Font.Italic = false;
  e->SetDefaultFontSize(8);
  e->brush = {clWhite, bsSolid};
  e->SetVisible(false);
  e->ItemGraficoAsociado = item;
  return e;
}

const TTitulo& TItemGrafico::EtiquetaPorOmision() {
  static const std::unique_ptr<TTitulo> etiqueta = EtiquetaNueva(nullptr, nullptr);
  return *etiqueta;
}

// The label takes the series' graph at the moment it is made, which is why assignWS has to point
// an existing label at the new graph.
TTitulo& TItemGrafico::Etiqueta() {
  if (!FEtiqueta) FEtiqueta = EtiquetaNueva(FTheSerie->Fowner, this);
  return *FEtiqueta;
}

void TItemGrafico::MostrarEtiqueta(bool visible) {
  if (visible || FEtiqueta) Etiqueta().SetVisible(visible);
}

TItemGrafico* TItemGrafico::Anexar(std::unique_ptr<TItemGrafico> item) {
  TSerie& serie = *item->FTheSerie;
  // Taken before the append, the count is the new item's 0-based position: the first item gets 0.
  item->IDNumber = serie.Count();
  TItemGrafico* nuevo = serie.AddItem(std::move(item));
  serie.stBarradeprogreso.setposicion(serie.Count());
  return nuevo;
}

void TItemGrafico::assignWS(const TItemGrafico& otro, TSerie* serie) {
  cuerpo.marco = otro.cuerpo.marco;
  FCentro = otro.FCentro;
  // Must precede the setters below, which widen the extents of whatever series FTheSerie points
  // to; bound later, they would widen the old one.
  FTheSerie = serie;
  if (FEtiqueta) FEtiqueta->ElGrafico = serie->Fowner;
  FDatos = otro.FDatos;
  FCasos = otro.FCasos;
  FHeight = otro.FHeight;
  Fwidth = otro.GetSize();
  setXX(otro.getxx());
  SetMinY(otro.GetMinY());
  SetMaxY(otro.GetMaxY());
  SetMinX(otro.GetMinX());
  SetMaxX(otro.GetMaxX());
  SetErrorUp(otro.GetErrorUP());
  SetErrorDown(otro.GetErrorDown());
  SetRotulo(otro.Rotulo());
  FMiTamanio = otro.FMiTamanio;
}

// --- Looks ---------------------------------------------------------------------------------

TBrush& TItemGrafico::MiBrushPropio() const {
  if (!MiBrush) MiBrush = std::make_unique<TBrush>();
  return *MiBrush;
}

TPen& TItemGrafico::MiPenPropio() const {
  if (!MiPen) MiPen = std::make_unique<TPen>();
  return *MiPen;
}

const TBrush& TItemGrafico::GetBrush() const {
  return usomibrush ? MiBrushPropio() : FTheSerie->Fbrush;
}

const TPen& TItemGrafico::GetPen() const { return usomipen ? MiPenPropio() : FTheSerie->FPen; }

int TItemGrafico::GetSize() const { return usomitamanio ? FMiTamanio : FTheSerie->FSize; }

// Changes the size of the whole series; an item with usomitamanio set keeps its own size in
// GetSize.
void TItemGrafico::SetSize(int n) {
  FTheSerie->FSize = n;
  if (kComoPuntos.Contiene(Tipo)) FHeight = Fwidth = n;
}

Tsimbolo TItemGrafico::GetSimbolo() const { return usomisimbolo ? MiSimbolo : FTheSerie->FSimbolo; }

// --- Stored values -------------------------------------------------------------------------

void TItemGrafico::setXX(double x) {
  // One X widens both ends, so the first value of a series sets its minimum and its maximum.
  FX = x;
  SetMaxX(x);
  SetMinX(x);
  FTheSerie->FOrdenada = false;
}

void TItemGrafico::SetMaxY(double y) {
  // Missing values are skipped, and extents only grow: with FYMAX at 10, a 12 raises it to 12 and
  // a later 8 leaves it there.
  if (EsValido(y) && y > FTheSerie->FYMAX) FTheSerie->SetYmax(y);
}

void TItemGrafico::SetMinY(double y) {
  if (EsValido(y) && y < FTheSerie->FYMIN) FTheSerie->SetYmin(y);
}

void TItemGrafico::SetMaxX(double x) {
  if (EsValido(x) && x > FTheSerie->FXMAX) FTheSerie->FXMAX = x;
}

void TItemGrafico::SetMinX(double x) {
  if (EsValido(x) && x < FTheSerie->FXMIN) FTheSerie->FXMIN = x;
}

void TItemGrafico::SetErrorUp(double e) {
  FErrorUp = e;
  FTheSerie->FError.Tipo = etPropio;
}

void TItemGrafico::SetErrorDown(double e) {
  FErrorDown = e;
  FTheSerie->FError.Tipo = etPropio;
}

double TItemGrafico::getxx() const {
  // Pies and contours leave before the X axis is dereferenced.
  if (Tipo == stPiePlot || Tipo == stCountorPlot) return FX;
  const TEje& ejeX = *FTheSerie->GetEjex();
  if (ejeX.LaEscala->FEscalaTipo != tdCategoria) return FX;
  const auto& lista = ejeX.ListaCategorias;
  const auto it = std::find(lista.begin(), lista.end(), GetXlabel());
  // With categories A, B, C the label B gives 1; a label not in the list gives -1, and a repeated
  // category counts at its first place.
  return it == lista.end() ? -1 : static_cast<double>(it - lista.begin());
}

// --- Texts ---------------------------------------------------------------------------------

TItemGrafico::TTextos& TItemGrafico::Textos() {
  if (!FTextos) FTextos = std::make_unique<TTextos>();
  return *FTextos;
}

const std::string& TItemGrafico::TextoVacio() {
  static const std::string vacio;
  return vacio;
}

void TItemGrafico::SetRotulo(const std::string& rotulo) {
  // An empty text is stored only where texts already exist and an old one may need clearing;
  // without them the getter already reads as empty.
  if (FTextos || !rotulo.empty()) Textos().rotulo = rotulo;
}

void TItemGrafico::SetXlabel(const std::string& categoria) {
  if (FTextos || !categoria.empty()) Textos().categoria = categoria;
}

void TItemGrafico::SetYlabelLeido(const std::string& texto) {
  if (FTextos || !texto.empty()) Textos().y = texto;
}

int TItemGrafico::GetIndice() const { return FTheSerie->IndiceDe(this); }

// --- Mapping -------------------------------------------------------------------------------

const TEje& TItemGrafico::EjeY() const {
  return FTheSerie->FEjeY ? *FTheSerie->FEjeY : FTheSerie->Fowner->coordenadas->PrimerEjeY();
}

// The limits are copied so that the scale's transformation can change them together with x while
// the axis keeps its own. Missing limits give the middle column without shift or origin; an empty
// range gives it with the origin, avoiding a division by zero.
TPoint TItemGrafico::FitToCoord(double x, double y) const {
  const TCoordenadas& marco = *FTheSerie->Fowner->coordenadas;
  const TEje& ejeY = EjeY();
  const TEje& ejeX = *marco.EjeX;
  double xmin = ejeX.FMin;
  double xmax = ejeX.FMax;
  TransformarConElEje(x, xmin, xmax, ejeX.LaEscala->potencia);
  const int izquierda = marco.GetLeft();
  const int ancho = marco.GetWidth();
  const int fila = marco.FilaDeValor(ejeY, y);
  if (!EsValido(xmin) || !EsValido(xmax) || !EsValido(ejeY.FMin) || !EsValido(ejeY.FMax))
    return {izquierda + ancho / 2, fila};
  // On an untransformed axis from 0 to 10, with the left edge at 100 and a width of 400, x = 2.5
  // falls on column 200 before shift and origin.
  const int columna = xmax == xmin
                          ? izquierda + ancho / 2
                          : Shift() + izquierda + Round((x - xmin) / (xmax - xmin) * ancho);
  return {columna + FTheSerie->Fowner->FOrigen.X, fila};
}

double TItemGrafico::CoordToXX(int px) const {
  const TCoordenadas& marco = *FTheSerie->Fowner->coordenadas;
  const TEje& ejeX = *marco.EjeX;
  if (marco.GetRight() == marco.GetLeft()) return 0;
  // The cast keeps the fraction that integer division would drop. Pixels outside the frame
  // extrapolate beyond the axis limits.
  return ejeX.FMin + double(px - marco.GetLeft()) / marco.GetWidth() * (ejeX.FMax - ejeX.FMin);
}

double TItemGrafico::CoordToYY(int py) const {
  const TCoordenadas& marco = *FTheSerie->Fowner->coordenadas;
  const TEje& ejeY = EjeY();
  if (marco.GetBottom() == marco.GetTop()) return 0;
  // Rows grow downwards, hence the 1 minus: the top edge gives FMax and the bottom edge FMin.
  return ejeY.FMin +
         (ejeY.FMax - ejeY.FMin) * (1 - double(py - marco.GetTop()) / marco.GetHeight());
}

int TItemGrafico::Shift() const {
  if (!kAgrupados.Contiene(Tipo)) return 0;
  const TGrafico& grafico = *FTheSerie->Fowner;
  const double x = getxx();
  int n = 0;
  int b = 0;
  bool despuesDeLaPropia = false;
  for (int i = 0; i < grafico.Count(); ++i) {
    const TSerie& serie = *grafico.getSerie(i);
    if (kAgrupados.Contiene(serie.FTipo) && serie.FVisible) {
      bool tieneX = false;
      // Stops at the first match, so a series with several items at this X takes a single place.
      // The comparison is exact.
      for (int k = 0; k < serie.Count() && !tieneX; ++k) tieneX = serie.getxx(k) == x;
      if (tieneX) {
        ++n;
        if (!despuesDeLaPropia) ++b;
      }
    }
    // Set after the counting above, so that b includes the item's own series.
    if (&serie == FTheSerie) despuesDeLaPropia = true;
  }
  const double d = b - (n + 1) / 2.0;
  return Round(sign(d) * grafico.Fescala + d * (GetSize() + grafico.seriesseparator));
}

bool TItemGrafico::GetVisible() const {
  const TEje* ejeX = FTheSerie->GetEjex();
  const TEje* ejeY = FTheSerie->FEjeY;
  // Without an X axis or a Y axis set on the series, the item's own flag alone decides; neither
  // the ranges nor the series' visibility is consulted.
  if (!ejeX || !ejeY) return FVisible;
  return FVisible && Entre(getxx(), ejeX->FMin, ejeX->FMax, Tolerancia(*ejeX)) &&
         Entre(GetYY(), ejeY->FMin, ejeY->FMax, Tolerancia(*ejeY)) && FTheSerie->FVisible;
}

// --- Drawing -------------------------------------------------------------------------------

void TItemGrafico::Show(TCanvas& canvas) { DibujoComun(canvas, GetErrorUP(), GetErrorDown()); }

void TItemGrafico::DibujoComun(TCanvas& canvas, double errorArriba, double errorAbajo) {
  if (!GetVisible()) return;
  FTheSerie->FError.Show(*this, canvas, errorArriba, errorAbajo);
  canvas.Pen = GetPen();
  canvas.Brush = GetBrush();
  // The frame is stored upright, not just drawn so, and Selected later tests this same frame.
  if (cuerpo.marco.Bottom < cuerpo.marco.Top) std::swap(cuerpo.marco.Bottom, cuerpo.marco.Top);
  if (FTheSerie->FVectores.visible) vector.Show(canvas);
  cuerpo.Show(canvas);
  // An edited label is shown again even if it was hidden, whatever the series' setting.
  if (FTheSerie->FIdentificador.FVisible ||
      (FEtiqueta && (FEtiqueta->GetVisible() || FEtiqueta->FEditado))) {
    Etiqueta().SetVisible(true);
    IDShow(canvas);
  }
}

// --- Picking -------------------------------------------------------------------------------

int TItemGrafico::PrimerCaso() const {
  return FCasos.Count() > 0 ? static_cast<int>(FCasos.Getvalue(1)) : 0;
}

// Acts only with Ctrl or Shift held, and only if the active table has the file and table names the
// graph was made from and the first case number is positive.
void TItemGrafico::EnlazarConLaTabla(unsigned shift) {
  TGrilla* tabla = lastdata;
  const TGrafico& grafico = *FTheSerie->Fowner;
  if (!tabla || !FTheSerie->getMSTable() || grafico.FAssociatedFileName != tabla->FFileName ||
      grafico.FLaTabla != tabla->FNombreTabla || PrimerCaso() <= 0 ||
      (shift & (ssCtrl | ssShift)) == 0)
    return;
  const int visibles = tabla->FDisplay ? tabla->FDisplay->VisibleRowCount() : 0;
  for (int i = 1; i <= FCasos.Count(); ++i) {
    const int fila = static_cast<int>(FCasos.Getvalue(i));
    // Brings the row near the middle: row 50 with 20 visible rows puts row 41 on top. Rows near
    // the start stop at 1.
    tabla->SetTopRow(std::max(1, fila - visibles / 2 + 1));
    if (shift & ssCtrl) {
      tabla->SetFilaSeleccionada(fila, !tabla->GetFilaSeleccionada(fila));
      // Read back after the toggle: a deselected row gives the item a lightened brush of its own,
      // a selected one returns it to the series' brush. With several cases the last one decides.
      usomibrush = !tabla->GetFilaSeleccionada(fila);
      if (usomibrush) MiBrushPropio().Color = Light(FTheSerie->Fbrush.Color, 50);
      FTheSerie->Fowner->Pintar([this](TCanvas& canvas) { Show(canvas); });
    } else if (FCasos.Count() == 1 && (shift & ssShift)) {
      tabla->FilaEncontrada = fila;
      tabla->ColEncontrada = -1;
    }
  }
  tabla->Repaint();
}

// A miss returns before anything changes. A series showing neither body fill nor border cannot be
// picked.
bool TItemGrafico::Selected(int x, int y, unsigned shift) {
  if (!inside({x, y}, cuerpo.marco) || !GetVisible() ||
      !(FTheSerie->FRellenoCuerpoVisible || FTheSerie->FBordeCuerpoVisible))
    return false;
  EnlazarConLaTabla(shift);
  // A hit without the left button hides the label instead.
  MostrarEtiqueta((shift & ssLeft) != 0);
  TGrafico& grafico = *FTheSerie->Fowner;
  int serie = -1;
  for (int i = 0; i < grafico.Count(); ++i)
    if (grafico.getSerie(i) == FTheSerie) serie = i;
  VentanaDeGraficosEnlazada().MostrarSobreItem(cuerpo.marco, GetIndice(), serie);
  grafico.Pintar([this](TCanvas& canvas) { IDShow(canvas); });
  grafico.ActualizarImagen();
  return true;
}

}  // namespace corvana

/*
 * Lays out the axes of a graph in its picture, finds the range of values each covers and converts
 * a Y value to a pixel row. ResetEjes gathers the ranges from the visible series; calculate reads
 * them to settle the ticks, measures the margins, places the X axis and then sets the Y axes out
 * from its two ends. The results are kept in the axes themselves, where Show and FilaDeValor rely
 * on them, so a change of data needs ResetEjes first and calculate after it.
 */
#include "charts/plot_frame.h"

#include <algorithm>
#include <cmath>

#include "charts/canvas.h"
#include "charts/chart_numerics.h"
#include "charts/graph.h"
#include "core/missing_value.h"
#include "core/services/arithmetic_helpers.h"

namespace corvana {

// The graph's canvas state is written here, so it must exist before its coordinates are built. The
// list of Y axes starts with one axis.
TCoordenadas::TCoordenadas(TGrafico* grafico) : ElGrafico(grafico) {
  EjesY = std::make_unique<TEjes>(this);
  EjeX = std::make_unique<TEjeX>(this);
  EjesY->AddEje();
  ElGrafico->EstadoDelCanvas.Brush.Color = clBlack;
  ElGrafico->EstadoDelCanvas.Pen = Pen;
}

TCoordenadas::~TCoordenadas() = default;

namespace {

// Categorical axes: one unit before the first category and after the last.
void AjustarCategorias(TEje& eje) {
  // Three categories give 5 ticks over -1 to 3, one unit apart, so categories 0, 1 and 2 fall on
  // the inner ticks.
  const int categorias = static_cast<int>(eje.ListaCategorias.size());
  eje.FTicks = categorias + 2;
  eje.SetMin(-1);
  eje.SetMax(categorias);
}

}  // namespace

// The rooms of the Y axes on one side, each with the side's shift, the legend's room there,
// and the side's half or whole horizontal margin.
int TCoordenadas::MargenDelLado(Tposicion lado, int desplazamiento) const {
  int margen = EspacioDeLaLeyenda(lado);
  bool hayEje = false;
  for (int i = 0; i < EjesY->Count(); ++i) {
    const TEjeY& eje = *EjesY->GetEje(i);
    if (eje.getPosicion() != lado) continue;
    hayEje = true;
    margen += eje.AnchoTotal() + desplazamiento;
  }
  // Two axes 40 wide with a shift of 5, a margin of 20 and no legend give 45 + 45 + 10 = 100; a
  // side without axes gets the whole 20.
  return margen + (hayEje ? GetMargenHorizontal() / 2 : GetMargenHorizontal());
}

int TCoordenadas::EspacioDeLaLeyenda(Tposicion lado) const {
  TLeyenda& leyenda = *ElGrafico->Leyenda;
  // A free legend (libre) reserves no room on any side.
  if (!leyenda.visible || leyenda.GetPosicion() == libre || leyenda.GetPosicion() != lado) return 0;
  return lado == izquierda || lado == derecha ? leyenda.Width() : leyenda.Height();
}

int TCoordenadas::GetLeftMargin() const { return MargenDelLado(izquierda, GetShiftLeft()); }

int TCoordenadas::GetRightMargin() const {
  return ElGrafico->textwidth("W", EjeX->Font) + MargenDelLado(derecha, GetShiftRight());
}

// The titles' room is twice the larger of the title's room and half the subtitle's.
int TCoordenadas::GetTopMargin() const {
  // A title of 20 and a subtitle of 30 give max(20, 15) = 20, so 40 pixels are reserved.
  const int titulos = std::max(ElGrafico->Titulo->Ancho(), ElGrafico->SubTitulo->Ancho() / 2);
  return 2 * titulos + GetMargenVertical() / 2 + EspacioDeLaLeyenda(arriba);
}

int TCoordenadas::GetBottomMargin() const {
  // The bottom shift is part of this margin; calculate adds it back for the X axis, which
  // therefore lies that far below the foot of the Y axes.
  return EjeX->AnchoTotal() + GetMargenVertical() / 2 + EspacioDeLaLeyenda(abajo) +
         GetShiftBottom();
}

void TCoordenadas::ResetEjes() {
  TEjeX& x = *EjeX;
  switch (x.LaEscala->FEscalaTipo) {
    case tdEntero:
    case tdReal:
    case tdfecha:
      // The limits start inverted, so that the first valid value replaces them.
      x.SetMin(1e20);
      x.SetMax(-1e20);
      for (int i = 0; i < ElGrafico->Count(); ++i) {
        const TSerie& serie = *ElGrafico->getSerie(i);
        if (!serie.FVisible) continue;
        if (EsValido(serie.FXMIN)) x.SetMin(Min(x.FMin, serie.FXMIN));
        if (EsValido(serie.FXMAX)) x.SetMax(mayor(x.FMax, serie.FXMAX));
      }
      break;
    case tdCategoria:
      AjustarCategorias(x);
      break;
    default:
      break;
  }
  for (int k = 0; k < EjesY->Count(); ++k) {
    TEjeY& y = *EjesY->GetEje(k);
    y.SetMin(1e20);
    y.SetMax(-1e20);
    // A Y axis looks only at the series subscribed to it, while the X axis covers those of the
    // whole graph.
    for (const auto& [nombre, serie] : y.FSubscriptores) {
      if (!serie->FVisible) continue;
      if (EsValido(y.FMin)) y.SetMin(Min(y.FMin, serie->FYMIN));
      if (EsValido(y.FMax)) y.SetMax(mayor(y.FMax, serie->FYMAX));
    }
  }
}

void TCoordenadas::calculate() {
  const int H = ElGrafico->LaImagen.height();
  const int W = ElGrafico->LaImagen.width();
  int sl = GetShiftLeft();
  int sr = GetShiftRight();
  TEjeX& x = *EjeX;
  if (x.LaEscala->FEscalaTipo == tdEntero) {
    const double rango = x.FMax - x.FMin;
    // A short integer range gets a tick per unit: 0 to 10 gives 11 ticks. A single value still
    // gets 2, which keeps the division by ticks - 1 below from being by zero. From 31 units on,
    // the axis itself becomes a real one and stays so in later layouts.
    if (std::nearbyint(rango) < 31)
      x.FTicks = Round(std::max(1.0, rango)) + 1;
    else
      x.LaEscala->SetTipo(tdReal);
  } else if (x.LaEscala->FEscalaTipo == tdCategoria) {
    AjustarCategorias(x);
  }
  const int abajo = GetBottomMargin();
  const int arriba = GetTopMargin();
  x.TheBegin = {GetLeftMargin(), H - abajo + GetShiftBottom()};
  x.TheEnd = {W - GetRightMargin(), x.TheBegin.Y};
  x.TickInterval = double(x.TheEnd.X - x.TheBegin.X) / (x.GetTicks() - 1);
  x.TheEnd.X = x.TheBegin.X + Round((x.GetTicks() - 1) * x.TickInterval);
  // The layout can run with no canvas set; the font then comes from the graph's stored canvas
  // state.
  const TFont& fuente =
      ElGrafico->ElCanvas ? ElGrafico->ElCanvas->Font : ElGrafico->EstadoDelCanvas.Font;
  // sl and sr grow by each axis placed, so later axes lie further out: with a shift of 5 and axes
  // 40 wide, the left ones stand 5 and 45 pixels from the start of the X axis.
  for (int k = 0; k < EjesY->Count(); ++k) {
    TEjeY& y = *EjesY->GetEje(k);
    if (y.getPosicion() == izquierda) {
      y.TheBegin = {x.TheBegin.X - sl, H - abajo};
      y.TheEnd = {y.TheBegin.X,
                  static_cast<int>(std::max(arriba, ElGrafico->TextHeight("A", fuente)))};
      sl += y.AnchoTotal();
    } else {
      y.TheBegin = {x.TheEnd.X + sr, H - abajo};
      y.TheEnd = {y.TheBegin.X, arriba};
      sr += y.AnchoTotal();
    }
    y.TickInterval = double(y.TheBegin.Y - y.TheEnd.Y) / (y.GetTicks() - 1);
    y.TheEnd.Y = y.TheBegin.Y - Round((y.GetTicks() - 1) * y.TickInterval);
    // Takes effect at the next layout: the pass lays out twice.
    if (y.LaEscala->FEscalaTipo == tdCategoria) AjustarCategorias(y);
  }
}

void TCoordenadas::Show(TCanvas& canvas) {
  if (ElGrafico->GetNumSeriesVisible() < 1) return;
  // The cut points of all axes are drawn before the axes, which therefore paint over them.
  EjeX->PuntosDeCorte->Show(canvas);
  for (int k = 0; k < EjesY->Count(); ++k) EjesY->GetEje(k)->PuntosDeCorte->Show(canvas);
  EjeX->Show(canvas);
  EjesY->Show(canvas);
}

// Margins and shifts are stored unscaled and multiplied by the graph's scale at each call, so a
// new scale takes effect at the next layout.
int TCoordenadas::GetMargenHorizontal() const {
  return Round(FMargenHorizontal * double(ElGrafico->Fescala));
}
int TCoordenadas::GetMargenVertical() const {
  return Round(FMargenVertical * double(ElGrafico->Fescala));
}
int TCoordenadas::GetShiftLeft() const { return FShiftLeft * ElGrafico->Fescala; }
int TCoordenadas::GetShiftRight() const { return FShiftRight * ElGrafico->Fescala; }
int TCoordenadas::GetShiftTop() const { return FShiftTop * ElGrafico->Fescala; }
int TCoordenadas::GetShiftBottom() const { return FShiftBottom * ElGrafico->Fescala; }

int TCoordenadas::FilaDeValor(const TEje& ejeY, double y) const {
  // A missing value is placed at the axis minimum.
  if (!EsValido(y)) y = ejeY.FMin;
  double ymin = ejeY.FMin;
  double ymax = ejeY.FMax;
  TransformarConElEje(y, ymin, ymax, ejeY.LaEscala->potencia);
  const int arriba = GetTop();
  const int alto = GetHeight();
  // The limits are tested after the transformation, and those of the X axis count too; if one is
  // missing, the row is the middle of the plot.
  if (!EsValido(ymax) || !EsValido(ymin) || !EsValido(EjeX->FMax) || !EsValido(EjeX->FMin))
    return arriba + alto / 2;
  // Rows grow downward, hence the 1 minus. With top 50, height 200 and transformed limits 0 and
  // 10, a value of 2.5 gives 50 + 0.75 * 200 = 200, before the origin is added. Equal limits take
  // the middle instead of dividing by zero.
  const int fila =
      ymax == ymin ? arriba + alto / 2 : arriba + Round((1 - (y - ymin) / (ymax - ymin)) * alto);
  return fila + ElGrafico->FOrigen.Y;
}

}  // namespace corvana

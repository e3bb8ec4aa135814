#include "charts/axis.h"

#include <algorithm>

#include "charts/canvas.h"
#include "charts/chart_numerics.h"
#include "charts/graph.h"
#include "charts/graph_window_link.h"
#include "charts/plot_frame.h"
#include "core/numeric/real_vector.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Kinds of first series that have no axes, scales or axis titles.
constexpr ConjuntoDeTiposDeSerie kSinEjes{stPiePlot, ststarplot, stScatterPlotM, stMSNetWork};

bool PrimeraSerieEsDe(const TGrafico& grafico, ConjuntoDeTiposDeSerie tipos) {
  const TSerie* primera = grafico.getSerie(0);
  return primera && tipos.Contiene(primera->FTipo);
}

// Draws a grid line with the grid pen and takes the frame pen back.
void LineaDeGrilla(TCanvas& canvas, const TEje& eje, TPoint desde, TPoint hasta) {
  canvas.Pen = eje.Grafico()->LaGrilla.Pen;
  canvas.MoveTo(desde.X, desde.Y);
  canvas.LineTo(hasta.X, hasta.Y);
  canvas.Pen = eje.GetPen();
}

}  // namespace

// --- Axis title.

TEjeLeyenda::TEjeLeyenda(TEje* eje) : TTitulo(eje->Grafico()), ElEje(eje) {}

bool TEjeLeyenda::GetVisible() const {
  return FVisible && !PrimeraSerieEsDe(*ElGrafico, {stPiePlot, ststarplot, stScatterPlotM,
                                                    stMSNetWork, stRgraph});
}

void TEjeLeyenda::Show(TCanvas& canvas) {
  if (FDefaultPos) {
    canvas.Font = Font;
    const int w = ElGrafico->textwidth(FText, Font);
    const int H = ElGrafico->TextHeight(FText, Font);
    const TEje& eje = *ElEje;
    const TEscala& escala = *eje.LaEscala;
    const Tposicion lado = eje.getPosicion();
    if (lado == abajo) {
      SetLeft(eje.TheBegin.X + (eje.TheEnd.X - eje.TheBegin.X - w) / 2);
      SetTop(eje.TheBegin.Y + eje.GetAncho() + escala.GetAncho());
    } else {
      SetTop(eje.TheEnd.Y + (eje.TheBegin.Y - eje.TheEnd.Y) / 2 - w / 2);
      if (lado == izquierda)
        SetLeft(escala.marco.Left - escala.Getoverhead() - H - Readoverhead() -
                4 * ElGrafico->Fescala);
      else
        SetLeft(escala.marco.Right + escala.Getoverhead() + 4 * ElGrafico->Fescala);
    }
  }
  TTitulo::Show(canvas);
}

// --- Axis.

TEje::TEje(TCoordenadas* marco) : TheCoord(marco) {
  LaEscala = std::make_unique<TEscala>(this);
  LaEscala->SetVisible(true);
  FVisible = true;
  Font.Name = std::string(TextoDe(Texto::FuenteDeLosEjes));
  Font.Orientation = 0;
  SetDefaultFontSize(8);
  etiqueta = std::make_unique<TEjeLeyenda>(this);
  etiqueta->FCentrado = true;
  etiqueta->SetDefaultFontSize(9);
  etiqueta->Font.Bold = etiqueta->Font.Italic = false;
  etiqueta->SetText(std::string(TextoDe(Texto::EjeCoordenado)));
  ResetMinMax();
  LaEscala->SetTipo(tdReal);
  PuntosDeCorte = std::make_unique<TPuntosDeCorte>(this);
  PuntosDeCorte->visible = true;
}

TEje::~TEje() = default;

TGrafico* TEje::Grafico() const { return TheCoord->ElGrafico; }

const TPen& TEje::GetPen() const { return TheCoord->Pen; }

int TEje::Getoverhead() const { return FOverHead * Grafico()->Fescala; }

int TEje::GetAncho() const { return GetVisible() ? Getoverhead() + TickLength : Getoverhead(); }

int TEje::AnchoTotal() const { return GetAncho() + LaEscala->GetAncho() + etiqueta->Ancho(); }

bool TEje::GetVisible() const { return FVisible && !PrimeraSerieEsDe(*Grafico(), kSinEjes); }

void TEje::SetMin(double v) {
  if (FMinimoEditado) return;
  if (Fbase == FMin) Fbase = v;
  FMin = v;
}

void TEje::SetMax(double v) {
  if (FMaximoEditado) return;
  FMax = v;
}

void TEje::ResetMinMax() {
  SetMin(1e20);
  SetMax(-1e20);
  Fbase = 1e20;
}

int TEje::GetTicks() {
  if (FTicks != 0) return FTicks;
  switch (LaEscala->FEscalaTipo) {
    case tdEntero:
    case tdReal:
    case tdfecha:
      FTicks = 5;
      break;
    case tdCategoria:
      FTicks = static_cast<int>(ListaCategorias.size()) + 2;
      break;
    default:
      break;
  }
  return FTicks;
}

bool TEje::Selected(int x, int y) const {
  return inside({x, y}, {TheBegin.X - 3, TheEnd.Y - 3, TheEnd.X + 3, TheBegin.Y + 3});
}

void TEje::SetDefaultFontSize(int puntos) {
  FDefaultFontSize = puntos;
  Font.SetSize(puntos);
  if (!LaEscala) return;
  for (int i = 0; i < LaEscala->LabelMarcks.Count(); ++i)
    LaEscala->LabelMarcks.Objeto(i)->Font.SetSize(puntos);
}

void TEje::AddSubscripto(TSerie* serie) {
  for (const auto& [nombre, suscripto] : FSubscriptores)
    if (suscripto == serie) return;
  FSubscriptores.emplace_back(serie->FEtiqueta, serie);
}

void TEje::AgregarPuntoDeCorte(int ancho, TColor color, double valor) {
  auto pluma = std::make_unique<TPen>();
  pluma->Color = color;
  pluma->Width = ancho;
  pluma->Style = psSolid;
  PuntosDeCorte->Add(RtlFormat::EscribirGeneral(valor, MisFormatingSettings.DecimalSeparator),
                     std::move(pluma));
}

void TEje::OrdenarSegun(TvectorReal& y, int direccion) {
  const int n = static_cast<int>(ListaCategorias.size());
  if (LaEscala->FEscalaTipo != tdCategoria || y.Count() != n) return;
  if (direccion != 1 && direccion != 2) return;
  if (direccion == 2) y.MultiplicarPorEscalar(-1);
  // Every exchange of the values exchanges the categories at the same places.
  struct Categorias {
    TEje& eje;
    void Exchange(int i, int j) { eje.IntercambiarElementosDeLaListaDeCategorias(i - 1, j - 1); }
  } categorias{*this};
  y.OrdenarArrastrando(categorias, 1, n);
}

void TEje::IntercambiarElementosDeLaListaDeCategorias(int i, int j) {
  std::swap(ListaCategorias.at(static_cast<std::size_t>(i)),
            ListaCategorias.at(static_cast<std::size_t>(j)));
  const auto desordenar = [](const TGrafico& grafico) {
    for (int k = 0; k < grafico.Count(); ++k) grafico.getSerie(k)->FOrdenada = false;
  };
  desordenar(*Grafico());
  for (const TGrafico* seguidor : Grafico()->FSubscriptoresdeFormato) desordenar(*seguidor);
}

// --- X axis.

TEjeX::TEjeX(TCoordenadas* marco) : TEje(marco) {
  Orientacion = up;
  SetPosicion(abajo);
  etiqueta->editbox = VentanaDeGraficosEnlazada().CajaDeTituloDelEjeX();
}

int TEjeX::GetAncho() const {
  return GetVisible() || GetdesplazadoRespectoDelCentro() ? Getoverhead() + TickLength
                                                          : Getoverhead();
}

int TEjeX::AnchoTotal() const {
  if (GetdesplazadoRespectoDelCentro()) return Getoverhead() + etiqueta->Ancho();
  return TEje::AnchoTotal();
}

Tposicion TEjeX::getPosicion() const { return FPosicion == centrado ? abajo : FPosicion; }

int TEjeX::FilaDelCentroDelEjeY() const {
  const TEje& ejeY = TheCoord->PrimerEjeY();
  return TheCoord->FilaDeValor(ejeY, (ejeY.FMin + ejeY.FMax) / 2);
}

bool TEjeX::GetdesplazadoRespectoDelCentro() const {
  if (FPosicion != centrado) return false;
  const TEje& ejeY = TheCoord->PrimerEjeY();
  const int fila = FilaDelCentroDelEjeY();
  return ejeY.TheEnd.Y < fila && fila < ejeY.TheBegin.Y;
}

bool TEjeX::EjeYDesplazado() const {
  return TickLength < TheBegin.X - TheCoord->PrimerEjeY().TheBegin.X;
}

void TEjeX::Show(TCanvas& canvas) {
  if (GetVisible()) {
    canvas.Font = Font;
    const int y = GetdesplazadoRespectoDelCentro() ? FilaDelCentroDelEjeY() : TheBegin.Y;
    canvas.Pen = GetPen();
    const TEje& ejeY = TheCoord->PrimerEjeY();
    const bool grilla = Grafico()->LaGrilla.visible;
    const int n = GetTicks();
    const int categorias = static_cast<int>(ListaCategorias.size());
    const int intervalo = std::max(1, RotulosVisiblesDeCategorias);
    for (int a = 0; a < n; ++a) {
      bool marca = false;
      switch (LaEscala->FEscalaTipo) {
        case tdEntero:
        case tdReal:
          marca = true;
          break;
        case tdCategoria:
          // The end ticks lie at the frame's edges and carry no category.
          marca = a == 0 || a > categorias ? intervalo == 1 : (a - 1) % intervalo == 0;
          break;
        case tdfecha:
          marca = a % intervalo == 0;
          break;
        default:
          break;
      }
      if (!marca) continue;
      const int x = Round(TheBegin.X + a * TickInterval);
      if (grilla && (a >= 1 || EjeYDesplazado()))
        LineaDeGrilla(canvas, *this, {x, ejeY.TheBegin.Y}, {x, ejeY.TheEnd.Y});
      canvas.MoveTo(x, Fticksinteriores ? y - TickLength : y + TickLength);
      canvas.LineTo(x, y);
    }
    canvas.MoveTo(TheBegin.X, y);
    canvas.LineTo(TheEnd.X + 1, y);
  }
  LaEscala->Show(canvas);
  etiqueta->Show(canvas);
}

// --- Y axis.

TEjeY::TEjeY(TCoordenadas* marco) : TEje(marco) {
  Orientacion = up;
  SetPosicion(izquierda);
  etiqueta->SetOrientacion(vertical);
  etiqueta->editbox = VentanaDeGraficosEnlazada().CajaDeTituloDelEjeY();
}

bool TEjeY::GetVisible() const {
  return TEje::GetVisible() && !PrimeraSerieEsDe(*Grafico(), {stTreePlot});
}

Tposicion TEjeY::getPosicion() const { return FPosicion == centrado ? izquierda : FPosicion; }

bool TEjeY::EjeXDesplazado() const { return TheCoord->EjeX->TheBegin.Y - TheBegin.Y > TickLength; }

void TEjeY::Show(TCanvas& canvas) {
  if (GetVisible()) {
    canvas.Font = Font;
    canvas.Pen = GetPen();
    const TEjeX& ejeX = *TheCoord->EjeX;
    const bool grilla = Grafico()->LaGrilla.visible && this == &TheCoord->PrimerEjeY();
    const bool xCentrado = ejeX.FPosicion == centrado;
    const int c = TheBegin.X;
    const bool izquierdo = getPosicion() == izquierda;
    const int n = GetTicks();
    for (int i = 0; i < n; ++i) {
      const int y = Round(TheBegin.Y - i * TickInterval);
      if (izquierdo) {
        if (grilla && (i >= 1 || xCentrado || EjeXDesplazado()))
          LineaDeGrilla(canvas, *this, {ejeX.TheBegin.X, y}, {ejeX.TheEnd.X, y});
        canvas.MoveTo(Fticksinteriores ? c + TickLength : c - TickLength, y);
        canvas.LineTo(c, y);
      } else {
        canvas.MoveTo(Fticksinteriores ? c - TickLength : c + TickLength, y);
        canvas.LineTo(c, y);
        if (grilla && (i >= 1 || xCentrado))
          LineaDeGrilla(canvas, *this, {ejeX.TheBegin.X, y}, {ejeX.TheEnd.X, y});
      }
    }
    // The base line; an empty range has no row for it.
    if (Fbase != FMin && FMax != FMin) {
      const int yb = Round(TheBegin.Y - double(TheCoord->GetBottom() - TheCoord->GetTop()) *
                                            (Fbase - FMin) / (FMax - FMin));
      canvas.MoveTo(c, yb);
      canvas.LineTo(izquierdo ? TheCoord->GetRight() : TheCoord->GetLeft(), yb);
    }
    canvas.MoveTo(c, TheBegin.Y);
    canvas.LineTo(c, TheEnd.Y - 1);
  }
  LaEscala->Show(canvas);
  etiqueta->Show(canvas);
}

}  // namespace corvana

/*
 * Keeps each movable text of a graph at a place in axis units and draws, measures and edits it in
 * pixels. The pixel setters divide by the frame's size and the getters multiply it back, so a
 * place follows the frame and axis ranges in force when it is read. Drawing takes the box from
 * those getters, and a press is tested against the same box before the text is handed to the
 * window's in-place editor. The title and subtitle first recompute their automatic place, then
 * draw like the others, and the label list owns its texts and draws them in order.
 */
#include "charts/movable_text.h"

#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

#include "charts/axis.h"
#include "charts/canvas.h"
#include "charts/chart_numerics.h"
#include "charts/graph.h"
#include "charts/graph_window_link.h"
#include "charts/plot_frame.h"
#include "core/missing_value.h"
#include "core/services/arithmetic_helpers.h"
#include "core/ui/qt_color.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// Texts with these characters are written with subscripts, superscripts or Greek letters.
bool ConMarcasDeTexto(const std::string& texto) {
  // One such character is enough: a plain name like a_b also takes the marked path.
  return texto.find_first_of("_^\\") != std::string::npos;
}

}  // namespace

// Needs no plot frame yet: the horizontal orientation, unlike the diagonal one, is set without
// measuring the text or reading its place.
TTitulo::TTitulo(TGrafico* grafico) : ElGrafico(grafico) {
  Font.Bold = true;
  Font.Italic = true;
  SetText(std::string(TextoDe(Texto::TituloPorOmision)));
  SetDefaultPos(true);
  SetOrientacion(horizontal);
  SetDefaultFontSize(9);
}

void TTitulo::SetDefaultFontSize(int puntos) {
  FDefaultFontSize = puntos;
  Font.SetSize(puntos);
}

void TTitulo::SetText(const std::string& texto) {
  if (FEditado) return;
  FText = texto;
  if (editbox) editbox->SetText(texto);
}

// Turning to the diagonal also raises the text by its full width, and every further call with that
// value raises it again.
void TTitulo::SetOrientacion(TtituloOrientacion orientacion) {
  if (orientacion == DiagonalPositiva) SetTop(GetTop() - ElGrafico->textwidth(FText, Font));
  Font.Orientation = orientacion;
  FOrientacion = orientacion;
}

// Inverse of GetLeft. With a frame from 100 to 500 and an axis from 0 to 10, pixel 200 is stored
// as 0.25 * 10 = 2.5. The cast to double keeps the fraction from being cut to 0, and a frame
// without width stores 0 instead of dividing by it.
void TTitulo::SetLeft(int x) {
  const TCoordenadas& marco = *ElGrafico->coordenadas;
  const TEje& eje = *marco.EjeX;
  if (marco.GetLeft() == marco.GetRight()) {
    Fleft = 0;
    return;
  }
  Fleft = eje.FMin + double(x - marco.GetLeft()) / (marco.GetRight() - marco.GetLeft()) *
                         (eje.FMax - eje.FMin);
}

void TTitulo::SetTop(int y) {
  const TCoordenadas& marco = *ElGrafico->coordenadas;
  const TEje& eje = marco.PrimerEjeY();
  if (marco.GetTop() == marco.GetBottom()) {
    FTop = 0;
    return;
  }
  // Pixels grow downward and the axis upward, hence the 1 minus: in a frame from 50 to 250 with an
  // axis from 0 to 100, pixel 100 gives 1 - 50/200 = 0.75, stored as 75.
  FTop = eje.FMin + (1 - double(y - marco.GetTop()) / (marco.GetBottom() - marco.GetTop())) *
                        (eje.FMax - eje.FMin);
}

int TTitulo::GetLeft() const {
  const TCoordenadas& marco = *ElGrafico->coordenadas;
  const TEje& eje = *marco.EjeX;
  const int izquierda = marco.GetLeft();
  const int ancho = marco.GetRight() - izquierda;
  // A missing or empty axis range cannot place the text, which then goes to the middle of the
  // frame.
  if (EsValido(eje.FMax) && EsValido(eje.FMin) && eje.FMax != eje.FMin)
    return izquierda + Round((Fleft - eje.FMin) / (eje.FMax - eje.FMin) * ancho);
  return izquierda + ancho / 2;
}

int TTitulo::GetTop() const {
  const TCoordenadas& marco = *ElGrafico->coordenadas;
  const TEje& eje = marco.PrimerEjeY();
  const int arriba = marco.GetTop();
  const int alto = marco.GetBottom() - arriba;
  if (!EsValido(eje.FMax) || !EsValido(eje.FMin)) return arriba + alto / 2;
  const double t = EsValido(FTop) ? FTop : eje.FMin;
  const int fila = eje.FMax != eje.FMin
                       ? arriba + Round((1 - (t - eje.FMin) / (eje.FMax - eje.FMin)) * alto)
                       : arriba + alto / 2;
  return fila + ElGrafico->FOrigen.Y;
}

int TTitulo::GetRight() const {
  const int w = ElGrafico->textwidth(FText, Font);
  switch (FOrientacion) {
    case vertical:
      return GetLeft() + ElGrafico->TextHeight(FText, Font);
    case DiagonalPositiva:
      // 0.707 is about the cosine of 45 degrees: a text 100 pixels long spans 71 across and, in
      // GetBottom, 71 down.
      return GetLeft() + Round(w * 0.707);
    default:
      return GetLeft() + w;
  }
}

int TTitulo::GetBottom() const {
  const int w = ElGrafico->textwidth(FText, Font);
  switch (FOrientacion) {
    case vertical:
      return GetTop() + w;
    case DiagonalPositiva:
      return GetTop() + Round(w * 0.707);
    default:
      return GetTop() + ElGrafico->TextHeight(FText, Font);
  }
}

int TTitulo::Readoverhead() const { return Round(FOverHead * double(ElGrafico->Fescala)); }

int TTitulo::Ancho() const {
  if (!GetVisible() || FText.empty()) return 0;
  // The text's height counts here whatever the orientation, so a vertical text takes its line
  // thickness and not its length.
  return ElGrafico->TextHeight(FText, Font) + Readoverhead();
}

void TTitulo::Show(TCanvas& canvas) {
  if (!GetVisible()) return;
  canvas.Font = Font;
  // Stored in the member and not just on the canvas, as Selected fills its snapshot with this
  // colour.
  if (!FfondoEditado) brush.Color = ElGrafico->FColor;
  canvas.Brush = brush;
  if (!FfondoEditado && ElGrafico->FColor == clNone) canvas.Brush.Style = bsClear;
  canvas.Pen.Width = 0;
  switch (FOrientacion) {
    case horizontal: {
      // Keep the text inside the picture, its end and the width of a "W" short of the edge.
      const int limite = ElGrafico->LaImagen.width() - ElGrafico->textwidth(FText, Font) -
                         ElGrafico->textwidth("W", Font);
      // The right limit goes first and the left edge last, so a text wider than the picture starts
      // at 0. In a picture of 400 with a text of 90 and a "W" of 10, the limit is 300. Both write
      // the stored place, so the shift outlasts the drawing.
      SetLeft(Round(Min(GetLeft(), limite)));
      SetLeft(static_cast<int>(std::trunc(std::max(0, GetLeft()))));
      const TRect caja{GetLeft(), GetTop(), GetRight(), GetBottom()};
      canvas.FillRect(caja);
      if (ConMarcasDeTexto(FText))
        canvas.EtiquetaOut(caja, caja.Left, caja.Top, FText);
      else
        canvas.TextOut(caja.Left, caja.Top, FText);
      break;
    }
    case vertical: {
      const int w = ElGrafico->textwidth(FText, Font);
      if (ConMarcasDeTexto(FText))
        canvas.EtiquetaOut({GetLeft() + 2, GetTop(), GetRight(), GetBottom()}, GetLeft() + 2,
                           GetTop(), FText, 900);
      else
        canvas.TextOutGirado(GetLeft(), GetTop() + w, FText, 900);
      // Angles are in tenths of a degree. The plain text starts at the bottom of its box and runs
      // upward, hence the added width.
      break;
    }
    case DiagonalPositiva: {
      // Measured as written: diagonal texts take their characters literally.
      const int w = canvas.TextWidth(FText + "A");
      const int wA = canvas.TextWidth("A");
      // Diagonal texts fill no background.
      canvas.Brush.Style = bsClear;
      // With w 100, wA 10 and the place at (200, 50), the text starts at (200 - 35 - 10, 50 + 71 -
      // 10) = (155, 111) and climbs to the right from there.
      canvas.TextOutGirado(GetLeft() - Round(w / 2.0 * 0.707) - wA,
                           GetTop() + Round(w * 0.707) - wA, FText, 450);
      break;
    }
  }
}

bool TTitulo::Selected(int x, int y) {
  if (!GetVisible()) return false;
  const TRect caja{GetLeft(), GetTop(), GetRight(), GetBottom()};
  if (!inside({x, y}, caja)) return false;
  const QRect zona(caja.Left, caja.Top, std::max(0, caja.Right - caja.Left),
                   std::max(0, caja.Bottom - caja.Top));
  // The visible picture is the last pass's back buffer, which stays whole for the next copy
  // or export; the window gets a copy with the text framed and blanked.
  QImage vista = ElGrafico->LaImagen.copy();
  {
    QPainter pintor(&vista);
    // The rectangle is drawn one pixel outside the text's box, so the snapshot doesn't pick it up
    // and the blanking below doesn't erase it. Each painter has its own block because an image
    // takes only one active painter at a time.
    pintor.setPen(QPen(Qt::black, 1, Qt::DashLine));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(zona.adjusted(-1, -1, 0, 0));
  }
  // The text as drawn, over its background where it leaves the picture.
  QImage instantanea(zona.size(), QImage::Format_ARGB32_Premultiplied);
  instantanea.fill(QColorDe(brush.Color));
  {
    QPainter pintor(&instantanea);
    pintor.setCompositionMode(QPainter::CompositionMode_Source);
    pintor.drawImage(QPoint(0, 0), vista, zona);
  }
  {
    // Blanked only after the snapshot has been taken, which would otherwise hold no text.
    QPainter pintor(&vista);
    pintor.fillRect(zona, QColorDe(ElGrafico->FColor));
  }
  ElGrafico->ElLienzo->Limpiar();
  ElGrafico->ElLienzo->TomarImagen(vista);
  EnlaceConVentanaDeGraficos& ventana = VentanaDeGraficosEnlazada();
  ventana.MostrarImagenSuperpuesta(instantanea, caja);
  ventana.EditarEnSitio(this, caja, FText, Font);
  ElGrafico->FNeedRepaint = true;
  return true;
}

void TTituloGrafico::Show(TCanvas& canvas) {
  if (FDefaultPos) {
    const TCoordenadas& marco = *ElGrafico->coordenadas;
    const int puntos = Font.Size();
    SetLeft(marco.GetLeft() + marco.GetWidth() / 2 - GetWidth() / 2);
    // A font of 10 points puts the top 10 + 28 = 38 pixels above the frame. The place is
    // recomputed at every drawing, even of a hidden title, until the automatic flag is cleared.
    SetTop(marco.GetTop() - puntos - Round(puntos * 2.8));
  }
  TTitulo::Show(canvas);
}

void TSubTituloGrafico::Show(TCanvas& canvas) {
  if (FDefaultPos) {
    const TCoordenadas& marco = *ElGrafico->coordenadas;
    SetLeft(marco.GetLeft() + marco.GetWidth() / 2 - GetWidth() / 2);
    // Measured on "A", so the height doesn't depend on the subtitle's own characters.
    SetTop(marco.GetTop() - ElGrafico->TextHeight("A", Font) - 2);
  }
  TTitulo::Show(canvas);
}

void TListadeEtiquetas::addEtiqueta(int x, int y, TCajaDeTexto* caja, const std::string& texto) {
  auto etiqueta = std::make_unique<TTitulo>(ElGrafico);
  // Linked before SetText, so that the box receives the label's text. The pixels are converted at
  // once with the current frame and axis ranges, which must therefore be set by now.
  etiqueta->editbox = caja;
  etiqueta->SetLeft(x);
  etiqueta->SetTop(y);
  etiqueta->SetText(texto);
  etiqueta->SetDefaultPos(true);
  Add("", std::move(etiqueta));
}

void TListadeEtiquetas::Show(TCanvas& canvas) {
  for (int i = 0; i < Count(); ++i) Objeto(i)->Show(canvas);
}

void TListadeEtiquetas::limpiar() {
  // Going down keeps the indices still to visit valid, while going up would skip the label that
  // moves into each freed place.
  for (int i = Count() - 1; i >= 0; --i) deleteEtiqueta(i);
}

}  // namespace corvana

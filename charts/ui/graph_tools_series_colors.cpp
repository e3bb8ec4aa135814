// The colour commands of the graph tools window's series menu: a palette entry for the series,
// their connectors or envelopes, the graph's background or the label being edited in the graph
// window; and the lighter and darker series colours.
#include <QtWidgets/QListWidget>
#include <algorithm>
#include <optional>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "core/services/color_blend.h"
#include "core/services/globals.h"
#include "core/ui/my_edit.h"

namespace corvana {

namespace {

constexpr int kFondoDeEtiqueta = 1;
constexpr int kColorDeSerie = 2;
constexpr int kColorDeConector = 3;
constexpr int kColorDeEnvolvente = 4;
constexpr int kFondoDelGrafico = 5;
constexpr int kTextoDeEtiqueta = 6;

constexpr double kPasoDeOpacidad = 0.2;
constexpr double kOpacidadMinima = 0.05;
constexpr int kAclarado = 50;
constexpr int kOscurecido = 90;

// The colour of a palette entry below "de la serie"; "nuevo" asks the colour dialog, opened at
// the colour being changed (`actual`), and none comes back when the user cancels it, so that
// a cancel changes nothing.
std::optional<TColor> ColorDeEntrada(const TPaleta& paleta, int indice, TColor actual) {
  if (indice == TPaleta::ColorNuevo)
    return paleta.TheColorDialog ? paleta.TheColorDialog(actual) : std::nullopt;
  return paleta.Getcolor(indice);
}

bool DibujaConVectores(const TSerie& s) {
  return s.FTipo == stTreePlot || s.FTipo == StScatterPlotVectores;
}

// The colour that the submenu `tag` changes, as the last selected series (or the graph) has
// it now; white when there is none.
TColor ColorQueCambia(int tag, const std::vector<TSerie*>& series) {
  if (tag == kFondoDelGrafico) return G->FColor;
  if (series.empty()) return clWhite;
  const TSerie& s = *series.back();
  switch (tag) {
    case kColorDeSerie:
      return s.Fbrush.Color;
    case kColorDeConector:
      return DibujaConVectores(s) ? s.FVectores.Pen.Color : s.FConnector.Pen.Color;
    case kColorDeEnvolvente:
      return s.FEnvelope.FPen.Color;
    default:
      return clWhite;
  }
}

}  // namespace

void TGraphToolsForm::ColordeConectoresClick(int tag, int indice) {
  if (!G) return;
  const TPaleta& paleta = *G->Paleta;
  if (tag == kFondoDeEtiqueta || tag == kTextoDeEtiqueta) {
    auto* titulo = GraphForm ? static_cast<TTitulo*>(GraphForm->Edcomodin->Fobject) : nullptr;
    if (!titulo) return;
    std::optional<TColor> color;
    if (indice < TPaleta::ColorDeLaSerie) {
      color = ColorDeEntrada(paleta, indice,
                             tag == kFondoDeEtiqueta ? titulo->brush.Color : titulo->Font.Color);
      if (!color) return;
    }
    if (color && tag == kFondoDeEtiqueta) {
      titulo->brush.Color = *color;
      titulo->FfondoEditado = true;
    }
    // Ending the edit gives the text the editor's font, so the text's colour comes after.
    GraphForm->EdComodinExit();
    if (color && tag == kTextoDeEtiqueta && titulo->Font.Color != *color) {
      titulo->Font.Color = *color;
      titulo->FTipografiaEditada = true;
    }
    Redibujar();
    return;
  }

  const std::vector<TSerie*> series = SeriesSeleccionadas();
  std::optional<TColor> valor;
  if (indice < TPaleta::ColorDeLaSerie)
    valor = ColorDeEntrada(paleta, indice, ColorQueCambia(tag, series));
  else if (!series.empty())
    valor = series.back()->Fbrush.Color;
  if (!valor) return;
  const bool propio = indice >= TPaleta::ColorDeLaSerie;
  for (TSerie* s : series) {
    switch (tag) {
      case kColorDeSerie: {
        // Lines drawn in the series' colour keep following it.
        const TColor anterior = s->Fbrush.Color;
        for (TPen* pen : {&s->FConnector.Pen, &s->FEnvelope.FPen, &s->FVectores.Pen})
          if (pen->Color == anterior) pen->Color = *valor;
        s->Fbrush.Color = *valor;
        LbSeries->viewport()->update();
        break;
      }
      case kColorDeConector: {
        const TColor color = propio ? s->Fbrush.Color : *valor;
        if (DibujaConVectores(*s)) {
          s->FVectores.Pen.Color = color;
        } else {
          s->FConnector.Pen.Color = color;
          s->FConnector.SetVisible(true);
        }
        break;
      }
      case kColorDeEnvolvente:
        s->FEnvelope.FPen.Color = propio ? s->Fbrush.Color : *valor;
        s->FEnvelope.FVisible = true;
        break;
      default:
        break;
    }
  }
  if (tag == kFondoDelGrafico) G->FColor = *valor;
  Redibujar();
}

void TGraphToolsForm::ItemIlumninarColorClick() {
  for (TSerie* s : SeriesSeleccionadas()) {
    s->Fopacity = std::max(s->Fopacity - kPasoDeOpacidad, kOpacidadMinima);
    s->Fbrush.Color = Light(s->Fbrush.Color, kAclarado);
  }
  Redibujar();
}

void TGraphToolsForm::ItemOscurecerColorClick() {
  for (TSerie* s : SeriesSeleccionadas()) {
    // Where series draw translucent, a darker look comes from a more opaque brush.
    if (Direct2dSuported)
      s->Fopacity = std::min(s->Fopacity + kPasoDeOpacidad, 1.0);
    else
      s->Fbrush.Color = Dark(s->Fbrush.Color, kOscurecido);
  }
  Redibujar();
}

}  // namespace corvana

// The styling commands of the graph tools window's series menu: symbol, body, error bars,
// point labels, connectors, envelope and legend entries of the selected series.
#include <QtWidgets/QListWidget>
#include <optional>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/ui/chart_font_dialog.h"
#include "charts/ui/graph_tools_window.h"

namespace corvana {

namespace {

// Carries out the styling commands of the series menu. A command usually walks
// SeriesSeleccionadas, writes the fields of each series and asks for a redraw, through Redibujar
// or, where drawing must wait for tag_ to be 0, RedibujarSiLibre. Choices arrive as plain integers
// and become enum values through the symbol table or a cast. Connector visibility, width and line
// style go through MostrarConector and PenDelConector, which pick the part of the series that
// holds its links.
struct SimboloDeTag {
  int tag;
  Tsimbolo simbolo;
};

// Searched by tag and not by position, so the order is free: tag 15 stands sixth, right after tag
// 4. Tags must stay unique, because the first match wins.
constexpr SimboloDeTag kSimbolosPorTag[] = {
    {0, circulo},  {1, cuadrado},   {2, triangulo1}, {3, triangulo2}, {4, rombo},   {15, reloj1},
    {16, reloj2},  {5, pentagono},  {6, exagono},    {7, eptagono},   {8, octogon}, {9, estre31},
    {10, estre32}, {11, estrella4}, {12, estrella6}, {13, estrella8}, {14, cruz}};

// Trees and vector scatters draw their links with their vectors, not with the connector.
bool DibujaConVectoresElEstilo(const TSerie& s) {
  return s.FTipo == stTreePlot || s.FTipo == StScatterPlotVectores;
}

// Returns a reference into the series, so a caller's assignment changes the series itself. A width
// of 3 on a tree plot lands in FVectores.Pen and leaves FConnector.Pen as it was.
TPen& PenDelConector(TSerie& s) {
  return DibujaConVectoresElEstilo(s) ? s.FVectores.Pen : s.FConnector.Pen;
}

void MostrarConector(TSerie& s, bool visible) {
  if (DibujaConVectoresElEstilo(s))
    s.FVectores.visible = visible;
  else
    s.FConnector.SetVisible(visible);
}

}  // namespace

// A tag missing from the table changes nothing and draws nothing.
void TGraphToolsForm::SimboloClick(int tag) {
  for (const SimboloDeTag& s : kSimbolosPorTag)
    if (s.tag == tag) {
      for (TSerie* serie : SeriesSeleccionadas()) serie->FSimbolo = s.simbolo;
      Redibujar();
      return;
    }
}

void TGraphToolsForm::RellenoVacioClick() {
  // Each series flips its own flag, so a mixed selection stays mixed: on and off become off and
  // on.
  for (TSerie* s : SeriesSeleccionadas()) s->FRellenoCuerpoVisible = !s->FRellenoCuerpoVisible;
  RedibujarSiLibre();
}

void TGraphToolsForm::ConSinBordeClick() {
  for (TSerie* s : SeriesSeleccionadas()) s->FBordeCuerpoVisible = !s->FBordeCuerpoVisible;
  RedibujarSiLibre();
}

void TGraphToolsForm::RellenoDelCuerpoClick(int estilo) {
  const std::vector<TSerie*> series = SeriesSeleccionadas();
  // The number is cast unchecked, so the caller must pass the ordinal of a TBrushStyle value.
  for (TSerie* s : series) s->Fbrush.Style = static_cast<TBrushStyle>(estilo);
  if (!series.empty()) Redibujar();
}

// partes picks the side: 0 touches only the upper bar, 1 only the lower, and any other value
// passes both tests and sets the two.
void TGraphToolsForm::ErroresClick(bool visibles, int partes) {
  constexpr int kSuperior = 0;
  constexpr int kInferior = 1;
  for (TSerie* s : SeriesSeleccionadas()) {
    if (partes != kInferior) s->FError.UpVisible = visibles;
    if (partes != kSuperior) s->FError.DownVisible = visibles;
  }
  RedibujarSiLibre();
}

void TGraphToolsForm::BrazosClick() {
  for (TSerie* s : SeriesSeleccionadas()) s->FError.BrazoVisible = !s->FError.BrazoVisible;
  RedibujarSiLibre();
}

void TGraphToolsForm::TerminacionesClick() {
  for (TSerie* s : SeriesSeleccionadas())
    s->FError.BarradeTerminacionVisible = !s->FError.BarradeTerminacionVisible;
  RedibujarSiLibre();
}

// --- Point labels.

void TGraphToolsForm::IdentificadoresVisiblesClick(int tipo) {
  for (TSerie* s : SeriesSeleccionadas()) {
    // Choosing a type also shows the labels, so no separate command is needed after it.
    s->FIdentificador.Tipo = static_cast<TTipoDeIdentificador>(tipo);
    s->FIdentificador.SetVisible(true);
  }
  RedibujarSiLibre();
}

void TGraphToolsForm::ItemIdentificadoresInvisiblesClick() {
  for (TSerie* s : SeriesSeleccionadas()) s->FIdentificador.SetVisible(false);
  RedibujarSiLibre();
}

void TGraphToolsForm::TipografiaDeIdentificadoresClick() {
  const std::vector<TSerie*> series = SeriesSeleccionadas();
  if (series.empty()) return;
  // The dialog works on a copy of the first selected series' font. A cancel therefore leaves every
  // series as it was, and an accepted font replaces that of the whole selection.
  TFont fuente = series.front()->FIdentificador.Font;
  if (!ElegirFuente(fuente, this)) return;
  for (TSerie* s : series) s->FIdentificador.Font = fuente;
  Redibujar();
}

void TGraphToolsForm::FondoTransparenteDeIdentificadoresClick() {
  // Only the style changes; the background colour stays stored in the brush.
  for (TSerie* s : SeriesSeleccionadas()) s->FIdentificador.brush.Style = bsClear;
  Redibujar();
}

void TGraphToolsForm::FondoDeIdentificadoresClick(int indice) {
  if (!G) return;
  for (TSerie* s : SeriesSeleccionadas()) {
    std::optional<TColor> color;
    // Taken from each series in turn, so labels of differently coloured series get different
    // backgrounds.
    if (indice >= TPaleta::ColorDeLaSerie)
      color = s->Fbrush.Color;
    else if (indice == TPaleta::ColorNuevo)
      // Asked for each series; a cancel leaves that series' background as it was.
      color = G->Paleta->TheColorDialog ? G->Paleta->TheColorDialog(s->FIdentificador.brush.Color)
                                        : std::nullopt;
    else
      color = G->Paleta->Getcolor(indice);
    // No colour means a cancelled dialog or no dialog installed; the loop still goes on to the
    // next series.
    if (!color) continue;
    // A colour shows only on a solid background.
    s->FIdentificador.brush = {*color, bsSolid};
  }
  Redibujar();
}

// --- Connectors.

void TGraphToolsForm::ConectoresVisiblesClick(bool visibles) {
  for (TSerie* s : SeriesSeleccionadas()) MostrarConector(*s, visibles);
  Redibujar();
}

void TGraphToolsForm::EspesorDeConectoresClick(int ancho) {
  // The pen is chosen series by series, so one command serves a selection that mixes tree plots
  // with ordinary series.
  for (TSerie* s : SeriesSeleccionadas()) PenDelConector(*s).Width = ancho;
  Redibujar();
}

void TGraphToolsForm::EstiloDeConectoresClick(int estilo) {
  for (TSerie* s : SeriesSeleccionadas()) PenDelConector(*s).Style = static_cast<TPenStyle>(estilo);
  Redibujar();
}

void TGraphToolsForm::PosicionDeConectoresClick(bool adelante) {
  // Works on the list's current row, the one with the focus, and not on the selection.
  TSerie* enfocada = G ? G->getSerie(LbSeries->currentRow()) : nullptr;
  if (!enfocada) return;
  enfocada->FConnector.Plano = adelante ? plAdelante : plAtras;
  Redibujar();
}

void TGraphToolsForm::ConectarSegunSecuenciaClick() {
  for (TSerie* s : SeriesSeleccionadas()) {
    MostrarConector(*s, true);
    s->FConnector.SetOrdenado(false);
  }
  Redibujar();
}

// --- Envelope.

void TGraphToolsForm::EnvolventeVisibleClick(bool visible) {
  for (TSerie* s : SeriesSeleccionadas()) s->FEnvelope.FVisible = visible;
  Redibujar();
}

void TGraphToolsForm::EspesorDeEnvolventeClick(int ancho) {
  for (TSerie* s : SeriesSeleccionadas()) {
    s->FEnvelope.FPen.Width = ancho;
    // Setting a width also turns on an envelope that was hidden.
    s->FEnvelope.FVisible = true;
  }
  Redibujar();
}

void TGraphToolsForm::RellenoDeEnvolventeClick() {
  for (TSerie* s : SeriesSeleccionadas()) {
    s->FEnvelope.Setrelleno(!s->FEnvelope.Frelleno);
    s->FEnvelope.FVisible = true;
  }
  Redibujar();
}

// --- Legend entries.

void TGraphToolsForm::Leyendavisibleinvisible1Click() {
  if (!G) return;
  for (TSerie* s : SeriesSeleccionadas()) s->FLeyendaVisible = !s->FLeyendaVisible;
  bool listada = false;
  // Looks at all the series of the graph, not just the selected ones. If the only visible series
  // loses its entry, nothing is left to list and the legend is hidden; giving the entry back does
  // not show the legend again here.
  for (int i = 0; i < G->Count(); ++i)
    listada |= G->getSerie(i)->FVisible && G->getSerie(i)->GetLeyendaVisible();
  if (!listada) G->Leyenda->visible = false;
  Redibujar();
}

}  // namespace corvana

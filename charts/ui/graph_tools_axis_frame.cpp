// The frame and text controls of the axis pages: the frame pen's width and colour, the
// shifts and the side of the axes, the deletion of a Y axis, the fonts of the scales and the
// titles, and the default place of the titles.
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QSpinBox>
#include <vector>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/palette.h"
#include "charts/plot_frame.h"
#include "charts/ui/chart_font_dialog.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/y_axes.h"
#include "core/services/globals.h"

namespace corvana {

namespace {

// The graph's Y axes, first to last.
std::vector<TEjeY*> EjesYDe(const TGrafico& g) {
  std::vector<TEjeY*> ejes;
  const TEjes& lista = *g.coordenadas->EjesY;
  // The pointers still belong to the graph's axis list, so the result is good only until an axis
  // is deleted.
  for (int i = 0; i < lista.Count(); ++i) ejes.push_back(lista.GetEje(i));
  return ejes;
}

// Tests the last recorded keys, not the keyboard as it is now.
bool ConShift() { return (MyShift & ssShift) != 0; }

// The chosen font into an axis, whose labels take its size as their default size.
void FuenteAlEje(TEje& eje, const QFont& fuente) {
  TomarFuente(eje.Font, fuente);
  eje.SetDefaultFontSize(eje.Font.Size());
}

void FuenteAlTitulo(TTitulo& titulo, const QFont& fuente) {
  // The font goes in first, because the default size is then read back from it.
  TomarFuente(titulo.Font, fuente);
  titulo.SetDefaultFontSize(titulo.Font.Size());
}

}  // namespace

// --- Frame pen.

void TGraphToolsForm::AnchoDelMarcoChange(QSpinBox& campo) {
  QSpinBox& otro = &campo == SEEjeXPenWidth ? *SEEjeYPenWidth : *SEEjeXPenWidth;
  {
    // Both pages show the one frame pen, so the other field follows. Blocking its signals keeps
    // its change from calling this handler back.
    const QSignalBlocker bloqueo(otro);
    otro.setValue(campo.value());
  }
  // Tested after the mirroring, so the two fields agree even when a nonzero tag_ or a lack of
  // graph keeps the value from being written.
  if (tag_ != 0 || !G) return;
  G->coordenadas->Pen.Width = campo.value();
  Redibujar();
}

void TGraphToolsForm::ColorDelMarcoClick() {
  if (!G) return;
  const TColor actual = G->coordenadas->Pen.Color;
  // The palette's own chooser is used when one is set, the dialog function otherwise. An empty
  // result leaves the pen as it was.
  const std::optional<TColor> color = G->Paleta->TheColorDialog
                                          ? G->Paleta->TheColorDialog(actual)
                                          : ElegirColorConElDialogo(actual);
  if (!color) return;
  G->coordenadas->Pen.Color = *color;
  RedibujarSiLibre();
}

// --- Shifts and side.

void TGraphToolsForm::UpDown1Click(bool haciaLaDerecha) {
  if (!G) return;
  TEjeY* eje = EjeYActual();
  if (!eje) return;
  TCoordenadas& c = *G->coordenadas;
  const int paso = haciaLaDerecha ? 1 : -1;
  // The left shift counts leftwards and the right shift rightwards, hence the opposite signs: a
  // step to the right takes a left shift of 3 to 2, but a right shift of 3 to 4.
  if (eje->getPosicion() == izquierda)
    c.FShiftLeft = c.GetShiftLeft() - paso;
  else if (eje->getPosicion() == derecha)
    c.FShiftRight = c.GetShiftRight() + paso;
  else
    return;
  Redibujar();
}

void TGraphToolsForm::UpDown2Click(bool haciaArriba) {
  if (!G) return;
  TCoordenadas& c = *G->coordenadas;
  const int paso = haciaArriba ? 1 : -1;
  const Tposicion lado = c.EjeX->getPosicion();
  // The same rule vertically: a step up takes a top shift of 2 to 3 and a bottom shift of 2 to 1.
  // With the axis on neither side nothing is redrawn.
  if (lado == arriba)
    c.FShiftTop = c.GetShiftTop() + paso;
  else if (lado == abajo)
    c.FShiftBottom = c.GetShiftBottom() - paso;
  else
    return;
  Redibujar();
}

void TGraphToolsForm::InvertirPosicionDelEjeClick() {
  if (!G) return;
  TEjeY* eje = EjeYActual();
  if (!eje) return;
  TCoordenadas& c = *G->coordenadas;
  if (eje->getPosicion() == derecha) {
    eje->SetPosicion(izquierda);
    // Shifts are kept per side in the frame, not in the axis, so the distance is copied across: an
    // axis leaving a right shift of 4 gets a left shift of 4. This replaces whatever shift the new
    // side had.
    c.FShiftLeft = c.GetShiftRight();
  } else if (eje->getPosicion() == izquierda) {
    eje->SetPosicion(derecha);
    c.FShiftRight = c.GetShiftLeft();
  }
  Redibujar();
}

// --- Deleting a Y axis.

void TGraphToolsForm::EliminarEjeClick() {
  if (!G) return;
  TEjes& ejes = *G->coordenadas->EjesY;
  const int indice = ejes.FItemIndex;
  // The first Y axis cannot be deleted here. With three axes, indexes 1 and 2 pass, while 0, 3 and
  // -1 are ignored.
  if (indice <= 0 || indice >= ejes.Count()) return;
  ejes.DeleteEje(indice);
  // Followers lose the axis at the same index, whichever one stands there; null entries and graphs
  // without coordinates are passed over.
  for (TGrafico* seguidor : G->FSubscriptoresdeFormato)
    if (seguidor && seguidor->coordenadas) seguidor->coordenadas->EjesY->DeleteEje(indice);
  // Axis 0 survives every deletion made here, so it becomes the selection before the page is
  // filled again.
  ejes.FItemIndex = 0;
  LlenarPaginaEjeY();
  RedibujarSiLibre();
}

// --- Fonts.

std::optional<QFont> TGraphToolsForm::FuenteDelDialogo(const TFont& inicial) {
  QFontDialog dialogo(QFontDe(inicial), this);
  // Anything but an accepted dialog gives no font, which the callers take as leaving all fonts
  // alone.
  if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
  return dialogo.selectedFont();
}

void TGraphToolsForm::FuenteEscalaXClick() {
  if (!G) return;
  // Read before the dialog opens, since keys pressed meanwhile may change MyShift.
  const bool todos = ConShift();
  const std::optional<QFont> elegida = FuenteDelDialogo(G->coordenadas->EjeX->Font);
  if (!elegida) return;
  const QFont& fuente = *elegida;
  FuenteAlEje(*G->coordenadas->EjeX, fuente);
  // Shift extends the choice from the X axis to every Y axis.
  if (todos)
    for (TEjeY* y : EjesYDe(*G)) FuenteAlEje(*y, fuente);
  RedibujarSiLibre();
}

void TGraphToolsForm::FuenteTituloXClick() {
  if (!G) return;
  const bool todos = ConShift();
  const std::optional<QFont> elegida = FuenteDelDialogo(G->coordenadas->EjeX->etiqueta->Font);
  if (!elegida) return;
  const QFont& fuente = *elegida;
  FuenteAlTitulo(*G->coordenadas->EjeX->etiqueta, fuente);
  if (todos)
    for (TEjeY* y : EjesYDe(*G)) FuenteAlTitulo(*y->etiqueta, fuente);
  RedibujarSiLibre();
}

void TGraphToolsForm::FuenteEscalaYClick() {
  if (!G) return;
  TEjeY* actual = EjeYActual();
  if (!actual) return;
  const bool todos = ConShift();
  const std::optional<QFont> elegida = FuenteDelDialogo(actual->Font);
  if (!elegida) return;
  const QFont& fuente = *elegida;
  // Every Y axis takes the font, with or without Shift; the current one only supplies the dialog's
  // starting font. Shift adds the X axis.
  for (TEjeY* y : EjesYDe(*G)) FuenteAlEje(*y, fuente);
  if (todos) FuenteAlEje(*G->coordenadas->EjeX, fuente);
  RedibujarSiLibre();
}

void TGraphToolsForm::FuenteTituloYClick() {
  if (!G) return;
  TEjeY* actual = EjeYActual();
  if (!actual) return;
  const bool todos = ConShift();
  const std::optional<QFont> elegida = FuenteDelDialogo(actual->etiqueta->Font);
  if (!elegida) return;
  const QFont& fuente = *elegida;
  // As with the scale fonts, all Y titles change together and Shift adds the X title.
  for (TEjeY* y : EjesYDe(*G)) FuenteAlTitulo(*y->etiqueta, fuente);
  if (todos) FuenteAlTitulo(*G->coordenadas->EjeX->etiqueta, fuente);
  RedibujarSiLibre();
}

// --- Titles' default place.

void TGraphToolsForm::PosicionDelTituloClick(bool ejeX) {
  if (!G) return;
  // The cast gives both branches the common type TEje*; the Y branch may be null, which the next
  // line handles.
  TEje* eje = ejeX ? static_cast<TEje*>(G->coordenadas->EjeX.get()) : EjeYActual();
  if (!eje) return;
  TTitulo& titulo = *eje->etiqueta;
  // Each click flips the default place on or off. The orientation is set either way, so a title
  // turned by hand goes back to its axis's direction.
  titulo.SetDefaultPos(!titulo.FDefaultPos);
  titulo.SetOrientacion(ejeX ? horizontal : vertical);
  RedibujarSiLibre();
}

}  // namespace corvana

// The scale controls of the axis pages: decimals, ticks, number format, label orientation,
// double lines, inversion, power, the base that follows the minimum, the tick labels' place,
// the label interval and the year display.
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <algorithm>
#include <utility>

#include "charts/axis_fields.h"
#include "charts/chart_numerics.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_tools_window.h"
#include "core/errors.h"
#include "core/services/arithmetic_helpers.h"
#include "core/services/number_text.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// Most handlers here write a control's value straight into the axis or scale of G and end in
// Redibujar. Inversion and the base that follows the minimum work through the limit edits instead:
// they rewrite the text and let ActualizarClick apply it. Nothing happens without a graph, nor in
// a Y handler without a current Y axis. A decimals change can re-enter itself through its spin
// box's signal, so code that sets these fields has to decide whether that signal may run.
constexpr int kImagenXHorizontal = 2;
constexpr int kImagenXVertical = 3;
constexpr int kImagenYHorizontal = 4;
constexpr int kImagenYVertical = 5;

}  // namespace

// --- Decimals and ticks.

void TGraphToolsForm::CambioDeDecimales(QSpinBox& campo, TEje& eje, double hi, double lo,
                                        bool ejeX) {
  const int d = campo.value();
  // The scale takes the new count only if the test passes for both limits. If the user steps from
  // 3 down to 2 and 2 fails, the field goes back to 3, its signal re-enters here and 3 is judged
  // in turn. At the field's maximum there is no next value, so the scale keeps its decimals.
  if (DigitosSeparanLimites(*eje.LaEscala, hi, lo, d)) {
    eje.LaEscala->SetDecimales(d);
    AjustarEscala(eje);
    if (ejeX)
      UpdateEjeXEdits();
    else
      UpdateEjeYEdits();
  } else if (d < campo.maximum()) {
    // The climb runs this test again on the next value.
    campo.setValue(d + 1);
    // The run started by setValue has already done its own redraw.
    return;
  }
  Redibujar();
}

// Both pages order the ends, so that an inverted axis is judged by its range, not its sign.
void TGraphToolsForm::SEEjeXDecimalesChange() {
  if (!G) return;
  TEje& eje = *G->coordenadas->EjeX;
  CambioDeDecimales(*SEEjeXDecimales, eje, mayor(eje.FMax, eje.FMin), Min(eje.FMax, eje.FMin),
                    true);
}

void TGraphToolsForm::SEEjeyDecimalesChange() {
  if (!G) return;
  TEjeY* eje = EjeYActual();
  if (!eje) return;
  CambioDeDecimales(*SEEjeyDecimales, *eje, mayor(eje->FMax, eje->FMin), Min(eje->FMax, eje->FMin),
                    false);
}

void TGraphToolsForm::SEEjeXTicksChange() {
  if (!G) return;
  TEje& eje = *G->coordenadas->EjeX;
  eje.FTicks = SEEjeXTicks->value();
  AjustarEscala(eje);
  Redibujar();
}

void TGraphToolsForm::SEEjeYTicksChange() {
  if (!G) return;
  TEjeY* eje = EjeYActual();
  if (!eje) return;
  eje->FTicks = SEEjeYTicks->value();
  AjustarEscala(*eje);
  UpdateEjeYEdits();
  Redibujar();
}

// --- Number format.

void TGraphToolsForm::CambioDeFormato(QSpinBox& campo, TEje& eje, bool ejeX) {
  TEscala& escala = *eje.LaEscala;
  // The else matters: two separate ifs would turn ffExponent into ffFixed and straight back. A
  // scale in some third format keeps it.
  if (escala.FFormato == ffExponent)
    escala.SetFormato(ffFixed);
  else if (escala.FFormato == ffFixed)
    escala.SetFormato(ffExponent);
  {
    // The decimals handler is called by hand below, so a signal from this setValue would run it
    // twice. The clamp fits the scale's count to the field: 12 decimals show as 10 in a field that
    // ends at 10.
    const QSignalBlocker bloqueo(campo);
    campo.setValue(std::clamp(escala.GetDecimales(), campo.minimum(), campo.maximum()));
  }
  // The field's new value runs the decimals change, also when it shows that value already.
  if (ejeX)
    SEEjeXDecimalesChange();
  else
    SEEjeyDecimalesChange();
}

void TGraphToolsForm::SpeedButton1Click() {
  if (G) CambioDeFormato(*SEEjeXDecimales, *G->coordenadas->EjeX, true);
}

void TGraphToolsForm::SpeedButton2Click() {
  if (!G) return;
  if (TEjeY* eje = EjeYActual()) CambioDeFormato(*SEEjeyDecimales, *eje, false);
}

// --- Orientation and double lines.

void TGraphToolsForm::ActionEscalaXVerticalExecute() {
  if (!G) return;
  TFont& fuente = G->coordenadas->EjeX->Font;
  // Flips between 0 (horizontal) and 1 (upward); the icon shows the state just reached.
  fuente.Orientation = (fuente.Orientation + 1) % 2;
  sbEscalaEjeXOrientacion->setIcon(
      Imagen(fuente.Orientation == 0 ? kImagenXHorizontal : kImagenXVertical));
  // Double lines can be switched only while the X labels are horizontal. The scale's own setting
  // is not touched here.
  sbEjeXDobleLinea->setEnabled(fuente.Orientation == 0);
  Redibujar();
}

void TGraphToolsForm::ActionEscalaYOrientacionExecute() {
  if (!G) return;
  TEjeY* eje = EjeYActual();
  if (!eje) return;
  eje->Font.Orientation = (eje->Font.Orientation + 1) % 2;
  sbEjeYEscalaOrientacion->setIcon(
      Imagen(eje->Font.Orientation == 0 ? kImagenYHorizontal : kImagenYVertical));
  Redibujar();
}

void TGraphToolsForm::DobleLineaClick(bool ejeX) {
  if (!G) return;
  TEje* eje = ejeX ? static_cast<TEje*>(G->coordenadas->EjeX.get()) : EjeYActual();
  if (!eje) return;
  // Repeats the rule of the disabled button, for a call that does not come from a click on it.
  if (ejeX && eje->Font.Orientation != 0) return;
  eje->LaEscala->Setdobleline(!eje->LaEscala->Getdobleline());
  Redibujar();
}

// --- Inversion.

void TGraphToolsForm::btEjeOrdenReversoClick(const QObject& boton) {
  if (!G) return;
  TEje& x = *G->coordenadas->EjeX;
  TEjeY* y = EjeYActual();
  if (!y) return;
  // The flags of both axes are copied before anything is applied and put back at the end, so a
  // change made to them in between does not last.
  const bool banderas[] = {x.FMinimoEditado, x.FMaximoEditado, y->FMinimoEditado,
                           y->FMaximoEditado};
  // The object name picks the axis, and a button with another name counts as the Y one.
  const bool ejeX = boton.objectName() == QLatin1String("sbEjeXInvertirEscala");
  QLineEdit* minimo = ejeX ? edEjeXMin : edEjeYMin;
  QLineEdit* maximo = ejeX ? edEjeXMax : edEjeYMax;
  // The texts are swapped, not the axis fields: edits showing 0 and 10 become 10 and 0, and
  // ActualizarClick then takes them as if typed.
  const QString texto = minimo->text();
  minimo->setText(maximo->text());
  maximo->setText(texto);
  TEje& eje = ejeX ? static_cast<TEje&>(x) : *y;
  // Lowered before applying, the same order edKeyDown keeps for a typed limit.
  eje.SetMinimoEditado(false);
  eje.SetMaximoEditado(false);
  ActualizarClick();
  x.SetMinimoEditado(banderas[0]);
  x.SetMaximoEditado(banderas[1]);
  y->SetMinimoEditado(banderas[2]);
  y->SetMaximoEditado(banderas[3]);
  // The blue of a fixed limit follows the flags, so the edits are coloured after these are back.
  ColorearLimites();
}

// --- Power.

void TGraphToolsForm::PotenciaEnter(bool ejeX) {
  if (!G) return;
  TEje* eje = ejeX ? static_cast<TEje*>(G->coordenadas->EjeX.get()) : EjeYActual();
  if (!eje) return;
  QLineEdit& campo = ejeX ? *edEjeXPotencia : *EdEjeYPotencia;
  double p = 0;
  try {
    // Text that is no number leaves the scale as it was and stays in the field, selected, for the
    // user to correct.
    p = StrToFloat(Utf8DesdeQ(campo.text()));
  } catch (const ErrorDeConversion& e) {
    Ui().Error(e.what());
    campo.setFocus();
    campo.selectAll();
    return;
  }
  // The power is judged against the axis minimum before it is stored, so a refused one never
  // reaches the scale.
  if (TransformaciondePotenciaAplicable(eje->FMin, p)) {
    eje->LaEscala->potencia = p;
    Redibujar();
    return;
  }
  Ui().Error(std::string(TextoDe(Texto::PotenciaSoloConMinimoPositivo)));
  // Unlike unreadable text, a refused power is replaced by the one the scale still has.
  campo.setText(QDesdeUtf8(TextoDePotencia(*eje->LaEscala)));
  campo.setFocus();
  campo.selectAll();
}

// --- Base, tick labels, interval, year.

void TGraphToolsForm::cbSeguirAlMinimoClick() {
  if (!G) return;
  // The base is copied as text at this click; clearing the box leaves the base edit as it stands.
  if (cbSeguirAlMinimo->isChecked()) edEjeYbase->setText(edEjeYMin->text());
  ActualizarClick();
}

void TGraphToolsForm::EscalaAPosicionOriginalClick() {
  if (!G) return;
  TListadeEtiquetas& rotulos = G->coordenadas->EjeX->LaEscala->LabelMarcks;
  // Only the edited marks are cleared; no label position is written here.
  for (int i = 0; i < rotulos.Count(); ++i) rotulos.Objeto(i)->setEditado(false);
  Redibujar();
}

void TGraphToolsForm::seEjeXNumeroCategoriasVisiblesChange() {
  if (!G) return;
  const QSignalBlocker bloqueo(seEjeXNumeroCategoriasVisibles);
  // Set before the value is read, so the interval is at least 1. Raising the minimum can change
  // the value, and the blocker keeps that from calling this method again.
  seEjeXNumeroCategoriasVisibles->setMinimum(1);
  TEje& eje = *G->coordenadas->EjeX;
  eje.RotulosVisiblesDeCategorias = seEjeXNumeroCategoriasVisibles->value();
  AjustarEscala(eje);
  Redibujar();
}

void TGraphToolsForm::cbMostrarAnoClick() {
  // A nonzero tag means the window is filling its own controls, and the box's change is then not
  // the user's.
  if (tag_ != 0 || !G) return;
  G->coordenadas->EjeX->LaEscala->SetShowYear(cbMostrarAno->isChecked());
  Redibujar();
}

}  // namespace corvana

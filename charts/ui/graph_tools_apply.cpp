// Apply (ActualizarClick): writes the edit fields of the graph tools window into G in one
// pass, then redraws it once. A limit or base that is neither a number nor, on a date
// axis, a date is dropped and the edits are rewritten from the axis.
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <algorithm>
#include <optional>
#include <string>

#include "charts/axis_fields.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/y_axes.h"
#include "core/services/number_text.h"
#include "core/ui/qt_text.h"

namespace corvana {

namespace {

// The edit's value as a limit of the axis: a number, or a date on a date axis, whose
// rewritten text the edit then shows.
std::optional<double> LeerCampo(QLineEdit& edit, const TEje& eje) {
  std::string texto = Utf8DesdeQ(edit.text());
  const std::optional<double> valor = LeerLimite(texto, eje.LaEscala->FEscalaTipo == tdfecha);
  if (valor) edit.setText(QDesdeUtf8(texto));
  return valor;
}

// The power field shows while the axis minimum is above 0; hidden, it reads "1", so the
// power returns to 1. A text that is no number is rewritten from the scale.
void AplicarPotencia(QLineEdit& campo, QLabel& rotulo, TEje& eje) {
  const bool visible = eje.FMin > 0;
  campo.setVisible(visible);
  rotulo.setVisible(visible);
  if (!visible) campo.setText(QStringLiteral("1"));
  const std::string texto = Utf8DesdeQ(campo.text());
  if (EsUnNumero(texto))
    eje.LaEscala->potencia = StrToFloat(texto);
  else
    campo.setText(QDesdeUtf8(TextoDePotencia(*eje.LaEscala)));
}

}  // namespace

void TGraphToolsForm::ActualizarClick() {
  if (!G) return;
  TCoordenadas& marco = *G->coordenadas;
  TEje& x = *marco.EjeX;

  if (const auto v = LeerCampo(*edEjeXMin, x))
    x.SetMin(*v);
  else
    UpdateEjeXEdits();
  if (const auto v = LeerCampo(*edEjeXMax, x))
    x.SetMax(*v);
  else
    UpdateEjeXEdits();
  AplicarPotencia(*edEjeXPotencia, *lbEjeXpotencia, x);

  if (x.etiqueta->FText.empty()) x.etiqueta->setEditado(false);
  for (int i = 0; i < marco.EjesY->Count(); ++i) {
    TTitulo& titulo = *marco.EjesY->GetEje(i)->etiqueta;
    if (titulo.FText.empty()) titulo.setEditado(false);
  }
  x.etiqueta->SetText(Utf8DesdeQ(EdEjeXEtiqueta->text()));
  marco.Pen.Width = SEEjeXPenWidth->value();
  x.LaEscala->SetDecimales(SEEjeXDecimales->value());
  // A category axis ticks once per category, more than the field holds.
  if (x.LaEscala->FEscalaTipo != tdCategoria) x.FTicks = SEEjeXTicks->value();
  x.SetVisible(cbEjeXVisible->isChecked());

  if (TEjeY* y = EjeYActual()) {
    if (cbSeguirAlMinimo->isChecked()) edEjeYbase->setText(edEjeYMin->text());
    if (const auto v = LeerCampo(*edEjeYMin, *y))
      y->SetMin(*v);
    else
      UpdateEjeYEdits();
    if (const auto v = LeerCampo(*edEjeYMax, *y))
      y->SetMax(*v);
    else
      UpdateEjeYEdits();
    if (const auto v = LeerCampo(*edEjeYbase, *y))
      y->Fbase = *v;
    else
      UpdateEjeYEdits();
    AplicarPotencia(*EdEjeYPotencia, *LbEjeYPotencia, *y);
    y->etiqueta->SetText(Utf8DesdeQ(EdEjeYEtiqueta->text()));
    marco.Pen.Width = SEEjeYPenWidth->value();
    y->SetVisible(cbEjeYVisible->isChecked());
    const QSignalBlocker bloqueo(SEEjeyDecimales);
    SEEjeyDecimales->setValue(std::clamp(y->LaEscala->GetDecimales(), SEEjeyDecimales->minimum(),
                                         SEEjeyDecimales->maximum()));
  }

  AplicarMemoDeCortes(*MemoEjeXPuntosdeCorte, x);
  if (TEjeY* y = EjeYActual()) AplicarMemoDeCortes(*MemoEjeYPuntosdeCorte, *y);

  // The graph title: an empty title is released so that it takes the edit's text.
  TTituloGrafico& titulo = *G->Titulo;
  if (titulo.FText.empty()) titulo.setEditado(false);
  titulo.SetText(Utf8DesdeQ(edTitulo->text()));
  titulo.SetVisible(cbTituloVisible->isChecked());
  Redibujar();
}

}  // namespace corvana

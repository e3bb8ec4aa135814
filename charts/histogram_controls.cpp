// The histogram's controls in the graph tools window: binding them and applying them.
#include <algorithm>
#include <memory>

#include "charts/graph.h"
#include "charts/histogram.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/ui_services.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string TextoGeneralDeControles(double x) {
  return RtlFormat::EscribirGeneral(x, currentdecimalseparator);
}

// Removes the control's handler, stores it, shows the value, then hooks the handler.
template <class Control, class Mostrar, class Enganchar>
void Enlazar(Control*& campo, Control* control, Mostrar mostrar, Enganchar enganchar) {
  // The pointer is stored even when it is null, which is how a binding is undone: the null test in
  // actualizarcampos then skips that field.
  campo = control;
  if (!control) return;
  // An empty handler goes in before the value is shown, so a change made by mostrar cannot reach a
  // handler left from an earlier binding. The callers hook the real handler once this returns.
  enganchar(*control, TManejadorDeControl{});
  mostrar(*control);
}

}  // namespace

// The handler holds only a weak reference to the flag vivo_, so it does not prolong its life. The
// destructor sets the flag to false first; a later event finds it false or already released and
// never touches `this`.
TManejadorDeControl THistograma::Manejador(void (THistograma::*accion)()) {
  return [this, vivo = std::weak_ptr<bool>(vivo_), accion] {
    if (const auto v = vivo.lock(); v && *v) (this->*accion)();
  };
}

void THistograma::SetLimiteInferior(double x) {
  FLimiteInferior = x;
  if (FEdMinimo) FEdMinimo->SetText(TextoGeneralDeControles(x));
}

void THistograma::SetLimiteSuperior(double x) {
  FLimiteSuperior = x;
  if (FEdMaximo) FEdMaximo->SetText(TextoGeneralDeControles(x));
}

void THistograma::SetSeNclass(TControlNumerico* control) {
  // nclass counts table rows, two more than the classes, so the box shows 5 for a computed table
  // of 7 rows. Bind it after execute has run.
  Enlazar(
      FSeNclass, control, [this](TControlNumerico& c) { c.SetValue(nclass - 2); },
      [](TControlNumerico& c, TManejadorDeControl m) { c.AlCambiar(std::move(m)); });
  if (control) control->AlCambiar(Manejador(&THistograma::actualizarcampos));
}

void THistograma::SetEdMinimo(TControlDeEdicion* control) {
  // The box shows the limit in effect, not the stored field: with no stored limits and data that
  // are all 5 it reads 4.5.
  Enlazar(
      FEdMinimo, control,
      [this](TControlDeEdicion& c) { c.SetText(TextoGeneralDeControles(GetLimiteInferior())); },
      [](TControlDeEdicion& c, TManejadorDeControl m) { c.AlPulsarEnter(std::move(m)); });
  if (control) control->AlPulsarEnter(Manejador(&THistograma::actualizarcampos));
}

void THistograma::SetEdMaximo(TControlDeEdicion* control) {
  Enlazar(
      FEdMaximo, control,
      [this](TControlDeEdicion& c) { c.SetText(TextoGeneralDeControles(GetLimiteSuperior())); },
      [](TControlDeEdicion& c, TManejadorDeControl m) { c.AlPulsarEnter(std::move(m)); });
  if (control) control->AlPulsarEnter(Manejador(&THistograma::actualizarcampos));
}

namespace {

void EnlazarMarca(TControlDeMarca*& campo, TControlDeMarca* control, bool valor,
                  TManejadorDeControl manejador) {
  Enlazar(
      campo, control, [valor](TControlDeMarca& c) { c.SetChecked(valor); },
      [](TControlDeMarca& c, TManejadorDeControl m) { c.AlPulsar(std::move(m)); });
  if (control) control->AlPulsar(std::move(manejador));
}

}  // namespace

void THistograma::SetcbPoligono(TControlDeMarca* control) {
  EnlazarMarca(FcbPoligono, control, poligono, Manejador(&THistograma::actualizarcampos));
}

void THistograma::SetcbCuerpovisible(TControlDeMarca* control) {
  EnlazarMarca(FcbCuerpovisible, control, cuerpovisible, Manejador(&THistograma::actualizarcampos));
}

void THistograma::SetcbSeparadores(TControlDeMarca* control) {
  EnlazarMarca(FcbSeparadores, control, Fseparadores, Manejador(&THistograma::actualizarcampos));
}

void THistograma::SetCbMarcasDeClase(TControlDeMarca* control) {
  EnlazarMarca(FCbMarcasdeClase, control, MarcasDeClase, Manejador(&THistograma::actualizarcampos));
}

void THistograma::SetComboBoxTipo(TControlDeLista* control) {
  // The list index is used directly as HistogramaTipo, so the items must stand in the order of
  // THistogramaTipo.
  Enlazar(
      FComboBoxTipo, control, [this](TControlDeLista& c) { c.SetItemIndex(HistogramaTipo); },
      [](TControlDeLista& c, TManejadorDeControl m) { c.AlCambiar(std::move(m)); });
  if (control) control->AlCambiar(Manejador(&THistograma::actualizarcampos));
}

void THistograma::Setcomboajustes(TControlDeLista* control) {
  Enlazar(
      Fcomboajustes, control,
      [this](TControlDeLista& c) {
        // The order must follow TAjusteDeHistograma, because actualizarcampos stores the chosen
        // index as FAjuste: index 2 is ajChiCuadrado. The items go in before the index that
        // selects among them.
        c.SetItems({std::string(TextoDe(Texto::RegDlgNinguno)),
                    std::string(TextoDe(Texto::MlgDistribucionNormal)),
                    std::string(TextoDe(Texto::DistChiCuadrado)),
                    std::string(TextoDe(Texto::FrecExponencial)),
                    std::string(TextoDe(Texto::FrecWeibull)),
                    std::string(TextoDe(Texto::FrecGumbel)), std::string(TextoDe(Texto::FrecBeta)),
                    std::string(TextoDe(Texto::FrecGama))});
        c.SetItemIndex(FAjuste);
      },
      [](TControlDeLista& c, TManejadorDeControl m) { c.AlCambiar(std::move(m)); });
  if (control) control->AlCambiar(Manejador(&THistograma::CambiarAjuste));
}

void THistograma::CambiarAjuste() {
  // Cleared before the update, since the redraw reaches CalcularAjuste, which would otherwise keep
  // the parameters already held instead of estimating those of the new fit.
  estimacionmaximoverosimil = false;
  actualizarcampos();
}

void THistograma::LeerLimite(TControlDeEdicion& caja, bool inferior) {
  const std::string texto = convertirnumeromalescrito(caja.Text());
  caja.SetText(texto);
  const double extremo = inferior ? Y.minimo() : Y.maximo();
  // Text that is not a number, such as an emptied box, stores the data's extreme as the limit;
  // SetLimiteInferior or SetLimiteSuperior also writes it back to the box.
  if (!EsUnNumero(texto)) {
    inferior ? SetLimiteInferior(extremo) : SetLimiteSuperior(extremo);
    return;
  }
  const double v = StrToFloat(texto);
  // A limit may widen the range of the data but not cut into it: for data from 3 to 9 a minimum of
  // 2 is accepted and 4 is refused. The tolerance lets through an extreme that was slightly
  // rounded when written as text.
  const bool dentro =
      inferior ? !(extremo + ErrorDeRepresentacion < v) : extremo - ErrorDeRepresentacion <= v;
  if (dentro) {
    inferior ? SetLimiteInferior(v) : SetLimiteSuperior(v);
    return;
  }
  Ui().Error(std::string(
      TextoDe(inferior ? Texto::HistMinimoMayorQueLosDatos : Texto::HistMaximoMenorQueLosDatos)));
  caja.SetText(TextoGeneralDeControles(extremo));
  caja.SeleccionarTodo();
}

void THistograma::actualizarcampos() {
  // The box gives a number of classes, which is what execute expects; execute then leaves nclass
  // two higher, so 5 becomes 7.
  if (FSeNclass) nclass = FSeNclass->Value();
  if (FcbPoligono) poligono = FcbPoligono->Checked();
  if (FcbCuerpovisible) cuerpovisible = FcbCuerpovisible->Checked();
  if (FEdMinimo) LeerLimite(*FEdMinimo, true);
  if (FEdMaximo) LeerLimite(*FEdMaximo, false);
  // A negative index, as from a list with nothing selected, becomes 0, which is ajNinguno here and
  // htAbsoluta for the frequency kind below.
  if (Fcomboajustes) FAjuste = std::max(Fcomboajustes->ItemIndex(), 0);
  if (FComboBoxTipo) HistogramaTipo = std::max(FComboBoxTipo->ItemIndex(), 0);
  if (FcbSeparadores) Fseparadores = FcbSeparadores->Checked();
  if (FCbMarcasdeClase) MarcasDeClase = FCbMarcasdeClase->Checked();
  // Runs after all the controls are read, because the class table, the bars and the axis limits
  // are built from those fields.
  execute();
  Fowner->FNeedRepaint = true;
  Fowner->Show();
}

}  // namespace corvana

/*
 * Keeps the limits and the complement flag of an event in step with the controls bound to them.
 * Binding a control detaches its handlers, shows the current value and then hooks it to the check.
 * The check reads the boxes back, stores limits that fit the model's domain, reports errors and,
 * when there are none, repaints the graph of the model's series.
 */
#include "charts/density_event.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "charts/density_model.h"
#include "charts/graph.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/ui_services.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string TextoGeneral(double x) {
  return RtlFormat::EscribirGeneral(x, currentdecimalseparator);
}

void Mostrar(TControlDeEdicion* edit, double x) {
  if (!edit) return;
  try {
    edit->SetText(TextoGeneral(x));
  } catch (const std::exception&) {
    // The box keeps its text.
  }
}

// The number in a limit box, typed with either decimal separator.
bool LeerNumero(const TControlDeEdicion& edit, double& x) {
  const std::string texto = convertirnumeromalescrito(edit.Text());
  if (!EsUnNumero(texto)) return false;
  x = StrToFloat(texto);
  return true;
}

}  // namespace

// The handler holds a weak reference to the life flag, so a control that fires after the event has
// been destroyed finds it expired or false and does nothing.
TManejadorDeControl TEvento::Manejador(void (TEvento::*accion)()) {
  return [this, vivo = std::weak_ptr<bool>(vivo_), accion] {
    if (const auto v = vivo.lock(); v && *v) (this->*accion)();
  };
}

double TEvento::getLIValue() const { return LiEspecificado ? FLI : densidad->Dominio.LI; }

double TEvento::getLSValue() const { return LsEspecificado ? FLS : densidad->Dominio.LS; }

void TEvento::setLIvalue(double x) {
  FLI = x;
  Mostrar(FeditLi, x);
}

void TEvento::setLSvalue(double x) {
  FLS = x;
  Mostrar(FeditLs, x);
}

// The old handlers go before the text is written, so that filling the box cannot start a check on
// a half-bound event. A null edit just unbinds the field.
void TEvento::EnlazarCaja(TControlDeEdicion*& campo, TControlDeEdicion* edit, double valor) {
  campo = edit;
  if (!edit) return;
  edit->AlPulsarEnter({});
  edit->AlSalir({});
  Mostrar(edit, valor);
  edit->AlPulsarEnter(Manejador(&TEvento::verificarConsistencia));
  edit->AlSalir(Manejador(&TEvento::verificarConsistencia));
}

void TEvento::SetEditLI(TControlDeEdicion* edit) { EnlazarCaja(FeditLi, edit, FLI); }

void TEvento::SetEditLS(TControlDeEdicion* edit) { EnlazarCaja(FeditLs, edit, FLS); }

void TEvento::SetEditLIVisible(bool b) {
  if (FeditLi) FeditLi->SetVisible(b);
  LiEspecificado = b;
}

void TEvento::SetEditLSVisible(bool b) {
  if (FeditLs) FeditLs->SetVisible(b);
  LsEspecificado = b;
}

// The handler is detached while the mark is set, so showing the stored flag is not taken for a
// click.
void TEvento::SetcbEventoComplementario(TControlDeMarca* check) {
  FcbEventoComplementario = check;
  if (!check) return;
  check->AlPulsar({});
  check->SetChecked(Feventocomplementario);
  check->SetCaption(std::string(TextoDe(Texto::DensComplementario)));
  check->AlPulsar(Manejador(&TEvento::AlPulsarComplementario));
}

void TEvento::AlPulsarComplementario() {
  if (FcbEventoComplementario) Feventocomplementario = FcbEventoComplementario->Checked();
  verificarConsistencia();
}

void TEvento::verificarConsistencia() {
  CursorOcupadoGuard reloj;
  const TDominioDensidad& D = densidad->Dominio;
  errordeasignacion = false;
  bool debajo = false, encima = false;
  TControlDeEdicion* noEsNumero[2] = {nullptr, nullptr};
  double x = 0;
  if (LiEspecificado) {
    if (FeditLi && LeerNumero(*FeditLi, x)) {
      // The stored limit is clamped, but the error is judged on the typed number. With an open end
      // at 0, typing 0 stores and shows 0.001 and still reports the error, while 0.0005 is raised
      // to 0.001 without one.
      setLIvalue(std::max(D.LIinclusive ? D.LI : D.LI + 0.001, x));
      debajo = D.LIinclusive ? x < D.LI : x <= D.LI;
    } else if (FeditLi) {
      noEsNumero[0] = FeditLi;
    }
    // A limit left out rests at the domain's end, just inside it when that end is open.
    if (!LsEspecificado) FLS = D.LSInclusive ? D.LS : D.LS - 0.0001;
  }
  if (LsEspecificado) {
    if (FeditLs && LeerNumero(*FeditLs, x)) {
      setLSvalue(std::min(D.LSInclusive ? D.LS : D.LS - 0.001, x));
      encima = D.LSInclusive ? x > D.LS : x >= D.LS;
    } else if (FeditLs) {
      noEsNumero[1] = FeditLs;
    }
    if (!LiEspecificado) FLI = D.LIinclusive ? D.LI : D.LI + 0.0001;
  }
  errordeasignacion = debajo || encima || noEsNumero[0] || noEsNumero[1];
  if (debajo)
    Ui().Error(Formatear(
        D.LIinclusive ? Texto::DensLimiteInferiorMayorOIgual : Texto::DensLimiteInferiorMayor,
        TextoGeneral(D.LI)));
  if (encima)
    Ui().Error(Formatear(
        D.LSInclusive ? Texto::DensLimiteSuperiorMenorOIgual : Texto::DensLimiteSuperiorMenor,
        TextoGeneral(D.LS)));
  for (TControlDeEdicion* caja : noEsNumero) {
    if (!caja) continue;
    Ui().Error(Formatear(Texto::DensEspecificacionDelEvento,
                         Formatear(Texto::TamNoEsNumero, caja->Text())));
    caja->SeleccionarTodo();
  }
  // After an error the limits are neither swapped nor drawn, though a clamped one is already
  // stored.
  if (errordeasignacion) return;
  // Typing 5 and 2 gives the interval 2 to 5. The check needs both limits, since one left out
  // holds a filler value.
  if (LiEspecificado && LsEspecificado && FLS < FLI) {
    const double li = FLI;
    setLIvalue(FLS);
    setLSvalue(li);
    Ui().Advertencia(std::string(TextoDe(Texto::DensLimitesIntercambiados)));
  }
  // A model used without a series has no graph to repaint.
  if (densidad->Serie && densidad->Serie->Fowner) {
    TGrafico& grafico = *densidad->Serie->Fowner;
    grafico.FNeedRepaint = true;
    grafico.Show();
  }
}

// Both events then point to the same boxes, whose handlers still call the event that bound them.
void TEvento::copiaren(TEvento& otro) const {
  otro.FLI = FLI;
  otro.FLS = FLS;
  otro.LiEspecificado = LiEspecificado;
  otro.LsEspecificado = LsEspecificado;
  otro.FeditLi = FeditLi;
  otro.FeditLs = FeditLs;
  otro.errordeasignacion = errordeasignacion;
  otro.Feventocomplementario = Feventocomplementario;
}

}  // namespace corvana

/*
 * Simulates confidence intervals to show how often they catch the true parameter. A run empties
 * the series, reseeds, computes the quantiles once and makes one item per sample, counting the
 * hits in `aciertos`; then it fixes the X axis and writes the coverage. The setters only store
 * their value, while a control's change goes through Manejador to AlCambiarSpin, which stores it,
 * starts a run and repaints. A run needs a model in place.
 */
#include "charts/interval_series.h"

#include <cctype>
#include <exception>
#include <utility>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "core/missing_value.h"
#include "core/numeric/chi_square_distribution.h"
#include "core/numeric/student_t_distribution.h"
#include "core/platform/platform_random.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// A product with a missing factor is no length: the bar is not drawn.
double Largo(double a, double b) {
  if (!EsValido(a) || !EsValido(b)) return 0;
  return a * b;
}

// A limit of a variance's interval; 0 when a term is missing.
double Cociente(double a, double b) {
  if (!EsValido(a) || !EsValido(b) || b == 0) return 0;
  return a / b;
}

// The cast keeps isdigit defined for bytes above 127, such as those of accented letters, which a
// signed char holds as negative numbers.
bool EsParteDelNumero(char c, char separador) {
  return std::isdigit(static_cast<unsigned char>(c)) || c == separador;
}

}  // namespace

std::string ReemplazarCobertura(const std::string& subtitulo, const std::string& cobertura,
                                char separadorDecimal) {
  // With '.' as separator and a coverage of 93.00, "Coverage 95.00 %" becomes "Coverage 93.00%":
  // the space before the sign goes with the old number.
  const std::size_t porcentaje = subtitulo.find('%');
  if (porcentaje == std::string::npos) return subtitulo;
  std::size_t fin = porcentaje;
  while (fin > 0 && !EsParteDelNumero(subtitulo[fin - 1], separadorDecimal)) --fin;
  std::size_t inicio = fin;
  bool conDigito = false;
  while (inicio > 0 && EsParteDelNumero(subtitulo[inicio - 1], separadorDecimal)) {
    --inicio;
    if (subtitulo[inicio] != separadorDecimal) conDigito = true;
  }
  // Separators alone are no number: in "aprox. %" the run is just ".", so the text stays as it is.
  if (!conDigito) return subtitulo;
  return subtitulo.substr(0, inicio) + cobertura + "%" + subtitulo.substr(porcentaje + 1);
}

TSerieIntervalos::TSerieIntervalos(TGrafico* owner) : TSerie(owner) {
  SetDensidad(std::make_unique<Tdensidad>());
}

TSerieIntervalos::~TSerieIntervalos() {
  *vivo_ = false;
  // The items go before the model they were drawn from.
  limpiar();
  densidad.reset();
}

// A null model is stored as it comes, but execute and GetDensidad dereference it.
void TSerieIntervalos::SetDensidad(std::unique_ptr<Tdensidad> d) {
  densidad = std::move(d);
  if (densidad) densidad->Serie = this;
}

// One hook serves every series; with an empty function, execute goes on from the generator's
// current state.
std::function<void()>& TSerieIntervalos::Resembrar() {
  static std::function<void()> resembrar = [] { PlatformRandom::SembrarConReloj(); };
  return resembrar;
}

// A control may outlive the series, so the handler holds only a weak reference to the flag: once
// the destructor has lowered or released it, the event does nothing.
TManejadorDeControl TSerieIntervalos::Manejador(void (TSerieIntervalos::*accion)()) {
  return [this, vivo = std::weak_ptr<bool>(vivo_), accion] {
    if (const auto v = vivo.lock(); v && *v) (this->*accion)();
  };
}

void TSerieIntervalos::SetseN(TControlNumerico* control) {
  if (FseN) FseN->AlCambiar({});
  FseN = control;
  if (!control) return;
  // Without a handler, setting the range and value below cannot start a run.
  control->AlCambiar({});
  control->SetEscribible(false);
  control->SetRango(5, 500);
  control->SetIncremento(1);
  control->SetValue(Fn);
  control->AlCambiar(Manejador(&TSerieIntervalos::CambioDeN));
}

void TSerieIntervalos::SetseIntervalos(TControlNumerico* control) {
  if (FseIntervalos) FseIntervalos->AlCambiar({});
  FseIntervalos = control;
  if (!control) return;
  control->AlCambiar({});
  control->SetEscribible(false);
  control->SetRango(10, 500);
  control->SetIncremento(1);
  control->SetValue(Fintervalos);
  control->AlCambiar(Manejador(&TSerieIntervalos::CambioDeIntervalos));
}

void TSerieIntervalos::SetseConfianza(TControlNumerico* control) {
  if (FseConfianza) FseConfianza->AlCambiar({});
  FseConfianza = control;
  if (!control) return;
  control->AlCambiar({});
  control->SetEscribible(false);
  control->SetValue(Fconfianza);
  // Staying below 100 keeps the quantile's argument under 1, where t would be infinite: 99 gives
  // 0.995.
  control->SetRango(50, 99);
  control->SetIncremento(1);
  control->AlCambiar(Manejador(&TSerieIntervalos::CambioDeConfianza));
}

void TSerieIntervalos::AlCambiarSpin(TControlNumerico* control, int& campo,
                                     void (TSerieIntervalos::*propio)()) {
  if (!control) return;
  // Unhooked, the control cannot start a second run inside this one; `propio` must be this
  // control's own method, since it is hooked again at the end.
  control->AlCambiar({});
  campo = control->Value();
  actualizar();
  control->AlCambiar(Manejador(propio));
}

void TSerieIntervalos::CambioDeN() { AlCambiarSpin(FseN, Fn, &TSerieIntervalos::CambioDeN); }

void TSerieIntervalos::CambioDeIntervalos() {
  AlCambiarSpin(FseIntervalos, Fintervalos, &TSerieIntervalos::CambioDeIntervalos);
}

void TSerieIntervalos::CambioDeConfianza() {
  AlCambiarSpin(FseConfianza, Fconfianza, &TSerieIntervalos::CambioDeConfianza);
}

void TSerieIntervalos::actualizar() {
  execute();
  Fowner->FNeedRepaint = true;
  try {
    Fowner->Show();
  } catch (const std::exception&) {
    // A graph that cannot be drawn now is drawn at its next repaint.
  }
}

void TSerieIntervalos::execute() {
  const double c = Fconfianza / 100.0;
  limpiar();
  if (const auto& resembrar = Resembrar()) resembrar();
  const int gl = Fn - 1;
  double t = MissingValue, chiInferior = MissingValue, chiSuperior = MissingValue;
  if (Fparametro == 0) {
    // Two-sided: 95 % leaves 0.025 in each tail, so the argument is 0.975; with n = 10, 9 degrees
    // of freedom give about 2.262.
    t = InverseTStudentDFunction(1 - (1 - c) / 2, gl);
  } else {
    chiInferior = InverseChiSquareDFunction((1 - c) / 2, gl, 0);
    chiSuperior = InverseChiSquareDFunction(1 - (1 - c) / 2, gl, 0);
  }
  const double media = densidad->LosParametros.getvalor(0);
  const double varianza = densidad->LosParametros.getvalor(1);
  aciertos = 0;
  for (int i = 1; i <= Fintervalos; ++i) {
    auto* item = TItemGrafico::Create<TIntervaloPlotItem>(this);
    item->FDatos.dim(Fn);
    for (int j = 1; j <= Fn; ++j)
      item->FDatos.Setvalue(j, densidad->cuantil(PlatformRandom::Uniforme()));
    item->setXX(i);
    item->parametro = Fparametro;
    bool incluye = false;
    if (Fparametro == 0) {
      const double xm = item->FDatos.Media();
      // A mean of 0.3 with standard error 0.2 and t 2.262 gives e of about 0.452: the interval
      // from -0.152 to 0.752 contains 0.
      const double e = Largo(item->FDatos.ErrorEstandar(), t);
      item->SetErrorUp(e);
      item->SetErrorDown(e);
      incluye = media >= xm - e && media <= xm + e;
    } else {
      const double s2 = item->FDatos.Varianza();
      // The larger quantile gives the lower limit: for 95 %, gl 9 and s2 4, 36 / 19.02 is about
      // 1.89 and 36 / 2.70 about 13.33.
      const double inferior = Cociente(gl * s2, chiSuperior);
      const double superior = Cociente(gl * s2, chiInferior);
      item->SetErrorDown(inferior);
      item->SetErrorUp(superior);
      incluye = inferior <= varianza && varianza <= superior;
    }
    if (incluye) ++aciertos;
    item->Setincluyealparametro(incluye);
  }
  // The series size survives the run, whatever Update makes of it.
  const int tamanio = FSize;
  Update();
  FSize = tamanio;
  TEje& ejeX = *GetEjex();
  ejeX.SetMin(0);
  ejeX.SetMax(Fintervalos);
  ejeX.LaEscala->SetDecimales(0);
  EscribirCobertura();
}

double TSerieIntervalos::proporciondeintervaloscorrectos() const {
  return Fintervalos > 0 ? static_cast<double>(aciertos) / Fintervalos : 0;
}

void TSerieIntervalos::EscribirCobertura() {
  TTitulo& subtitulo = *Fowner->SubTitulo;
  // 187 hits in 200 intervals are written as 93.50, with the current decimal separator.
  const std::string cobertura = RtlFormat::EscribirFijo(
      100 * proporciondeintervaloscorrectos(), 2, currentdecimalseparator);
  if (!subtitulo.FEditado) {
    subtitulo.SetText(Formatear(Texto::IcDidacticosCobertura, cobertura, "%"));
    return;
  }
  subtitulo.FText = ReemplazarCobertura(subtitulo.FText, cobertura, currentdecimalseparator);
  if (subtitulo.editbox) subtitulo.editbox->SetText(subtitulo.FText);
}

}  // namespace corvana

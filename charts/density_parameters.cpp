/*
 * Holds the value of each model parameter within its limits and ties it to a text box, a label and
 * a track bar. Text typed in the box goes through verificarConsistencia, which reports errors or
 * stores the value and refreshes the series. A move of the bar is turned into text first and then
 * takes the same path. The number of decimals typed is shared state: it sets the display, the step
 * of the bar and the distance kept from an open limit.
 */
#include "charts/density_parameters.h"

#include <algorithm>
#include <cmath>
#include <exception>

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

std::string TextoGeneralDeParametros(double x) {
  return RtlFormat::EscribirGeneral(x, currentdecimalseparator);
}

// Text made up of blanks alone gives an empty string.
std::string Recortado(const std::string& texto) {
  const auto primero = texto.find_first_not_of(" \t");
  if (primero == std::string::npos) return {};
  return texto.substr(primero, texto.find_last_not_of(" \t") - primero + 1);
}

// The digits typed after the decimal separator; 0 without one.
int DecimalesDe(const std::string& texto) {
  // Whatever follows the separator is counted, trailing blanks included, so the text should be
  // trimmed first. "2.50" gives 2 with a point as separator.
  const auto separador = texto.find(currentdecimalseparator);
  return separador == std::string::npos ? 0 : static_cast<int>(texto.size() - separador - 1);
}

// The exponent is negated: 2 decimals give 0.01, the smallest step that can be typed with them.
double Potencia10(int decimales) { return std::pow(10.0, -decimales); }

}  // namespace

Tparametro::Tparametro(Tdensidad* densidad) : densidad(densidad) {}

// The handlers are removed before the box is emptied, so that clearing the text cannot start a
// check on a parameter being destroyed. The bound box and label must still exist at this point.
Tparametro::~Tparametro() {
  if (FEdit) {
    FEdit->AlPulsarEnter({});
    FEdit->AlSalir({});
    FEdit->AlPulsar({});
    FEdit->SetText("");
    FEdit->SetVisible(false);
  }
  if (Etiqueta) {
    Etiqueta->SetCaption("");
    Etiqueta->SetVisible(false);
  }
  *vivo_ = false;
}

// The weak reference to the life flag turns a late call from a control into nothing once the
// parameter is gone.
TManejadorDeControl Tparametro::Manejador(void (Tparametro::*accion)()) {
  return [this, vivo = std::weak_ptr<bool>(vivo_), accion] {
    if (const auto v = vivo.lock(); v && *v) (this->*accion)();
  };
}

double Tparametro::getvalor() const { return FTipo == ptEntero ? std::round(fValor) : fValor; }

// Whole numbers are rounded and then clamped to the limits themselves; real ones stop one step
// inside an open limit. With an open limit at 0 and one decimal, -3 becomes 0.1.
double Tparametro::EnRango(double x) const {
  if (FTipo == ptEntero) {
    double v = std::trunc(std::round(x));
    v = std::trunc(std::max(v, FLI));
    return std::trunc(std::min(v, FLS));
  }
  return std::min(std::max(x, FLI + LiTolerancia()), FLS + LsTolerancia());
}

void Tparametro::MostrarValor(int minimo) {
  if (!FEdit) return;
  try {
    FEdit->SetText(RtlFormat::EscribirFijo(
        fValor, FTipo == ptEntero ? 0 : std::max(decimales, minimo), currentdecimalseparator));
  } catch (const std::exception&) {
    // A box that cannot show the value keeps its text.
  }
}

// The decimals are taken from the box before anything else, because both the clamp and the display
// depend on them. Text that is no number leaves them unchanged. A real value is then shown with at
// least one decimal.
void Tparametro::setvalor(double x) {
  if (FEdit) {
    const std::string texto = FEdit->Text();
    if (EsUnNumero(texto)) decimales = DecimalesDe(texto);
  }
  fValor = forzarparametoasurango ? EnRango(x) : x;
  MostrarValor(1);
}

void Tparametro::SetLI(double x) {
  FLI = x;
  // A value left outside by the new limit moves to it, or one step inside when it is open: with a
  // limit of 0 and one decimal, to 0.1.
  if (LIinclusive ? fValor < x : fValor <= x) fValor = LIinclusive ? x : x + Potencia10(decimales);
}

void Tparametro::SetLS(double x) {
  FLS = x;
  if (LSInclusive ? fValor > x : fValor >= x) fValor = LSInclusive ? x : x - Potencia10(decimales);
}

void Tparametro::settipo(TparametroTipo t) {
  FTipo = t;
  decimales = t == ptEntero ? 0 : 1;
}

bool Tparametro::ValorEnRango(double x) const {
  return (LIinclusive ? x >= FLI : x > FLI) && (LSInclusive ? x <= FLS : x < FLS);
}

// The distance to keep from an open limit, added to it by the callers; its counterpart for the
// upper limit is negative for that reason.
double Tparametro::LiTolerancia() const { return LIinclusive ? 0 : Potencia10(decimales); }

double Tparametro::LsTolerancia() const { return LSInclusive ? 0 : -Potencia10(decimales); }

// Without a box there is nothing to read, and the answer is that of the last error flag. Bad text
// leaves the stored value untouched and stays selected in the box for correction.
bool Tparametro::verificarConsistencia() {
  if (!FEdit) return !errordeasignacion;
  CursorOcupadoGuard reloj;
  errordeasignacion = false;
  std::string texto = convertirnumeromalescrito(FEdit->Text());
  FEdit->SetText(texto);
  bool debajo = false, encima = false, noEsNumero = false, noEsEntero = false;
  double x = 0;
  if (EsUnNumero(texto)) {
    x = StrToFloat(texto);
    decimales = DecimalesDe(texto);
    debajo = LIinclusive ? x < FLI : x <= FLI;
    encima = LSInclusive ? x > FLS : x >= FLS;
    noEsEntero = FTipo == ptEntero && x != std::trunc(x);
  } else {
    noEsNumero = true;
  }
  if (debajo)
    Ui().Error(Formatear(LIinclusive ? Texto::DensParametroMayorOIgual : Texto::DensParametroMayor,
                         nombre, TextoGeneralDeParametros(FLI)));
  if (encima)
    Ui().Error(Formatear(LSInclusive ? Texto::DensParametroMenorOIgual : Texto::DensParametroMenor,
                         nombre, TextoGeneralDeParametros(FLS)));
  if (noEsNumero) Ui().Error(Formatear(Texto::TamNoEsNumero, texto));
  if (noEsEntero) Ui().Error(Formatear(Texto::DensDebeSerEntero, nombre));
  if (debajo || encima || noEsNumero || noEsEntero) {
    errordeasignacion = true;
    FEdit->SeleccionarTodo();
    return false;
  }
  texto = convertirnumeromalescrito(FEdit->Text());
  decimales = DecimalesDe(texto);
  const double anterior = fValor;
  setvalor(EnRango(StrToFloat(texto)));
  if (densidad && densidad->Serie) {
    try {
      TSerie& serie = *densidad->Serie;
      // The label contains the parameter values, so it is renewed after the value is stored and
      // before the graph is drawn.
      serie.SetEtiqueta(densidad->GetNombre());
      serie.Fowner->FNeedRepaint = true;
      // Leaving the box without a change marks the graph for repainting but does not draw it at
      // once.
      if (fValor != anterior) serie.Fowner->Show();
    } catch (const std::exception&) {
      // A graph that cannot be drawn now is drawn at its next repaint.
    }
  }
  return true;
}

// Both parameters then refer to the same controls. The target keeps its own model and error flag,
// and no handler is hooked again.
void Tparametro::copiaren(Tparametro& otro) const {
  otro.nombre = nombre;
  otro.FTipo = FTipo;
  otro.FLI = FLI;
  otro.FLS = FLS;
  otro.LIinclusive = LIinclusive;
  otro.LSInclusive = LSInclusive;
  otro.FEdit = FEdit;
  otro.Etiqueta = Etiqueta;
  otro.TrackBar = TrackBar;
  otro.fValor = fValor;
  otro.UnValorReal = UnValorReal;
  otro.decimales = decimales;
  otro.FestimadorMV = FestimadorMV;
}

void Tparametro::EngancharCampo() {
  if (!FEdit) return;
  FEdit->AlPulsarEnter(Manejador(&Tparametro::VerificarYRecentrar));
  FEdit->AlSalir(Manejador(&Tparametro::VerificarYRecentrar));
  FEdit->AlPulsar(Manejador(&Tparametro::AlPulsarCampo));
}

// The check goes first, since recentring relies on its error flag and on the value it stored.
void Tparametro::VerificarYRecentrar() {
  verificarConsistencia();
  RecentrarTrackBar();
}

// Position 11 is the one that AlMoverTrackBar reads as no change. The handler is detached
// meanwhile, so that recentring is not taken for a move by the user.
void Tparametro::RecentrarTrackBar() {
  if (TrackBar) {
    TrackBar->AlCambiar({});
    TrackBar->SetPosition(11);
    TrackBar->AlCambiar(Manejador(&Tparametro::AlMoverTrackBar));
  }
  if (!errordeasignacion) UnValorReal = fValor;
}

// The bars of the whole list are hidden before this one is shown; in the other order its own bar
// would disappear too.
void Tparametro::AlPulsarCampo() {
  if (densidad) {
    const TListaParametros& lista = densidad->LosParametros;
    for (int i = 0; i < lista.Count(); ++i)
      if (TControlDeDesplazamiento* barra = lista.GetTrackBar(i)) barra->SetVisible(false);
  }
  if (!TrackBar) return;
  TrackBar->SetVisible(true);
  if (densidad) {
    const TListaParametros& lista = densidad->LosParametros;
    for (int i = 0; i < lista.Count(); ++i)
      if (&lista.getparametro(i) == this) TrackBar->SetTag(i);
  }
  RecentrarTrackBar();
  if (FEdit) {
    const std::string texto = convertirnumeromalescrito(FEdit->Text());
    // The bar starts from the text in the box, which may not have been checked yet.
    if (EsUnNumero(texto)) UnValorReal = StrToFloat(texto);
  }
}

void Tparametro::AlMoverTrackBar() {
  if (!TrackBar || !FEdit) return;
  const std::string texto = Recortado(FEdit->Text());
  FEdit->SetText(texto);
  decimales = DecimalesDe(texto);
  // Positions below 11 add and those above subtract. With a base of 2.5 and one decimal, position
  // 9 gives 2.7 and position 14 gives 2.2. The base stays fixed during the drag, so successive
  // moves do not add up.
  const double paso = (11 - TrackBar->Position()) * Potencia10(decimales);
  const double x = UnValorReal + paso;
  if (FTipo == ptEntero) {
    const double v = std::min(std::max(std::trunc(x), FLI), FLS);
    FEdit->SetText(RtlFormat::EscribirFijo(v, 0, currentdecimalseparator));
  } else {
    const double v = std::min(std::max(x, FLI + LiTolerancia()), FLS + LsTolerancia());
    FEdit->SetText(RtlFormat::EscribirFijo(v, decimales, currentdecimalseparator));
  }
  // The check is called without recentring, which would pull the bar back to its middle during the
  // drag.
  verificarConsistencia();
}

// The type is set first because it decides the decimals, and the value after the limits and their
// flags, so that setvalor works with the final range.
void TListaParametros::agregarparametro(const std::string& nombre, TparametroTipo tipo,
                                        double valor, double li, bool liInclusive, double ls,
                                        bool lsInclusive, TControlDeEdicion* edit,
                                        TControlDeEtiqueta* etiqueta) {
  auto p = std::make_unique<Tparametro>(densidad);
  p->nombre = nombre;
  p->settipo(tipo);
  p->SetLI(li);
  p->SetLS(ls);
  p->LIinclusive = liInclusive;
  p->LSInclusive = lsInclusive;
  p->SetEdit(edit);
  p->setvalor(valor);
  p->Etiqueta = etiqueta;
  if (edit) {
    p->EngancharCampo();
    p->TrackBar = nullptr;
  }
  parametros_.push_back(std::move(p));
}

// The handlers of the new box are cleared before its text is written and hooked once it shows the
// value, so that binding does not start a check.
void TListaParametros::SetCampodeEdicion(int i, TControlDeEdicion* edit) {
  Tparametro& p = getparametro(i);
  if (edit) {
    edit->AlPulsarEnter({});
    edit->AlSalir({});
    edit->AlPulsar({});
  }
  p.SetEdit(edit);
  if (!edit) return;
  try {
    edit->SetText(RtlFormat::EscribirFijo(p.fValor, p.FTipo == ptEntero ? 0 : p.decimales,
                                          currentdecimalseparator));
  } catch (const std::exception&) {
    // The box keeps its text; the events are hooked all the same.
  }
  edit->SetVisible(true);
  p.EngancharCampo();
}

void TListaParametros::SetEtiqueta(int i, TControlDeEtiqueta* etiqueta) {
  Tparametro& p = getparametro(i);
  p.Etiqueta = etiqueta;
  if (!etiqueta) return;
  etiqueta->SetCaption(p.nombre);
  etiqueta->SetVisible(true);
}

// The change handler is absent while the range and position are set, because either could
// otherwise count as a move and alter the value.
void TListaParametros::SetTrackBar(int i, TControlDeDesplazamiento* barra) {
  Tparametro& p = getparametro(i);
  p.TrackBar = barra;
  if (!barra) return;
  barra->AlCambiar({});
  barra->AlPulsarEnter({});
  barra->SetRango(0, 20);
  barra->SetPosition(10);
  barra->AlCambiar(p.Manejador(&Tparametro::AlMoverTrackBar));
  barra->AlPulsarEnter(p.Manejador(&Tparametro::VerificarYRecentrar));
}

// Reads the flags left by the last checks; it does not look at the boxes again.
bool TListaParametros::ParametrosOk() const {
  return std::none_of(parametros_.begin(), parametros_.end(),
                      [](const auto& p) { return p->errordeasignacion; });
}

// Lists of different length share just their leading parameters; the rest of the longer one is
// left alone.
void TListaParametros::copiaren(TListaParametros& otra) const {
  const int n = std::min(Count(), otra.Count());
  for (int i = 0; i < n; ++i) getparametro(i).copiaren(otra.getparametro(i));
}

}  // namespace corvana

/*
 * Gathers the choices for frequency tables and starts their computation from an analysis
 * operator's callback. Proponer loads the type, size and range of one variable, Mostrar runs the
 * dialog modally, and Opciones turns the controls into plain options. RbNClasesClick is the centre
 * of the class settings: from the variable's type and the automatic or custom choice it fills,
 * enables and shows the controls, while edits to the limits or the class count only refresh the
 * interval. Three of the check boxes are also stored as preferences.
 */
#include "stats/descriptive/ui/frequency_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/preferences.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "core/ui_services.h"
#include "stats/descriptive/frequency_table.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The constructor reads the preferences under these keys and the click handlers write them back,
// so a changed key would lose the stored choice.
constexpr const char* kCerradosPorDerecha = "prf_FFrequen_IntervalosCerradosPorDerecha";
constexpr const char* kFAA = "prf_FFrequen_FAA";
constexpr const char* kFRA = "prf_FFrequen_FRA";

QString General(double x) {
  return QDesdeUtf8(RtlFormat::EscribirGeneral(x, currentdecimalseparator));
}

std::string Reparado(const QLineEdit* edit) {
  return convertirnumeromalescrito(Utf8DesdeQ(edit->text()));
}

// The number in the edit, either decimal separator accepted; none when it holds no number.
std::optional<double> Numero(const QLineEdit* edit) {
  const std::string t = Reparado(edit);
  // The test comes before the conversion, so empty or half-typed text gives no value instead of
  // reaching StrToFloat.
  if (!EsUnNumero(t)) return std::nullopt;
  return StrToFloat(t);
}

QString NombreDeTipo(TTipoDato tipo) {
  switch (tipo) {
    case tdEntero:
      return QTexto(Texto::FrecEntera);
    case tdReal:
      return QTexto(Texto::Real);
    case tdCategoria:
      return QTexto(Texto::Categorica);
    case tdfecha:
      return QTexto(Texto::Fecha);
    default:
      return {};
  }
}

}  // namespace

TFrequencyDialog::TFrequencyDialog(QWidget* parent)
    : QDialog(parent), PageControl1(new QTabWidget(this)) {
  setObjectName(QStringLiteral("FrequencyDialog"));
  setWindowTitle(QTexto(Texto::FrecCaptionDialogo));
  setModal(true);
  // The preferences must be read before the pages are built, because PaginaOpciones uses them as
  // the first state of its check boxes.
  prf_FFrequen_IntervalosCerradosPorDerecha = PreferenciaMarcada(kCerradosPorDerecha, true);
  prf_FFrequen_FAA = PreferenciaMarcada(kFAA, false);
  prf_FFrequen_FRA = PreferenciaMarcada(kFRA, false);

  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  TabOpciones = PaginaOpciones();
  TabAjustes = PaginaAjustes();
  PageControl1->addTab(TabOpciones, QTexto(Texto::FrecPaginaOpciones));
  PageControl1->addTab(TabAjustes, QTexto(Texto::FrecPaginaAjustes));
  PageControl1->setCurrentWidget(TabOpciones);
  // Connected only after the tabs are in place: adding the first tab emits currentChanged, and the
  // handler uses Metodo, which is created further down.
  connect(PageControl1, &QTabWidget::currentChanged, this,
          [this](int pagina) { PageControl1Change(pagina); });

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &TFrequencyDialog::OKBtnClick);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(PageControl1);
  principal->addWidget(botones);

  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "tablafrec";
  m.GraphicMethod = false;
  m.OpcionesSelector =
      TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::YAceptaFechas, TOpSel::Foptativas};
  m.MethodTitle = TextoDe(Texto::FrecTitulo);
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
  m.SetFLabel(std::string(TextoDe(Texto::MedResFrecuenciaSoloUna)));
  m.MethodNickName = "TablaFrec";
}

TFrequencyDialog::~TFrequencyDialog() {
  // The global is cleared only if it refers to this instance.
  if (FrequencyDialog == this) FrequencyDialog = nullptr;
  Metodo.reset();
}

QWidget* TFrequencyDialog::PaginaOpciones() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabOpciones"));
  const auto casilla = [pagina](const char* nombre, IdTexto rotulo, bool marcada,
                                std::optional<IdTexto> ayuda = std::nullopt) {
    auto* c = new QCheckBox(QTexto(rotulo), pagina);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setChecked(marcada);
    if (ayuda) c->setToolTip(QTexto(*ayuda));
    return c;
  };
  const auto edicion = [pagina](const char* nombre) {
    auto* e = new QLineEdit(pagina);
    e->setObjectName(QString::fromLatin1(nombre));
    return e;
  };
  const auto rotulo = [pagina](const char* nombre, IdTexto texto, QLineEdit* edit) {
    auto* l = new QLabel(QTexto(texto), pagina);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setBuddy(edit);
    return l;
  };

  LbNombreVariable = new QLabel(pagina);
  LbNombreVariable->setObjectName(QStringLiteral("LbNombreVariable"));
  LbNombreVariable->setStyleSheet(QStringLiteral("color: navy"));

  RbNClases = new GrupoDeRadio(
      QTexto(Texto::ProbCalcular),
      {QTexto(Texto::FrecAutomaticamente), QTexto(Texto::FrecPersonalizado)}, 1, pagina);
  RbNClases->setObjectName(QStringLiteral("RbNClases"));
  SpinEdit1 = new QSpinBox(pagina);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  // QSpinBox holds setValue to its range, so the class count read from it lies between 3 and 40,
  // and the divisions by it never meet a zero.
  SpinEdit1->setRange(3, 40);
  SpinEdit1->setEnabled(false);
  edMin = edicion("edMin");
  EdMax = edicion("EdMax");
  edinterval = edicion("edinterval");
  // The interval is a result of the limits and the class count, so the user can read it but not
  // type it.
  edinterval->setReadOnly(true);
  LbMin = rotulo("LbMin", Texto::FrecValorMinimo, edMin);
  LbMax = rotulo("LbMax", Texto::FrecValorMaximo, EdMax);
  LbInt = rotulo("LbInt", Texto::FrecIntervaloDeClase, edinterval);
  auto* clases = new QGroupBox(QTexto(Texto::FrecNumeroDeClases), pagina);
  auto* c = new QGridLayout(clases);
  c->addWidget(RbNClases, 0, 0, 4, 1);
  c->addWidget(SpinEdit1, 0, 1, 1, 2);
  c->addWidget(LbMin, 1, 1);
  c->addWidget(edMin, 1, 2);
  c->addWidget(LbMax, 2, 1);
  c->addWidget(EdMax, 2, 2);
  c->addWidget(LbInt, 3, 1);
  c->addWidget(edinterval, 3, 2);

  cbUsarCalculoAutomaticoEnTodosLosCasos =
      casilla("cbUsarCalculoAutomaticoEnTodosLosCasos", Texto::FrecUsarCalculoAutomatico, true);
  cbLI = casilla("cbLI", Texto::GuardarLimiteInferior, true, Texto::FrecHintLI);
  cbLS = casilla("cbLS", Texto::GuardarLimiteSuperior, true, Texto::FrecHintLS);
  cbMC = casilla("cbMC", Texto::FrecMC, true, Texto::FrecHintMC);
  cbfa = casilla("cbfa", Texto::FrecFA, true, Texto::FrecHintFA);
  cbfr = casilla("cbfr", Texto::FrecFR, true, Texto::FrecHintFR);
  cbfaa = casilla("cbfaa", Texto::FrecFAA, prf_FFrequen_FAA, Texto::FrecHintFAA);
  cbfra = casilla("cbfra", Texto::FrecFRA, prf_FFrequen_FRA, Texto::FrecHintFRA);
  cbEFA = casilla("cbEFA", Texto::FrecEFA, false, Texto::FrecHintEFA);
  cbEFR = casilla("cbEFR", Texto::FrecEFR, false, Texto::FrecHintEFR);
  cbEFAA = casilla("cbEFAA", Texto::FrecEFAA, false, Texto::FrecHintEFAA);
  cbEFRA = casilla("cbEFRA", Texto::FrecEFRA, false, Texto::FrecHintEFRA);
  // The boxes for expected frequencies start unticked and disabled, so Opciones reports them as
  // false until they are enabled and ticked.
  for (QCheckBox* e : {cbEFA, cbEFR, cbEFAA, cbEFRA}) e->setEnabled(false);
  cbEcC = casilla("cbEcC", Texto::FrecEnterosComoConteos, true);
  cbCerradosPorDerecha = casilla("cbCerradosPorDerecha", Texto::FrecCerradosPorDerecha,
                                 prf_FFrequen_IntervalosCerradosPorDerecha);

  auto* columnas = new QGridLayout;
  QCheckBox* const observadas[] = {cbLI, cbLS, cbMC, cbfa, cbfr, cbfaa, cbfra};
  QCheckBox* const esperadas[] = {cbEFA, cbEFR, cbEFAA, cbEFRA};
  int fila = 0;
  for (QCheckBox* b : observadas) columnas->addWidget(b, fila++, 0);
  // Starting at row 3 puts each expected frequency beside its observed one: cbEFA next to cbfa in
  // row 3, down to cbEFRA next to cbfra in row 6.
  fila = 3;
  for (QCheckBox* b : esperadas) columnas->addWidget(b, fila++, 1);
  auto* l = new QGridLayout(pagina);
  l->addWidget(LbNombreVariable, 0, 0, 1, 2);
  l->addWidget(clases, 1, 0);
  l->addLayout(columnas, 1, 1, 3, 1);
  l->addWidget(cbUsarCalculoAutomaticoEnTodosLosCasos, 2, 0);
  l->addWidget(cbEcC, 3, 0);
  l->addWidget(cbCerradosPorDerecha, 4, 0);

  // The signals are connected last. Setting the spin box's range above already changes its value,
  // and its handler reads edits that did not exist at that point.
  connect(RbNClases, &GrupoDeRadio::itemClicked, this, [this] { RbNClasesClick(); });
  connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
  connect(edMin, &QLineEdit::textChanged, this, [this] { edMinChange(); });
  connect(EdMax, &QLineEdit::textChanged, this, [this] { EdMaxChange(); });
  connect(cbEcC, &QCheckBox::clicked, this, [this] { cbEcCClick(); });
  // clicked answers the user only, so the setChecked(false) in RbNClasesClick does not come back
  // through this handler.
  connect(cbUsarCalculoAutomaticoEnTodosLosCasos, &QCheckBox::clicked, this,
          [this] { cbUsarCalculoAutomaticoEnTodosLosCasosClick(); });
  connect(cbCerradosPorDerecha, &QCheckBox::clicked, this, [this] { cbCerradosPorDerechaClick(); });
  connect(cbfaa, &QCheckBox::clicked, this, [this] { cbfaaClick(); });
  connect(cbfra, &QCheckBox::clicked, this, [this] { cbfraClick(); });
  return pagina;
}

// Index 0 is the automatic choice and index 1 the custom one, in the order given to the radio
// group.
bool TFrequencyDialog::Personalizado() const { return RbNClases->ItemIndex() == 1; }

void TFrequencyDialog::RbNClasesClick() {
  // All three controls start disabled, and only the branch that accepts a custom choice enables
  // them again. A refused choice therefore leaves them locked without further work.
  for (QWidget* w : {static_cast<QWidget*>(SpinEdit1), static_cast<QWidget*>(edMin),
                     static_cast<QWidget*>(EdMax)})
    w->setEnabled(false);
  // Dates are treated as categories: their classes cannot be customised and their limits are not
  // shown.
  const bool categorica = DatoTipo == tdCategoria || DatoTipo == tdfecha;
  const bool conteo = DatoTipo == tdEntero && cbEcC->isChecked();
  if (!Personalizado()) {
    if (conteo || categorica)
      SpinEdit1->setValue(static_cast<int>(std::nearbyint(yMAXIMO - yMINIMO + 1)));
    else
      SpinEdit1->setValue(NumeroAutomaticoDeClases(Yn));
    edMin->setText(General(yMINIMO));
    EdMax->setText(General(yMAXIMO));
    // Writing the two limits above fires their change handlers while one of them may still belong
    // to the previous variable. The interval is therefore set once more here, from the final
    // values: a range of 0 to 50 with 10 classes gives 5.
    edinterval->setText(General((yMAXIMO - yMINIMO) / SpinEdit1->value()));
    edMin->setVisible(!categorica);
    EdMax->setVisible(!categorica);
    edinterval->setVisible(DatoTipo == tdReal || (DatoTipo == tdEntero && !cbEcC->isChecked()));
  } else {
    // A custom choice for this variable contradicts automatic calculation for all of them, so that
    // box is unticked.
    cbUsarCalculoAutomaticoEnTodosLosCasos->setChecked(false);
    if (conteo) {
      Ui().Error(std::string(TextoDe(Texto::FrecEnteraComoConteo)));
      // For integers taken as counts the classes follow from the values themselves, so the custom
      // choice is refused with a message and the group goes back to automatic.
      RbNClases->SetItemIndex(0);
      edMin->setVisible(true);
      EdMax->setVisible(true);
      edinterval->setVisible(false);
    } else if (categorica) {
      Ui().Error(Formatear(Texto::FrecCategoricaNoPersonalizable, NombreVariable));
      RbNClases->SetItemIndex(0);
      for (QLineEdit* e : {edMin, EdMax, edinterval}) e->setVisible(false);
    } else {
      for (QLineEdit* e : {edMin, EdMax}) {
        e->setEnabled(true);
        e->setVisible(true);
      }
      SpinEdit1->setEnabled(true);
      SpinEdit1->setVisible(true);
      if (DatoTipo == tdReal) edinterval->setVisible(true);
    }
  }
  // isHidden tells what was set on the edit itself. isVisible would be false for all of them while
  // the dialog is not yet on screen, as when Proponer runs before Mostrar, and would hide the
  // labels too.
  LbMin->setVisible(!edMin->isHidden());
  LbMax->setVisible(!EdMax->isHidden());
  LbInt->setVisible(!edinterval->isHidden());
}

void TFrequencyDialog::ActualizarIntervalo() {
  const std::optional<double> menor = Numero(edMin), mayor = Numero(EdMax);
  // The interval keeps its last value unless both limits hold numbers. Limits of 10 and 40 with 6
  // classes give 30 / 6 = 5.
  if (menor && mayor) edinterval->setText(General((*mayor - *menor) / SpinEdit1->value()));
}

void TFrequencyDialog::SpinEdit1Change() { ActualizarIntervalo(); }

void TFrequencyDialog::edMinChange() {
  const std::string t = Utf8DesdeQ(edMin->text());
  const std::optional<double> mayor = Numero(EdMax);
  // While a limit is being typed it may be no number or lie beyond the other one; then the
  // interval stays as it was. With a maximum of 50, a minimum of 60 changes nothing and 20 does.
  if (EsUnNumero(t) && mayor && StrToFloat(t) < *mayor) ActualizarIntervalo();
}

void TFrequencyDialog::EdMaxChange() {
  const std::string t = Utf8DesdeQ(EdMax->text());
  const std::optional<double> menor = Numero(edMin);
  if (EsUnNumero(t) && menor && StrToFloat(t) > *menor) ActualizarIntervalo();
}

void TFrequencyDialog::cbEcCClick() {
  // Going back to automatic first makes RbNClasesClick take its automatic branch; otherwise a
  // custom choice would meet the error message for counts.
  if (cbEcC->isChecked()) RbNClases->SetItemIndex(0);
  RbNClasesClick();
}

void TFrequencyDialog::cbUsarCalculoAutomaticoEnTodosLosCasosClick() {
  // Only ticking the box while the custom choice is active has an effect here. Unticking it leaves
  // the classes as they are.
  if (!cbUsarCalculoAutomaticoEnTodosLosCasos->isChecked() || !Personalizado()) return;
  RbNClases->SetItemIndex(0);
  RbNClasesClick();
}

void TFrequencyDialog::cbCerradosPorDerechaClick() {
  // The preference is stored at the click and not on accepting, so cancelling the dialog does not
  // undo it. The two handlers below work the same way.
  prf_FFrequen_IntervalosCerradosPorDerecha = cbCerradosPorDerecha->isChecked();
  ActualizarPreferencias(kCerradosPorDerecha, prf_FFrequen_IntervalosCerradosPorDerecha);
}

void TFrequencyDialog::cbfaaClick() {
  prf_FFrequen_FAA = cbfaa->isChecked();
  ActualizarPreferencias(kFAA, prf_FFrequen_FAA);
}

void TFrequencyDialog::cbfraClick() {
  prf_FFrequen_FRA = cbfra->isChecked();
  ActualizarPreferencias(kFRA, prf_FFrequen_FRA);
}

bool TFrequencyDialog::EsNumeroDe(QLineEdit* edit, QLabel* rotulo) {
  if (Numero(edit)) return true;
  Ui().Error(
      Formatear(Texto::FrecNoEsNumero, Utf8DesdeQ(rotulo->text()), Utf8DesdeQ(edit->text())));
  // The focus and the selection let the user type over the rejected text at once.
  edit->setFocus();
  edit->selectAll();
  return false;
}

void TFrequencyDialog::OKBtnClick() {
  // Limits need checking only for a custom choice on a numeric variable. The call is qualified
  // because accept() is overridden to come back to this method, and an unqualified call would
  // recurse without end.
  if (!Personalizado() || (DatoTipo != tdEntero && DatoTipo != tdReal)) {
    QDialog::accept();
    return;
  }
  // From here on both edits are known to hold numbers, which the dereferences below rely on. If
  // the first one fails, the second is not tested.
  if (!EsNumeroDe(edMin, LbMin) || !EsNumeroDe(EdMax, LbMax)) return;
  bool valido = true;
  // Custom limits must cover the data, and equality is allowed: for data from 3 to 47, a minimum
  // of 3 or 0 passes and 5 is refused.
  if (*Numero(edMin) > yMINIMO) {
    Ui().Error(Formatear(Texto::FrecMinimoMayorQueDatos, Utf8DesdeQ(edMin->text()),
                         RtlFormat::EscribirGeneral(yMINIMO, currentdecimalseparator)));
    edMin->setFocus();
    edMin->selectAll();
    valido = false;
  }
  // This is tested even if the minimum failed, so two messages may follow one another; the focus
  // then ends on the maximum.
  if (*Numero(EdMax) < yMAXIMO) {
    Ui().Error(Formatear(Texto::FrecMaximoMenorQueDatos, Utf8DesdeQ(EdMax->text()),
                         RtlFormat::EscribirGeneral(yMAXIMO, currentdecimalseparator)));
    EdMax->setFocus();
    EdMax->selectAll();
    valido = false;
  }
  if (valido) QDialog::accept();
}

// Any route that accepts the dialog through this virtual method passes the same checks as the
// button.
void TFrequencyDialog::accept() { OKBtnClick(); }

void TFrequencyDialog::PageControl1Change(int pagina) {
  // The operator's help topic follows the page on show.
  Metodo->HelpJump = pagina == 0 ? "tablafrec" : "ajustes";
}

void TFrequencyDialog::Proponer(const TVariableDeFrecuencias& v) {
  // The fields are loaded before RbNClasesClick runs, because it derives the class count, the
  // limits and the visibility from them.
  DatoTipo = v.DatoTipo;
  Yn = v.Yn;
  yMINIMO = v.yMINIMO;
  yMAXIMO = v.yMAXIMO;
  NombreVariable = v.NombreVariable;
  // Each proposed variable starts from the automatic choice, even if the previous one was
  // customised.
  RbNClases->SetItemIndex(0);
  RbNClasesClick();
  LbNombreVariable->setText(
      QDesdeUtf8(Formatear(Texto::FrecNombreVariable, std::string(TextoDe(Texto::MedResVariable)),
                           NombreVariable, Utf8DesdeQ(NombreDeTipo(DatoTipo)))));
}

bool TFrequencyDialog::Mostrar() { return exec() == QDialog::Accepted; }

TOpcionesTablaDeFrecuencias TFrequencyDialog::Opciones() const {
  TOpcionesTablaDeFrecuencias o;
  o.automatico = !Personalizado();
  o.nclases = SpinEdit1->value();
  // An edit without a number yields 0 instead of failing. After accepting a custom choice on a
  // numeric variable that cannot happen, since OKBtnClick has checked both edits.
  o.minimo = Numero(edMin).value_or(0);
  o.maximo = Numero(EdMax).value_or(0);
  o.usarCalculoAutomaticoEnTodos = cbUsarCalculoAutomaticoEnTodosLosCasos->isChecked();
  o.enterosComoConteos = cbEcC->isChecked();
  o.cerradosPorDerecha = cbCerradosPorDerecha->isChecked();
  o.LI = cbLI->isChecked();
  o.LS = cbLS->isChecked();
  o.MC = cbMC->isChecked();
  o.FA = cbfa->isChecked();
  o.FR = cbfr->isChecked();
  o.FAA = cbfaa->isChecked();
  o.FRA = cbfra->isChecked();
  o.EFA = cbEFA->isChecked();
  o.EFR = cbEFR->isChecked();
  o.EFAA = cbEFAA->isChecked();
  o.EFRA = cbEFRA->isChecked();
  OpcionesDeAjuste(o);
  return o;
}

void TFrequencyDialog::MetodoAlgoritmo(TOperGen& operador) { TablasDeFrecuencias(operador, *this); }

}  // namespace corvana

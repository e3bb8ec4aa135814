/*
 * Collects the options of the independent-samples t test and runs the test for the operator. The
 * constructor builds the controls from the defaults of TOpcionesPruebaT, then creates the form and
 * the operator that calls back into MetodoAlgoritmo. That method shows the dialog when the
 * operator's AlgoritmoEjecutado is false, rereads the controls through Opciones and executes the
 * test. The group lists and comparison choices live in controles, which the test object works on
 * directly.
 */
#include "stats/inference/ui/independent_t_test_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/services/preferences.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "stats/inference/ui/comparison_controls_qt.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr const char* kPresentacionPruebaT = "prf_Prueba_T_Indep_presentacion";

// The range goes in before the value because QSpinBox clamps a value to the range in force when it
// is set.
QSpinBox* Nivel(QWidget* padre, const char* nombre, int minimo, int maximo, int valor) {
  auto* s = new QSpinBox(padre);
  s->setObjectName(QString::fromLatin1(nombre));
  s->setRange(minimo, maximo);
  s->setValue(valor);
  return s;
}

// Adding the content to the box's layout also makes the box its Qt parent, so a list taken from
// controles is from then on destroyed with the box.
QGroupBox* Caja(QWidget* padre, IdTexto titulo, QWidget* contenido) {
  auto* caja = new QGroupBox(QTexto(titulo), padre);
  auto* l = new QVBoxLayout(caja);
  l->addWidget(contenido);
  return caja;
}

}  // namespace

TTestTMuestrasIndependientesDialog::TTestTMuestrasIndependientesDialog(QWidget* parent)
    : QDialog(parent), controles(new ControlesDeComparacionQt(this)) {
  setObjectName(QStringLiteral("TestTMuestrasIndependientesDialog"));
  setWindowTitle(QTexto(Texto::PruebaTTitulo));
  setModal(true);
  // A default-constructed options object supplies the starting states, so changing a default in
  // the struct changes the dialog too.
  const TOpcionesPruebaT inicial;

  // Label1 beside it says what the box does.
  cbVH = new QCheckBox(this);
  cbVH->setObjectName(QStringLiteral("cbVH"));
  cbVH->setChecked(inicial.homocedasticidad);
  seNivelParaPruebadeHomocedasticidad =
      Nivel(this, "seNivelParaPruebadeHomocedasticidad", 1, 50, inicial.nivelHomocedasticidad);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  // Written by hand once, since the spin box got its value before valueChanged was connected and
  // that signal comes only with a later change.
  EscribirLabel1(inicial.nivelHomocedasticidad);
  connect(seNivelParaPruebadeHomocedasticidad, &QSpinBox::valueChanged, this,
          &TTestTMuestrasIndependientesDialog::EscribirLabel1);

  cbIntervalo = Casilla("cbIntervalo", Texto::PruebaTInterConf, inicial.intervalo);
  cbIntervalo->setToolTip(QTexto(Texto::PruebaTHintInterConf));
  SpinEdit1 = Nivel(this, "SpinEdit1", 55, 99, inicial.nivel);
  // Hiding the level does not reset it: Opciones still reads it, and it reappears unchanged when
  // the interval is checked again.
  connect(cbIntervalo, &QCheckBox::toggled, SpinEdit1, &QWidget::setVisible);

  cbn1 = Casilla("cbn1", Texto::PruebaTNObs, inicial.n);
  cbm1 = Casilla("cbm1", Texto::PruebaTMedias, inicial.medias);
  cbDiferencia = Casilla("cbDiferencia", Texto::PruebaTDiferencia, inicial.diferencia);
  cbv1 = Casilla("cbv1", Texto::PruebaTVarianzas, inicial.varianzas);
  cbt = Casilla("cbt", Texto::PruebaTT, inicial.t);
  cbgl = Casilla("cbgl", Texto::PruebaTGl, inicial.gl);
  cbgl->setToolTip(QTexto(Texto::PruebaTHintGl));
  cbp = Casilla("cbp", Texto::PruebaTP, inicial.p);

  rgPresentacion = new GrupoDeRadio(QTexto(Texto::MedResPresentacion),
                                    {QTexto(Texto::MedResHorizontal), QTexto(Texto::MedResVertical)},
                                    1, this);
  rgPresentacion->setObjectName(QStringLiteral("rgPresentacion"));
  rgPresentacion->setToolTip(QTexto(Texto::PruebaTHintPresentacion));
  // Only a stored 1 selects the vertical presentation; any other number gives item 0, the
  // horizontal one.
  const int guardada = BuscarEnListaparametros(preferencias, kPresentacionPruebaT).Entero;
  rgPresentacion->SetItemIndex(guardada == 1 ? 1 : 0);
  // Stored at the click itself, so the choice is remembered even if the dialog is then cancelled.
  connect(rgPresentacion, &GrupoDeRadio::itemClicked, this,
          [](int i) { ActualizarPreferencias(kPresentacionPruebaT, i); });

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* listas = new QHBoxLayout;
  listas->addWidget(Caja(this, Texto::CompGruposActivos, controles->lbGrupos));
  listas->addWidget(Caja(this, Texto::CompGruposOmitidos, controles->lbOmitidos));
  auto* pruebas = new QHBoxLayout;
  pruebas->addWidget(controles->rgTipoDePrueba);
  pruebas->addWidget(controles->rgComparaciones);
  pruebas->addWidget(rgPresentacion);
  auto* homocedasticidad = new QHBoxLayout;
  homocedasticidad->addWidget(cbVH);
  homocedasticidad->addWidget(seNivelParaPruebadeHomocedasticidad);
  homocedasticidad->addWidget(Label1, 1);
  auto* columnas = new QGridLayout;
  // Fills the grid row by row, four boxes to a row: cbgl has k = 5 and goes to row 1, column 1.
  // The comma in the loop body makes k advance only after the box is placed.
  int k = 0;
  for (QCheckBox* c : {cbn1, cbm1, cbDiferencia, cbv1, cbt, cbgl, cbp})
    columnas->addWidget(c, k / 4, k % 4), ++k;
  auto* intervalo = new QHBoxLayout;
  intervalo->addWidget(cbIntervalo);
  intervalo->addWidget(SpinEdit1);
  intervalo->addStretch();
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(listas);
  principal->addLayout(pruebas);
  principal->addLayout(homocedasticidad);
  principal->addLayout(intervalo);
  principal->addLayout(columnas);
  principal->addWidget(botones);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// Releases the operator while the form and the widgets still exist, because Qt deletes the
// dialog's children later, in the base class destructor. It also has to be defined here, where
// TOperGen is a complete type.
TTestTMuestrasIndependientesDialog::~TTestTMuestrasIndependientesDialog() { Metodo.reset(); }

QCheckBox* TTestTMuestrasIndependientesDialog::Casilla(const char* nombre, IdTexto rotulo,
                                                       bool marcada) {
  auto* c = new QCheckBox(QTexto(rotulo), this);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(marcada);
  return c;
}

// Also the slot for valueChanged, so the label repeats the homoscedasticity level as the user
// changes it. The percent sign is passed as an argument of the text.
void TTestTMuestrasIndependientesDialog::EscribirLabel1(int nivel) {
  Label1->setText(QDesdeUtf8(Formatear(Texto::PruebaTLabel1, nivel, "%")));
}

// Needs Metodo to exist, so the constructor calls it last. The callback captures this, which is
// valid as long as the operator, since the dialog owns it.
void TTestTMuestrasIndependientesDialog::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "pruebat";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{};
  m.MethodTitle = TextoDe(Texto::PruebaTTitulo);
  m.MethodNickName = "PruebaT MI";
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
  m.SetXlabel(std::string(TextoDe(Texto::CriteriosDeClasificacion)));
}

TOpcionesPruebaT TTestTMuestrasIndependientesDialog::Opciones() const {
  TOpcionesPruebaT o;
  o.nivel = SpinEdit1->value();
  o.intervalo = cbIntervalo->isChecked();
  o.homocedasticidad = cbVH->isChecked();
  o.nivelHomocedasticidad = seNivelParaPruebadeHomocedasticidad->value();
  o.n = cbn1->isChecked();
  o.medias = cbm1->isChecked();
  o.diferencia = cbDiferencia->isChecked();
  o.varianzas = cbv1->isChecked();
  o.t = cbt->isChecked();
  o.gl = cbgl->isChecked();
  o.p = cbp->isChecked();
  // Relies on the radio items standing in the order of the enum's values.
  o.presentacion = static_cast<TPresentacionPruebaT>(rgPresentacion->ItemIndex());
  return o;
}

void TTestTMuestrasIndependientesDialog::MetodoAlgoritmo(TOperGen& operador) {
  // Built with the choices as they stand before the dialog is shown; they are replaced further
  // down.
  TPruebaTComparacionMediasMuestrasIndependientes prueba(*controles, operador, Opciones());
  // Points at a local object, so it is set only around exec() and must be cleared before this
  // method returns, or controles would keep a dangling pointer.
  controles->actual = &prueba;
  // exec() blocks until the dialog closes. Estado becomes 0 on OK and 1 on any other way of
  // closing; when the dialog is skipped, Estado keeps the value it had.
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  controles->actual = nullptr;
  // Read again because the user may have changed the controls during exec(). Without this the test
  // would run with the choices from before the dialog. execute() is also reached after a cancel,
  // with Estado at 1.
  prueba.opciones = Opciones();
  prueba.execute();
}

}  // namespace corvana

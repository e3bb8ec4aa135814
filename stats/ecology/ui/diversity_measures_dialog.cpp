/*
 * Builds the options dialog for the diversity indices and connects it to the analysis operator
 * that runs the computation. The operator calls back into MetodoAlgoritmo, which shows the dialog
 * until it has been accepted and then computes with the values read from the widgets. Acceptance
 * passes through a check that at least one index is marked. The tree fills the list and the
 * transformation group through adapters and keeps a pointer to the operator, which fixes the order
 * of construction and destruction.
 */
#include "stats/ecology/ui/diversity_measures_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "stats/ecology/diversity_tree.h"
#include "stats/multivariate/ui/measure_controls_qt.h"
#include "texts/ecology.h"
#include "texts/shared.h"

namespace corvana {

namespace {

QCheckBox* CasillaDeDiversidad(QWidget* padre, const char* nombre, IdTexto rotulo, bool marcada) {
  auto* c = new QCheckBox(QTexto(rotulo), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(marcada);
  return c;
}

QSpinBox* CajaDeDiversidad(QWidget* padre, const char* nombre, int minimo, int maximo, int paso,
                           int valor) {
  auto* s = new QSpinBox(padre);
  s->setObjectName(QString::fromLatin1(nombre));
  // The range has to precede the value: a spin box starts with 0 to 99 and clamps what it is
  // given, so 250 samples would be cut to 99.
  s->setRange(minimo, maximo);
  s->setSingleStep(paso);
  s->setValue(valor);
  return s;
}

}  // namespace

TFMedidasDeDiversidad::TFMedidasDeDiversidad(QWidget* parent)
    : QDialog(parent),
      CheckListBox1(new QListWidget(this)),
      RadioGroup1(new QGroupBox(this)),
      cbCasos(CasillaDeDiversidad(this, "cbCasos", Texto::DivEstimacionesParaCasos, true)),
      cbDatos(CasillaDeDiversidad(this, "cbDatos", Texto::DivTotalesPorGrupos, false)),
      GroupBox1(new QGroupBox(QTexto(Texto::DivIntervalosBootstrap), this)),
      cbIntervalosNormales(
          CasillaDeDiversidad(this, "cbIntervalosNormales", Texto::DivIntervalosNormales, true)),
      cbIntervalosBootstrap(
          CasillaDeDiversidad(this, "cbIntervalosBootstrap", Texto::DivPercentiles, true)),
      CbIntervalosBootstrapBCA(
          CasillaDeDiversidad(this, "CbIntervalosBootstrapBCA", Texto::DivBCA, true)),
      cbMostrarIndicesBootstrap(
          CasillaDeDiversidad(this, "cbMostrarIndicesBootstrap", Texto::DivMostrarMuestras, false)),
      SeBootstrapB(CajaDeDiversidad(this, "SeBootstrapB", 1, 5000, 100, 250)),
      SEConfianza(CajaDeDiversidad(this, "SEConfianza", 50, 99, 1, 95)) {
  setObjectName(QStringLiteral("FMedidasDeDiversidad"));
  setWindowTitle(QTexto(Texto::DivTitulo));
  setModal(true);
  CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));

  // Adding the three check boxes to this layout makes the group box their parent in place of the
  // dialog.
  auto* intervalos = new QVBoxLayout(GroupBox1);
  for (QCheckBox* c : {cbIntervalosNormales, cbIntervalosBootstrap, CbIntervalosBootstrapBCA})
    intervalos->addWidget(c);
  auto* numeros = new QFormLayout;
  numeros->addRow(QTexto(Texto::DivMuestrasBootstrap), SeBootstrapB);
  numeros->addRow(QTexto(Texto::DivConfianza), SEConfianza);
  auto* opciones = new QVBoxLayout;
  opciones->addWidget(RadioGroup1);
  opciones->addWidget(cbCasos);
  opciones->addWidget(cbDatos);
  opciones->addWidget(GroupBox1);
  opciones->addWidget(cbMostrarIndicesBootstrap);
  opciones->addLayout(numeros);
  opciones->addStretch();
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(CheckListBox1);
  cuerpo->addLayout(opciones);
  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  // The accept slot is virtual, so the OK button reaches the override below and its check of the
  // marked indices.
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(cuerpo);
  principal->addWidget(botones);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  // Created before the tree, which receives the raw pointer to this operator.
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  // The callback captures the dialog, which is valid because the dialog owns the operator.
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas, TOpSel::YaceptaClasificatorias};
  m.MethodTitle = TextoDe(Texto::DivTitulo);
  m.MethodNickName = "EstDesc";
  m.SetYlabel(std::string(TextoDe(Texto::DivEspecies)));
  m.SetXlabel(std::string(TextoDe(Texto::CriteriosDeClasificacionOptativa)));

  // The adapters belong to their widgets; the collection fills and drives them.
  Arbolito = std::make_unique<TArbolDiversidad>(Metodo.get(), new GrupoDeOpcionesQt(RadioGroup1),
                                                new ListaDeVerificacionQt(CheckListBox1));
  // The list has items only once the tree has been built, so the marks are set here and not where
  // the widget is created. All indices start checked.
  for (int i = 0; i < CheckListBox1->count(); ++i)
    CheckListBox1->item(i)->setCheckState(Qt::Checked);
  CheckListBox1->setCurrentRow(0);
  // Called after the marks and the current row are set, so the collection works on the list as the
  // user will first see it.
  Arbolito->CID.CheckListClick();
}

TFMedidasDeDiversidad::~TFMedidasDeDiversidad() {
  // The tree goes first because it was built on the operator's pointer. Both go before the base
  // class destroys the child widgets that the adapters refer to.
  Arbolito.reset();
  Metodo.reset();
}

void TFMedidasDeDiversidad::showEvent(QShowEvent* evento) {
  // With 0 or 1 classification variables the box is checked and locked; with 2 or more it starts
  // unchecked and can be changed. This is redone at each showing, so a choice made in this box
  // does not carry over to the next one.
  const bool varios = Metodo->ListaX.Count() > 1;
  cbCasos->setChecked(!varios);
  cbCasos->setEnabled(varios);
  QDialog::showEvent(evento);
}

void TFMedidasDeDiversidad::OKBtnClick() {
  for (int i = 0; i < CheckListBox1->count(); ++i)
    if (CheckListBox1->item(i)->checkState() == Qt::Checked) {
      // The qualified call closes the dialog through the base class; a plain accept would come
      // back to this method without end.
      QDialog::accept();
      return;
    }
  // Reached when no index is marked. The dialog is not closed, so exec keeps running and the user
  // can mark one.
  Ui().Informacion(std::string(TextoDe(Texto::DivSinIndices)));
}

void TFMedidasDeDiversidad::accept() { OKBtnClick(); }

TOpcionesDiversidad TFMedidasDeDiversidad::Opciones() const {
  TOpcionesDiversidad o;
  // The spin boxes bound these two values: 1 to 5000 samples and a confidence of 50 to 99.
  o.ciclosBootstrap = SeBootstrapB->value();
  o.confianzaPorCiento = SEConfianza->value();
  o.bootstrapParaCasos = cbCasos->isChecked();
  o.totalesPorGrupos = cbDatos->isChecked();
  o.intervalosNormales = cbIntervalosNormales->isChecked();
  o.intervalosPercentiles = cbIntervalosBootstrap->isChecked();
  o.intervalosBCa = CbIntervalosBootstrapBCA->isChecked();
  o.mostrarMuestras = cbMostrarIndicesBootstrap->isChecked();
  return o;
}

void TFMedidasDeDiversidad::MetodoAlgoritmo(TOperGen& op) {
  // The dialog appears while the flag is false. Accepting sets it, so later partitions go straight
  // to the computation with the same choices. Cancelling leaves Estado at 1 and the flag false,
  // and nothing is computed.
  if (!op.AlgoritmoEjecutado) {
    op.Estado = exec() == QDialog::Accepted ? 0 : 1;
    if (op.Estado != 0) return;
    op.AlgoritmoEjecutado = true;
  }
  // Also stops a later partition when Estado has become nonzero since the dialog was accepted.
  if (op.Estado != 0) return;
  MedidasDeDiversidad(*Arbolito, Opciones());
}

}  // namespace corvana

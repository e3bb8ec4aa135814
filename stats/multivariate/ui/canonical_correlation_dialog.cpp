/*
 * Builds the modal form of the canonical correlation analysis, gives the operator its compute
 * callback and turns the controls into the options of a run. The constructor makes the controls
 * first, then the operator, and FormCreate sets up both. In a run the operator calls
 * MetodoAlgoritmo, which shows the form if the algorithm has not run yet, records the answer in
 * Estado and passes Opciones to the computation when that state is 0.
 */
#include "stats/multivariate/ui/canonical_correlation_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/multivariate.h"

namespace corvana {

TFCorrelacionCanonicaDialog::TFCorrelacionCanonicaDialog(QWidget* parent)
    : QDialog(parent),
      rgUtilizar(new GrupoDeRadio(
          QTexto(Texto::CCanUtilizar),
          {QTexto(Texto::CCanEscalaOriginal), QTexto(Texto::CCanEstandarizadas)}, 1, this)),
      cbGuardar(new QCheckBox(QTexto(Texto::CCanGuardar), this)),
      cbSobreEscribir(new QCheckBox(QTexto(Texto::CCanSobreEscribir), this)),
      sePares(new QSpinBox(this)) {
  setObjectName(QStringLiteral("FCorrelacionCanonicaDialog"));
  setWindowTitle(QTexto(Texto::CCanTitulo));
  setModal(true);
  rgUtilizar->setObjectName(QStringLiteral("rgUtilizar"));
  cbGuardar->setObjectName(QStringLiteral("cbGuardar"));
  cbSobreEscribir->setObjectName(QStringLiteral("cbSobreEscribir"));
  cbSobreEscribir->setChecked(true);
  sePares->setObjectName(QStringLiteral("sePares"));
  sePares->setRange(1, 1000);
  sePares->setValue(1);
  sePares->setToolTip(QTexto(Texto::CCanHintPares));

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // toggled also fires when code changes the box, so the two dependent controls follow it in that
  // case too.
  connect(cbGuardar, &QCheckBox::toggled, this, [this] { cbGuardarClick(); });
  auto* guardar = new QGridLayout;
  guardar->addWidget(cbGuardar, 0, 0, 1, 2);
  guardar->addWidget(cbSobreEscribir, 1, 0);
  guardar->addWidget(sePares, 1, 1);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(rgUtilizar);
  capa->addLayout(guardar);
  capa->addWidget(botones);
  capa->setSizeConstraint(QLayout::SetFixedSize);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  FormCreate();
}

// Defined here because the unique_ptr needs the complete TOperGen. The operator goes while the
// form and its child widgets still exist.
TFCorrelacionCanonicaDialog::~TFCorrelacionCanonicaDialog() { Metodo.reset(); }

void TFCorrelacionCanonicaDialog::FormCreate() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "canonicas";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{};
  m.MethodTitle = TextoDe(Texto::CCanTitulo);
  m.MethodNickName = "CorrCan";
  m.SetYlabel(std::string(TextoDe(Texto::CCanGrupoI)));
  m.SetZlabel(std::string(TextoDe(Texto::CCanGrupoII)));
  rgUtilizar->SetItemIndex(0);
  // The box starts unticked and no signal has fired yet, so this call hides the overwrite box and
  // the spin edit at the start.
  cbGuardarClick();
}

void TFCorrelacionCanonicaDialog::cbGuardarClick() {
  const bool guardar = cbGuardar->isChecked();
  cbSobreEscribir->setVisible(guardar);
  sePares->setVisible(guardar);
}

TOpcionesCorrelacionCanonica TFCorrelacionCanonicaDialog::Opciones() const {
  // Item 0 is the original scale and item 1 the standardized variables.
  return {.estandarizadas = rgUtilizar->ItemIndex() == 1,
          .guardar = cbGuardar->isChecked(),
          .sobrescribir = cbSobreEscribir->isChecked(),
          .pares = sePares->value()};
}

void TFCorrelacionCanonicaDialog::MetodoAlgoritmo(TOperGen& operador) {
  // Estado 0 means accepted and 1 cancelled. Once AlgoritmoEjecutado is set the form is not shown
  // again, and the Estado already there decides.
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  if (operador.Estado != 0) return;
  CorrelacionesCanonicas(operador, Opciones());
}

}  // namespace corvana

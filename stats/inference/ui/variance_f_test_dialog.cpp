/*
 * Collects the groups, hypothesis type and comparison scheme for the F test of two variances, then
 * runs it. The constructor arranges the shared comparison controls and prepares the operator,
 * whose algorithm is MetodoAlgoritmo. That method builds the comparison before showing the dialog,
 * so the controls can reach it while the user chooses. The OK button goes through a group check,
 * and the dialog closes with acceptance when the check returns no message.
 */
#include "stats/inference/ui/variance_f_test_dialog.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "core/ui_services.h"
#include "stats/inference/ui/comparison_controls_qt.h"
#include "stats/inference/variance_f_test.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

TFComparacionDosVarianzasDialog::TFComparacionDosVarianzasDialog(QWidget* parent)
    : QDialog(parent),
      controles(new ControlesDeComparacionQt(this)),
      GroupBox1(new QGroupBox(QTexto(Texto::CompGrupos), this)),
      StaticText1(new QLabel(QTexto(Texto::CompGruposOmitidos), GroupBox1)) {
  setObjectName(QStringLiteral("FComparacionDosVarianzasDialog"));
  setWindowTitle(QTexto(Texto::PruebaFCaption));
  setModal(true);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  auto* grupos = new QVBoxLayout(GroupBox1);
  controles->lbGrupos->setParent(GroupBox1);
  controles->lbOmitidos->setParent(GroupBox1);
  grupos->addWidget(controles->lbGrupos);
  grupos->addWidget(StaticText1);
  grupos->addWidget(controles->lbOmitidos);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &TFComparacionDosVarianzasDialog::OKBtnClick);

  auto* opciones = new QVBoxLayout;
  opciones->addWidget(controles->rgTipoDePrueba);
  opciones->addWidget(controles->rgComparaciones);
  opciones->addStretch();
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(GroupBox1, 1);
  cuerpo->addLayout(opciones);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(cuerpo);
  principal->addWidget(botones);

  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "pruebaF";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{};
  m.MethodTitle = TextoDe(Texto::PruebaFTitulo);
  m.MethodNickName = "TestF";
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
  m.SetXlabel(std::string(TextoDe(Texto::CriteriosDeClasificacion)));
}

// The operator was built on the form, so it is released before QDialog destroys its children. The
// destructor lives here because TOperGen is incomplete in the header.
TFComparacionDosVarianzasDialog::~TFComparacionDosVarianzasDialog() { Metodo.reset(); }

void TFComparacionDosVarianzasDialog::OKBtnClick() {
  const std::string motivo = ValidarGruposDePruebaF(*controles);
  // An empty string means the choice is valid. Otherwise accept is not called, so exec keeps
  // running and the user can correct the selection.
  if (motivo.empty())
    accept();
  else
    Ui().Error(motivo);
}

void TFComparacionDosVarianzasDialog::MetodoAlgoritmo(TOperGen& operador) {
  TPruebaFParaComparacionDe2Varianzas prueba(*controles, operador);
  // Points at a local object, so it is valid for this call alone and is cleared once the dialog
  // can no longer use it.
  controles->actual = &prueba;
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  controles->actual = nullptr;
  prueba.execute();
}

}  // namespace corvana

/*
 * Builds the PLS options form in code and drives the regression from it. The constructor creates
 * the widgets, then the form adapter and the operator, and FormCreate last fills in the operator's
 * titles, variable labels and callback. During a run the operator calls MetodoAlgoritmo, which may
 * open the form; showing it passes through showEvent to FormShow, which fits the spin box to the
 * chosen predictors. Once accepted, Opciones turns the widget states into a plain options value,
 * and RegresionPLS receives it together with the long-lived engine.
 */
#include "stats/ecology/ui/partial_least_squares_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/resource_strings.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "stats/ecology/partial_least_squares.h"
#include "texts/ecology.h"
#include "texts/shared.h"

namespace corvana {

namespace {

QCheckBox* CasillaPLS(QWidget* padre, const char* nombre, IdTexto texto, bool marcada) {
  auto* c = new QCheckBox(QTexto(texto), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(marcada);
  return c;
}

}  // namespace

TFpartialLeastSquareDialog::TFpartialLeastSquareDialog(QWidget* parent)
    : QDialog(parent), PLS(std::make_unique<TPartialLeastSquare>()) {
  setObjectName(QStringLiteral("FpartialLeastSquareDialog"));
  setWindowTitle(QTexto(Texto::PLSTitulo));
  setModal(true);

  RadioGroup1 = new GrupoDeRadio(QTexto(Texto::PLSAlgoritmoDeEstimacion),
                                 {QTexto(Texto::PLSSVD), QTexto(Texto::PLSNIPALS)}, 1, this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  PanelRoots = new QWidget(this);
  PanelRoots->setObjectName(QStringLiteral("PanelRoots"));
  Label1 = new QLabel(QTexto(Texto::PLSRaices), PanelRoots);
  Label1->setObjectName(QStringLiteral("Label1"));
  SpinEdit1 = new QSpinBox(PanelRoots);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  // A placeholder range: the number of predictors is unknown until the variables are chosen, so
  // FormShow widens it each time the form appears.
  SpinEdit1->setRange(1, 1);
  Label1->setBuddy(SpinEdit1);
  auto* raices = new QHBoxLayout(PanelRoots);
  raices->setContentsMargins(0, 0, 0, 0);
  raices->addWidget(Label1);
  raices->addWidget(SpinEdit1);
  cbGuardarVariablesLatentes =
      CasillaPLS(this, "cbGuardarVariablesLatentes", Texto::PLSGuardarVariablesLatentes, true);
  CbEstandarizarYs = CasillaPLS(this, "CbEstandarizarYs", Texto::PLSEstandarizarYs, true);
  CbEstandarizarXs = CasillaPLS(this, "CbEstandarizarXs", Texto::PLSEstandarizarXs, true);
  cbSobreescribir = CasillaPLS(this, "cbSobreescribir", Texto::PLSSobrescribir, true);
  cbTriplot = CasillaPLS(this, "cbTriplot", Texto::PLSTriplot, false);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* opciones = new QVBoxLayout;
  opciones->addWidget(PanelRoots);
  opciones->addWidget(CbEstandarizarYs);
  opciones->addWidget(CbEstandarizarXs);
  opciones->addWidget(cbGuardarVariablesLatentes);
  auto* sangria = new QHBoxLayout;
  sangria->setContentsMargins(20, 0, 0, 0);
  // Indented under the latent-variables box because it only matters when that one is ticked;
  // cbGuardarVariablesLatentesClick hides or shows it.
  sangria->addWidget(cbSobreescribir);
  opciones->addLayout(sangria);
  opciones->addWidget(cbTriplot);
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(RadioGroup1);
  cuerpo->addLayout(opciones);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(cuerpo);
  principal->addWidget(botones);
  // The dialog follows the size its layout asks for, so it shrinks and grows as cbSobreescribir is
  // hidden and shown, and the user cannot resize it.
  principal->setSizeConstraint(QLayout::SetFixedSize);

  // The clicked signal comes from the user's action and not from setChecked, so code that changes
  // these boxes must update the dependent state itself. The starting states already agree: saving
  // is ticked with cbSobreescribir visible, and the triplot is unticked with GraphicMethod false.
  connect(cbGuardarVariablesLatentes, &QCheckBox::clicked, this,
          [this] { cbGuardarVariablesLatentesClick(); });
  connect(cbTriplot, &QCheckBox::clicked, this, [this] { cbTriplotClick(); });

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  FormCreate();
}

// Releases the operator while the engine and the child widgets still exist. The destructor lives
// here because the header only forward-declares the types its unique_ptr members hold.
TFpartialLeastSquareDialog::~TFpartialLeastSquareDialog() { Metodo.reset(); }

void TFpartialLeastSquareDialog::FormCreate() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.MethodTitle = TextoDe(Texto::PLSTitulo);
  m.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias};
  m.GraphicMethod = false;
  m.SetXlabel(std::string(TextoDe(Texto::VariablesDeClasificacion)));
  m.SetYlabel(std::string(TextoDe(Texto::VariablesDependientes)));
  m.SetZlabel(std::string(TextoDe(Texto::PLSVariablesPredictoras)));
  m.SetCLabel(std::string(TextoDe(Texto::CajaColor)));
}

void TFpartialLeastSquareDialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

void TFpartialLeastSquareDialog::FormShow() {
  // At least 1, so the range stays valid with no predictors listed. Four predictors give the range
  // 1 to 4 with 4 selected; the number picked at an earlier showing is not kept.
  const int predictores = std::max(1, Metodo->ListaZ.Count());
  SpinEdit1->setMinimum(1);
  // The maximum is set before the value because QSpinBox clamps: with an old maximum of 2, setting
  // 4 first would leave 2.
  SpinEdit1->setMaximum(predictores);
  SpinEdit1->setValue(predictores);
}

void TFpartialLeastSquareDialog::cbGuardarVariablesLatentesClick() {
  cbSobreescribir->setVisible(cbGuardarVariablesLatentes->isChecked());
}

void TFpartialLeastSquareDialog::cbTriplotClick() {
  Metodo->GraphicMethod = cbTriplot->isChecked();
}

TOpcionesPLS TFpartialLeastSquareDialog::Opciones() const {
  // Hiding cbSobreescribir does not untick it, so sobrescribir can be true while guardarLatentes
  // is false.
  return {.algoritmo = RadioGroup1->ItemIndex(),
          .latentes = SpinEdit1->value(),
          .estandarizarYs = CbEstandarizarYs->isChecked(),
          .estandarizarXs = CbEstandarizarXs->isChecked(),
          .guardarLatentes = cbGuardarVariablesLatentes->isChecked(),
          .sobrescribir = cbSobreescribir->isChecked(),
          .triplot = cbTriplot->isChecked()};
}

void TFpartialLeastSquareDialog::MetodoAlgoritmo(TOperGen& operador) {
  // The form opens only while AlgoritmoEjecutado is false; later partitions reuse the accepted
  // answer and the unchanged widgets. Estado 0 means go on, and 1 means the form was cancelled.
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  if (operador.Estado != 0) return;
  operador.AlgoritmoEjecutado = true;
  RegresionPLS(operador, *PLS, Opciones(), Graficos.get());
}

}  // namespace corvana

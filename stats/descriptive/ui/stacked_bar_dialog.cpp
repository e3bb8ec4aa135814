/*
 * Lets the user choose what stacked bars represent and how the X axis is treated, then draws one
 * partition per operator call. The constructor prepares the controls before it creates and
 * configures the operator. MetodoAlgoritmo opens the dialog while AlgoritmoEjecutado is false,
 * keeps the answer in Estado, and on acceptance sends the choices to BarrasApiladas together with
 * the Corrida shared by the calls.
 */
#include "stats/descriptive/ui/stacked_bar_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

// The position of each entry is the value passed on as representacion: 0 proportions, 1
// percentages, 2 observed values. A new entry belongs at the end, or the drawing code must change
// with it.
TStackBarPlotForm::TStackBarPlotForm(QWidget* parent)
    : QDialog(parent),
      RgRepresentacion(new GrupoDeRadio(
          QString(),
          {QTexto(Texto::ApiladasApilarProporciones), QTexto(Texto::ApiladasApilarPorcentajes),
           QTexto(Texto::ApiladasApilarValoresObservados)},
          1, this)),
      cbEjeXCategorico(new QCheckBox(QTexto(Texto::BarrasEjeXCategorico), this)) {
  setObjectName(QStringLiteral("StackBarPlotForm"));
  setWindowTitle(QTexto(Texto::ApiladasCaption));
  setModal(true);
  RgRepresentacion->setObjectName(QStringLiteral("RgRepresentacion"));
  RgRepresentacion->SetItemIndex(0);
  cbEjeXCategorico->setObjectName(QStringLiteral("cbEjeXCategorico"));
  cbEjeXCategorico->setChecked(true);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(RgRepresentacion);
  capa->addWidget(cbEjeXCategorico);
  capa->addWidget(botones);
  capa->setSizeConstraint(QLayout::SetFixedSize);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// The operator's callback captures this dialog, so the operator is released before the other
// members are torn down.
TStackBarPlotForm::~TStackBarPlotForm() { Metodo.reset(); }

void TStackBarPlotForm::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "apiladas";
  m.GraphicMethod = false;
  // The classification criteria are optional, so a run may start with the Y variables alone.
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
  m.MethodTitle = TextoDe(Texto::CmdGraficoDeBarrasApiladas);
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
  m.SetXlabel(std::string(TextoDe(Texto::CriteriosDeClasificacionOptativa)));
}

TOpcionesBarrasApiladas TStackBarPlotForm::Opciones() const {
  // A negative index, as for a group without a selection, becomes 0 and so means proportions; 2
  // passes unchanged.
  return {.representacion = std::max(RgRepresentacion->ItemIndex(), 0),
          .ejeXCategorico = cbEjeXCategorico->isChecked()};
}

void TStackBarPlotForm::MetodoAlgoritmo(TOperGen& operador) {
  // exec blocks until the dialog closes, so Estado is settled before the test below; closing it in
  // another way than accepting gives 1 and draws nothing.
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  if (operador.Estado != 0 || !Graficos) return;
  BarrasApiladas(operador, Opciones(), Corrida, *Graficos);
}

}  // namespace corvana

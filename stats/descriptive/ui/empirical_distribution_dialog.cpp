/*
 * Draws empirical distributions through an analysis operator that calls back into this dialog. The
 * constructor makes the buttons, then the form, then the operator, and installs the callback. On a
 * call, MetodoAlgoritmo decides whether to ask the user, leaves the outcome in the operator's
 * Estado and, if that is 0, passes the partition on together with Corrida, which keeps the run's
 * graphs between calls.
 */
#include "stats/descriptive/ui/empirical_distribution_dialog.h"

#include <QtGui/QFont>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QVBoxLayout>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

TDistribucionEmpiricaDialog::TDistribucionEmpiricaDialog(QWidget* parent)
    : QDialog(parent),
      cbParEnMismoGrafico(
          new QCheckBox(QTexto(Texto::ParticionesEnElMismoGraficoMinuscula), this)) {
  setObjectName(QStringLiteral("DistribucionEmpiricaDialog"));
  setWindowTitle(QTexto(Texto::DEmpCaption));
  setModal(true);
  QFont negrita = font();
  negrita.setBold(true);
  setFont(negrita);
  cbParEnMismoGrafico->setObjectName(QStringLiteral("cbParEnMismoGrafico"));
  cbParEnMismoGrafico->setChecked(false);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(cbParEnMismoGrafico);
  capa->addWidget(botones);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// The explicit reset releases the operator before Corrida, which is declared after it and would
// otherwise go first, and before QDialog deletes the child widgets.
TDistribucionEmpiricaDialog::~TDistribucionEmpiricaDialog() { Metodo.reset(); }

void TDistribucionEmpiricaDialog::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  // The callback captures this, which holds because the dialog owns the operator.
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "empirica";
  m.GraphicMethod = false;
  // Only numeric variables, no optional roles.
  m.OpcionesSelector = TopcionesSelector{};
  m.MethodTitle = TextoDe(Texto::DEmpTitulo);
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
}

TOpcionesDistribucionEmpirica TDistribucionEmpiricaDialog::Opciones() const {
  return {.particionesEnElMismoGrafico = cbParEnMismoGrafico->isChecked()};
}

void TDistribucionEmpiricaDialog::MetodoAlgoritmo(TOperGen& operador) {
  // Once the operator is marked as executed the question is not repeated, and later partitions go
  // by the Estado already set.
  if (!operador.AlgoritmoEjecutado) {
    // Without by-variables there is nothing to choose: no dialog.
    if (operador.ListaB.Count() == 0)
      operador.Estado = 0;
    else
      operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  }
  // A cancelled dialog leaves Estado at 1, so nothing is drawn; nor is anything drawn without a
  // graph collection.
  if (operador.Estado != 0 || !Graficos) return;
  DistribucionEmpirica(operador, Opciones(), Corrida, *Graficos);
}

}  // namespace corvana

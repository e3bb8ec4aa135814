/*
 * Connects the scatter-plot matrix to the analysis operator, with a dialog that holds nothing but
 * the button box. The constructor creates the buttons, the form and the operator in that order,
 * and each operator call goes through MetodoAlgoritmo to MatrizDeDispersion with the same Corrida.
 */
#include "stats/descriptive/ui/scatter_plot_matrix_dialog.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "stats/descriptive/scatter_plot_matrix_run.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

TSPLOTMDialog::TSPLOTMDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SPLOTMDialog"));
  setWindowTitle(QTexto(Texto::SplotmCaption));
  setModal(true);
  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  // QDialogButtonBox::button returns null for a button the box lacks, so this line needs
  // BotonesDeAnalisis to supply Help.
  botones->button(QDialogButtonBox::Help)->setVisible(false);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(botones);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// Drops the operator before Corrida, which is declared after it and would otherwise be destroyed
// first.
TSPLOTMDialog::~TSPLOTMDialog() { Metodo.reset(); }

void TSPLOTMDialog::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "splotm";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{};
  m.MethodTitle = TextoDe(Texto::CmdMatrizDeDiagramasDeDispersionSPlotM);
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
}

void TSPLOTMDialog::MetodoAlgoritmo(TOperGen& operador) {
  // There is no dialog answer to test here, so Estado is left untouched and a null Graficos is the
  // sole reason to skip the drawing.
  if (!Graficos) return;
  MatrizDeDispersion(operador, Corrida, *Graficos);
}

}  // namespace corvana

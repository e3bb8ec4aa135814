/*
 * Collects two yes-or-no choices for the scatter diagram and starts the drawing for each call of
 * the operator. The constructor builds the check boxes and the operator, and ConfigurarMetodo
 * names the variable roles and installs MetodoAlgoritmo as the callback. A call made before
 * AlgoritmoEjecutado is set decides Estado, either directly or from the dialog's answer; later
 * calls reuse that value. Corrida is handed to DiagramaDeDispersion on each call, so it links the
 * partitions of a run.
 */
#include "stats/descriptive/ui/scatter_diagram_dialog.h"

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

TFScatterGramDialog::TFScatterGramDialog(QWidget* parent)
    : QDialog(parent),
      cbParEnMismoGrafico(new QCheckBox(QTexto(Texto::ParticionesEnElMismoGrafico), this)),
      cbConnected(new QCheckBox(QTexto(Texto::DispItemsConectados), this)) {
  setObjectName(QStringLiteral("FScatterGramDialog"));
  setWindowTitle(QTexto(Texto::DispTitulo));
  setModal(true);
  cbParEnMismoGrafico->setObjectName(QStringLiteral("cbParEnMismoGrafico"));
  // These defaults also serve runs that skip the dialog: Opciones then returns shared graphs and
  // unjoined points.
  cbParEnMismoGrafico->setChecked(true);
  cbConnected->setObjectName(QStringLiteral("cbConnected"));
  cbConnected->setChecked(false);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(cbParEnMismoGrafico);
  capa->addWidget(cbConnected);
  capa->addWidget(botones);
  // A fixed border: the dialog keeps the size of its contents.
  capa->setSizeConstraint(QLayout::SetFixedSize);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// The operator goes first, while Corrida and the child widgets it may reach through its callback
// still exist.
TFScatterGramDialog::~TFScatterGramDialog() { Metodo.reset(); }

void TFScatterGramDialog::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "scatterplot";
  m.GraphicMethod = false;
  // Both axis roles are required.
  m.OpcionesSelector = TopcionesSelector{};
  m.MethodTitle = TextoDe(Texto::DispTitulo);
  m.MethodNickName = "PlotXY";
  m.SetYlabel(std::string(TextoDe(Texto::EjeY)));
  // The horizontal variable is asked for under the operator's Z role, not its X role; code that
  // reads the variables has to follow the same mapping.
  m.SetZlabel(std::string(TextoDe(Texto::EjeX)));
  m.SetSLabel(std::string(TextoDe(Texto::DispTamanio)));
  m.SetLLabel(std::string(TextoDe(Texto::RotuloSoloUna)));
}

TOpcionesDiagramaDeDispersion TFScatterGramDialog::Opciones() const {
  return {.particionesEnElMismoGrafico = cbParEnMismoGrafico->isChecked(),
          .itemsConectados = cbConnected->isChecked()};
}

void TFScatterGramDialog::MetodoAlgoritmo(TOperGen& operador) {
  if (!operador.AlgoritmoEjecutado) {
    // Without by-variables there is nothing to choose: no dialog.
    if (operador.ListaB.Count() == 0)
      operador.Estado = 0;
    else
      operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  }
  // A rejected dialog leaves Estado at 1, so later partitions of that run also stop here; a null
  // Graficos stops the call before it is dereferenced.
  if (operador.Estado != 0 || !Graficos) return;
  DiagramaDeDispersion(operador, Opciones(), Corrida, *Graficos);
}

}  // namespace corvana

/*
 * Wires the Pareto analysis to its operator: the constructor sets up Metodo, the operator calls
 * metodoAlgoritmo through the lambda, and that hands the operator, ErroresTotales and the graph
 * collection to DiagramaDePareto.
 */
#include "stats/timeseries/ui/pareto_dialog.h"

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "stats/timeseries/pareto_run.h"
#include "texts/control_charts.h"

namespace corvana {

TFDiagramadeparetoDialog::TFDiagramadeparetoDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FDiagramadeparetoDialog"));
  setWindowTitle(QTexto(Texto::ParetoTitulo));
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { metodoAlgoritmo(operador); };
  m.HelpJump = "pareto";
  m.GraphicMethod = false;
  // Assignment replaces the operator's default option set, so the optional X role is the one
  // option left.
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
  m.MethodTitle = TextoDe(Texto::ParetoTitulo);
  m.MethodNickName = "Pareto";
  m.SetYlabel(std::string(TextoDe(Texto::ParetoErrores)));
  m.SetXlabel(std::string(TextoDe(Texto::ParetoTratamientosOpcional)));
}

TFDiagramadeparetoDialog::~TFDiagramadeparetoDialog() { Metodo.reset(); }

void TFDiagramadeparetoDialog::metodoAlgoritmo(TOperGen& operador) {
  // An existing collection is kept; one is made only when there is none.
  if (!Graficos) Graficos = std::make_unique<TGraficos>();
  DiagramaDePareto(operador, ErroresTotales, *Graficos);
}

}  // namespace corvana

// TFScatterGramDialog: the dialog of "Diagrama de dispersión". It owns the analysis operator
// and the run's graphs; it is shown only when by-variables are chosen, to say whether the
// partitions share the graphs and whether the points are joined. The main window makes it
// for each run, so its choices start from their defaults every time.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/descriptive/partition_graphs.h"
#include "stats/descriptive/scatter_diagram_run.h"

class QCheckBox;

namespace corvana {

class FormularioQt;
class TOperGen;

class TFScatterGramDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFScatterGramDialog(QWidget* parent = nullptr);
  ~TFScatterGramDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the dialog as they stand.
  TOpcionesDiagramaDeDispersion Opciones() const;

  QCheckBox* cbParEnMismoGrafico;
  QCheckBox* cbConnected;
  std::unique_ptr<TOperGen> Metodo;
  // The graphs of the run, with the tag of cbParEnMismoGrafico.
  TGraficosDeLaCorrida Corrida;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana

// TSPLOTMDialog: the dialog of the scatter-plot matrix. The command has no options, so the
// dialog is never shown: it owns the analysis operator and the run's graphs, and the main
// window makes it for each run.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/descriptive/partition_graphs.h"

namespace corvana {

class FormularioQt;
class TOperGen;

class TSPLOTMDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TSPLOTMDialog(QWidget* parent = nullptr);
  ~TSPLOTMDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);

  std::unique_ptr<TOperGen> Metodo;
  TGraficosDeLaCorrida Corrida;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana

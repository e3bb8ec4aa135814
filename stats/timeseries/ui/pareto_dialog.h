// TFDiagramadeparetoDialog: the form of "Diagrama de Pareto". It has no options and is never
// shown: it owns the analysis operator, whose run goes from the variable selector straight
// to the diagram and its tables. The main window creates one for each run.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "core/numeric/real_vector.h"

namespace corvana {

class FormularioQt;
class TOperGen;

class TFDiagramadeparetoDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFDiagramadeparetoDialog(QWidget* parent = nullptr);
  ~TFDiagramadeparetoDialog() override;

  // The compute method the operator calls once per partition.
  void metodoAlgoritmo(TOperGen& operador);

  TvectorReal ErroresTotales;  // the grand totals of the last partition
  std::unique_ptr<TOperGen> Metodo;

 private:
  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana

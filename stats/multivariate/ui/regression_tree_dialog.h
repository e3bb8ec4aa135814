// TFRegressionTreeDialog: the form of "Árboles de clasificación-regresión". It owns the
// analysis operator, shows itself modally on the first partition of a run and reads its
// choices into the options of the run (stats/multivariate/regression_tree_run.h). The main
// window makes it for each run, so its choices start from their defaults.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/multivariate/regression_tree_run.h"

class QLineEdit;
class QSpinBox;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TOperGen;

class TFRegressionTreeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFRegressionTreeDialog(QWidget* parent = nullptr);
  ~TFRegressionTreeDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the form as they stand: a threshold that is no number reads 0, a minimum
  // size below 1 reads 1.
  TOpcionesArbolesCR Opciones() const;

  GrupoDeRadio* rgMedidas;
  QLineEdit* edUmbral;
  QSpinBox* seTamanoMinimo;

  std::unique_ptr<TOperGen> Metodo;

 private:
  void FormCreate();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana

// TRidgeRegressionDialog: the form of "Estadísticas > Ridge regression", made for one run and
// released after it. It owns the analysis operator; it shows itself modally on the first
// partition of a run, reads its fields into the options of the run
// (stats/ecology/ridge_regression_run.h) and rewrites an unusable validation share.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/ecology/ridge_regression_run.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace corvana {

class FormularioQt;
class TOperGen;

class TRidgeRegressionDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TRidgeRegressionDialog(QWidget* parent = nullptr);
  ~TRidgeRegressionDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the form as they stand; an unusable validation share is replaced by 0.3,
  // in the options and in its field.
  TOpcionesRidge Opciones();

  QSpinBox* SpinEdit1;
  QLineEdit* lbLambdaMinimo;
  QLineEdit* lblLambdaMaximo;
  QCheckBox* cbPlotLambda;
  QLineEdit* leCrossValidationFraction;
  QCheckBox* cbPredichos;
  QCheckBox* cbSobreescribir;
  QCheckBox* cbGuardarCoeficientesdeRegresion;

  std::unique_ptr<TOperGen> Metodo;

 private:
  void FormCreate();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana

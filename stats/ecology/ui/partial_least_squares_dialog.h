// TFpartialLeastSquareDialog: the form of "Mínimos cuadrados parciales (PLS)". It owns the
// analysis operator and the regression engine; it shows itself modally on the first
// partition of a run and reads its choices into the options of the run
// (stats/ecology/partial_least_squares_run.h). The main window keeps it for the whole
// program run, so the engine's matrices persist from one run to the next.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

#include "stats/ecology/partial_least_squares_run.h"

class QCheckBox;
class QLabel;
class QShowEvent;
class QSpinBox;
class QWidget;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;
class TOperGen;
class TPartialLeastSquare;

class TFpartialLeastSquareDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFpartialLeastSquareDialog(QWidget* parent = nullptr);
  ~TFpartialLeastSquareDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // The choices of the form as they stand.
  TOpcionesPLS Opciones() const;

  // The handlers of the controls.
  void FormShow();
  void cbGuardarVariablesLatentesClick();
  void cbTriplotClick();

  GrupoDeRadio* RadioGroup1;
  QWidget* PanelRoots;
  QSpinBox* SpinEdit1;
  QLabel* Label1;
  QCheckBox* cbGuardarVariablesLatentes;
  QCheckBox* CbEstandarizarYs;
  QCheckBox* CbEstandarizarXs;
  QCheckBox* cbSobreescribir;
  QCheckBox* cbTriplot;

  std::unique_ptr<TOperGen> Metodo;
  // The engine of every run: its matrices stay until the next run.
  std::unique_ptr<TPartialLeastSquare> PLS;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void FormCreate();

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana

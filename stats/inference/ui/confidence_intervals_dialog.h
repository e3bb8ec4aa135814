// TIntervalosDialog: the options of "Intervalos de confianza": the level, the parametric or
// the bootstrap road and its resamples, the side, the statistics and the success criterion
// of the proportion. The main window keeps one for the whole run of the program.
#pragma once

#include "stats/inference/confidence_intervals.h"
#include "stats/inference/ui/test_dialog_frame.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

namespace corvana {

class GrupoDeRadio;

class TIntervalosDialog : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TIntervalosDialog(QWidget* parent = nullptr);

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesIntervalos Opciones() const;

  QSpinBox* SpinEdit1;  // "Confianza", by its arrows only
  GrupoDeRadio* RadioGroup2;
  QSpinBox* SpinEdit2;
  GrupoDeRadio* RadioGroup3;
  QCheckBox *cbMedia, *CbMediana, *CbVarianza, *CbProporcion, *cbPercentil;
  QSpinBox* sePercentil;
  QGroupBox* GroupBox2;
  GrupoDeRadio* RadioGroup1;
  QLineEdit* Edit1;

 private:
  // What RadioGroup2Click, cbPercentilClick and CbProporcionClick show and enable.
  void Actualizar();
};

}  // namespace corvana

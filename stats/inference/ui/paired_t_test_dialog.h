// TTestTApareadoDialog: the options of "Prueba T (muestras apareadas)": the alternative, the
// confidence interval of the mean difference and its level, and the columns of the table.
// The main window keeps one for the whole run of the program, so its choices carry over.
#pragma once

#include "stats/inference/paired_t_test.h"
#include "stats/inference/ui/test_dialog_frame.h"

class QCheckBox;
class QSpinBox;

namespace corvana {

class GrupoDeRadio;

class TTestTApareadoDialog : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TTestTApareadoDialog(QWidget* parent = nullptr);

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesPruebaTApareada Opciones() const;

  GrupoDeRadio* rgTipodeprueba;
  QCheckBox* cbIntervalo;
  QSpinBox* SpinEdit1;
  QCheckBox *cbn, *cbmdif, *cbdedif, *cbt, *cbp, *cbMedias;
};

}  // namespace corvana

// TTestUnParametroDialog: the options of "Prueba t para una media": the value under H0, the
// alternative, the confidence interval and its level, and the columns of the table.
#pragma once

#include "stats/inference/one_sample_t_test.h"
#include "stats/inference/ui/test_dialog_frame.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace corvana {

class GrupoDeRadio;

class TTestUnParametroDialog : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TTestUnParametroDialog(QWidget* parent = nullptr);

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesPruebaTUnaMedia Opciones() const;

  QLabel* Label1;
  QLineEdit* Edit1;
  GrupoDeRadio* RadioGroup1;
  QCheckBox* cbIntervalo;
  QSpinBox* SpinEdit1;
  QCheckBox *cbn, *cbmedia, *cbds, *cbt, *cbp;
};

}  // namespace corvana

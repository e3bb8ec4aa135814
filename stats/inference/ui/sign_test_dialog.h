// TTestSignoDialog: the columns of "Prueba del  signo" for paired observations.
#pragma once

#include "stats/inference/sign_test.h"
#include "stats/inference/ui/test_dialog_frame.h"

class QCheckBox;

namespace corvana {

class TTestSignoDialog : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TTestSignoDialog(QWidget* parent = nullptr);

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesPruebaDelSigno Opciones() const;

  QCheckBox *cbn, *cbnplus, *cbnminus, *cbncero, *cbmdif, *cbdedif, *cbp, *cbZ;
};

}  // namespace corvana

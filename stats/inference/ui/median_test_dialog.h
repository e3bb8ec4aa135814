// TTestDeLaMedianaDialog: the columns of the two-sample median test.
#pragma once

#include "stats/inference/median_test.h"
#include "stats/inference/ui/descriptive_boxes.h"
#include "stats/inference/ui/test_dialog_frame.h"

namespace corvana {

// Its check box pointers have no initializers here, so they are indeterminate until the
// constructor assigns them; nothing may read them earlier.
class TTestDeLaMedianaDialog : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TTestDeLaMedianaDialog(QWidget* parent = nullptr);

  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesMediana Opciones() const;

  TCasillasDescriptivasQt descriptivas;
  QCheckBox *cbp, *cbX1M, *cbX2M, *cbmediana;
};

}  // namespace corvana

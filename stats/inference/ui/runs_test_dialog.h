// TTestRachasDialog: the options of "Prueba de rachas": the cut-off (mean, median or a
// typed value) and the columns of the table.
#pragma once

#include "stats/inference/runs_test_run.h"
#include "stats/inference/ui/test_dialog_frame.h"

class QCheckBox;
class QLineEdit;

namespace corvana {

class GrupoDeRadio;

class TTestRachasDialog : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TTestRachasDialog(QWidget* parent = nullptr);

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesRachas Opciones() const;

  GrupoDeRadio* OpcionesCorte;  // "Opciones"
  QLineEdit* Edit1;
  QCheckBox *cbN, *cbr, *cbn1, *cbm, *cbn2, *cbZ, *cbp;
};

}  // namespace corvana

// TIrwinFisherDialog: the options of "Prueba de Irwin-Fisher para comparación de
// proporciones": the criterion for a success, its typed threshold, and the columns.
#pragma once

#include "stats/inference/irwin_fisher.h"
#include "stats/inference/ui/test_dialog_frame.h"

class QCheckBox;
class QLineEdit;

namespace corvana {

class GrupoDeRadio;

class TIrwinFisherDialog : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TIrwinFisherDialog(QWidget* parent = nullptr);

  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesIrwinFisher Opciones() const;
  // Shows Edit1 beside the chosen item when that item takes a typed threshold.
  void RadioGroup1Click();

  GrupoDeRadio* RadioGroup1;
  QLineEdit* Edit1;
  QCheckBox *cbn1, *cbn2, *cbp1, *cbp2, *cbdelta, *cbp;

 private:
  // The chosen criterion, numbered from 1.
  int Criterio() const;
};

}  // namespace corvana

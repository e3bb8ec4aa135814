// TBellDoksumDialog: the columns of Bell-Doksum's normal-scores test.
#pragma once

#include "stats/inference/normal_scores.h"
#include "stats/inference/ui/descriptive_boxes.h"
#include "stats/inference/ui/test_dialog_frame.h"

namespace corvana {

class TBellDoksumDialog : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TBellDoksumDialog(QWidget* parent = nullptr);

  void MetodoAlgoritmo(TOperGen& operador);
  // Reads the boxes as they stand at the call.
  TOpcionesBellDoksum Opciones() const;

  TCasillasDescriptivasQt descriptivas;
  // The constructor sets these through the callback it gives to descriptivas.Crear, and Opciones
  // reads them with no null check.
  QCheckBox *cbzs1, *cbzs2, *cbp;
};

}  // namespace corvana

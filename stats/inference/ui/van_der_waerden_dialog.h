// TVanDerWaerdenDialog: the columns of van der Waerden's normal-scores test.
#pragma once

#include "stats/inference/normal_scores.h"
#include "stats/inference/ui/descriptive_boxes.h"
#include "stats/inference/ui/test_dialog_frame.h"

namespace corvana {

class TVanDerWaerdenDialog : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TVanDerWaerdenDialog(QWidget* parent = nullptr);

  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesVanDerWaerden Opciones() const;

  TCasillasDescriptivasQt descriptivas;
  QCheckBox *cbzs1, *cbzs2, *cbp, *cbZ;
};

}  // namespace corvana

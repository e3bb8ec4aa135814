// TWilcoxonDialog: the columns of "Prueba de Wilcoxon (muestras apareadas)".
#pragma once

#include "stats/inference/ui/test_dialog_frame.h"
#include "stats/inference/wilcoxon_signed_rank.h"

class QCheckBox;

namespace corvana {

class TWilcoxonDialog : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TWilcoxonDialog(QWidget* parent = nullptr);

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesWilcoxonApareada Opciones() const;

  QCheckBox *cbn, *CbSR, *cbp, *cbZ, *cbdedif, *cbmdif, *cbESR, *cbVSR;
};

}  // namespace corvana

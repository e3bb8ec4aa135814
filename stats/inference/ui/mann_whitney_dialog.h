// TMannWitneyDialog: the columns and the exact road of "Prueba de Wilcoxon para muestras
// independientes".
#pragma once

#include "stats/inference/ui/test_dialog_frame.h"
#include "stats/inference/wilcoxon_two_samples.h"

class QCheckBox;

namespace corvana {

class TMannWitneyDialog : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TMannWitneyDialog(QWidget* parent = nullptr);

  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesWilcoxonDosMuestras Opciones() const;

  QCheckBox *cbn1, *cbn2, *cbrm1, *cbrm2, *cbp, *cbmed1, *Cbmed2, *cbm1, *cbm2, *cbDE1, *cbde2,
      *cbU, *cbExacta;
};

}  // namespace corvana

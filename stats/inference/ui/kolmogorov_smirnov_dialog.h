// TKomogorovSmirnovDialog: the columns of the two-sample Kolmogorov-Smirnov test.
#pragma once

#include "stats/inference/kolmogorov_smirnov_two_samples.h"
#include "stats/inference/ui/descriptive_boxes.h"
#include "stats/inference/ui/test_dialog_frame.h"

namespace corvana {

// The boxes are the only store of the options: Opciones() builds a fresh value from them at each
// call.
class TKomogorovSmirnovDialog : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TKomogorovSmirnovDialog(QWidget* parent = nullptr);

  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesKolmogorovSmirnov Opciones() const;

  // Its ticks reach the options through Estado(), apart from cbp and cbks, which are read
  // directly.
  TCasillasDescriptivasQt descriptivas;
  QCheckBox *cbp, *cbks;
};

}  // namespace corvana

// TFShapiroWilksModificado: the form of "Prueba de Normalidad (Shapiro-Wilks modificado)". It
// has no options and is never shown: it holds the operator, whose run goes from the variable
// selector straight to the results.
#pragma once

#include "stats/inference/ui/test_dialog_frame.h"

namespace corvana {

class TFShapiroWilksModificado : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TFShapiroWilksModificado(QWidget* parent = nullptr);
};

}  // namespace corvana

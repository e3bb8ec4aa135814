// TFFriedmandialog: the options of "Prueba de Friedman": whether the treatments are compared
// a posteriori, and at which level.
#pragma once

#include "stats/inference/friedman.h"
#include "stats/inference/ui/test_dialog_frame.h"

class QCheckBox;

namespace corvana {

class GrupoDeRadio;

class TFFriedmandialog : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TFFriedmandialog(QWidget* parent = nullptr);

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesFriedman Opciones() const;

  QCheckBox* cbPruebasaposteriori;
  GrupoDeRadio* rgNivel;
};

}  // namespace corvana

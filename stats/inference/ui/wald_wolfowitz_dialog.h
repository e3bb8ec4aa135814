// TWaldWolfowitzDialog: the columns of "Prueba de Wald-Wolfowitz".
#pragma once

#include "stats/inference/ui/test_dialog_frame.h"
#include "stats/inference/wald_wolfowitz.h"

class QCheckBox;

namespace corvana {

class TWaldWolfowitzDialog : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TWaldWolfowitzDialog(QWidget* parent = nullptr);

  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesWaldWolfowitz Opciones() const;

  // Not owned through these pointers: Casilla makes each box a child of Bevel1, so Qt deletes it
  // with the dialog.
  QCheckBox *cbN, *cbn1, *cbn2, *cbm, *cbr, *cbZ, *cbp;
};

}  // namespace corvana

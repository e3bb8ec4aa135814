/*
 * Offers the columns of the Wald-Wolfowitz runs test, all ticked at first, and runs it on two
 * samples. The constructor builds the boxes and connects the compute method to the operator. On an
 * accepted call the ticks are copied into a new TPruebaWaldWolfowitz, which CompararDosMuestras
 * then drives.
 */
#include "stats/inference/ui/wald_wolfowitz_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "texts/inference.h"

namespace corvana {

TWaldWolfowitzDialog::TWaldWolfowitzDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "WaldWolfowitzDialog") {
  cbN = Casilla("cbN", Texto::RachasN, true);
  cbn1 = Casilla("cbn1", Texto::Rachasn1, true);
  cbn2 = Casilla("cbn2", Texto::Rachasn2, true);
  cbm = Casilla("cbm", Texto::RachasEsperanza, true, Texto::WaldHintEsperanza);
  cbr = Casilla("cbr", Texto::WaldRachas, true);
  cbZ = Casilla("cbZ", Texto::RachasZ, true, Texto::WaldHintZ);
  cbp = Casilla("cbp", Texto::PDosColas, true);
  auto* cuerpo = new QVBoxLayout;
  for (QCheckBox* c : {cbN, cbn1, cbn2, cbm, cbr, cbZ, cbp}) cuerpo->addWidget(c);
  Armar(cuerpo, Texto::WaldTitulo, "WaldWolfowitz", "wald");
  // Needs the operator made by Armar; it adds the classification-variable label on the X side.
  ComoPruebaDeDosMuestras();
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

TOpcionesWaldWolfowitz TWaldWolfowitzDialog::Opciones() const {
  return {.cbN = cbN->isChecked(),
          .cbn1 = cbn1->isChecked(),
          .cbn2 = cbn2->isChecked(),
          .cbm = cbm->isChecked(),
          .cbr = cbr->isChecked(),
          .cbZ = cbZ->isChecked(),
          .cbp = cbp->isChecked()};
}

void TWaldWolfowitzDialog::MetodoAlgoritmo(TOperGen& op) {
  if (!Aceptado(op)) return;
  // A new object per call keeps the runs of an earlier call out of this one.
  TPruebaWaldWolfowitz prueba(Opciones());
  CompararDosMuestras(op, prueba);
}

}  // namespace corvana

/*
 * Lets the user pick the output columns of the paired sign test and then runs it. The constructor
 * makes the check boxes and hangs the compute method on the operator that Armar creates. When the
 * operator calls that method, Aceptado shows the dialog if the run has just begun, and the boxes
 * are then read into the options given to PruebaDelSigno.
 */
#include "stats/inference/ui/sign_test_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>

#include "analysis/analysis_operator.h"
#include "texts/inference.h"

namespace corvana {

TTestSignoDialog::TTestSignoDialog(QWidget* parent) : TDialogoDePrueba(parent, "TestSignoDialog") {
  // The starting ticks come from the options struct, so its defaults are changed there and not
  // here.
  const TOpcionesPruebaDelSigno inicial;
  cbn = Casilla("cbn", Texto::ApareadaN, inicial.n);
  cbnplus = Casilla("cbnplus", Texto::SignoNMas, inicial.nplus);
  cbnminus = Casilla("cbnminus", Texto::SignoNMenos, inicial.nminus);
  cbncero = Casilla("cbncero", Texto::SignoNCero, inicial.ncero);
  cbmdif = Casilla("cbmdif", Texto::ApareadaMediaDif, inicial.mdif);
  cbdedif = Casilla("cbdedif", Texto::ApareadaDEDif, inicial.dedif);
  cbp = Casilla("cbp", Texto::ApareadaP, inicial.p);
  cbZ = Casilla("cbZ", Texto::ApareadaZ, inicial.Z);
  auto* cuerpo = new QGridLayout;
  int fila = 0;
  for (QCheckBox* c : {cbn, cbnplus, cbnminus, cbncero}) cuerpo->addWidget(c, fila++, 0);
  fila = 0;
  for (QCheckBox* c : {cbmdif, cbdedif, cbZ, cbp}) cuerpo->addWidget(c, fila++, 1);
  Armar(cuerpo, Texto::SignoTitulo, "TestSigno", "signo");
  // Must come after Armar, since Metodo is null until then.
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

TOpcionesPruebaDelSigno TTestSignoDialog::Opciones() const {
  return {.n = cbn->isChecked(),
          .nplus = cbnplus->isChecked(),
          .nminus = cbnminus->isChecked(),
          .ncero = cbncero->isChecked(),
          .mdif = cbmdif->isChecked(),
          .dedif = cbdedif->isChecked(),
          .p = cbp->isChecked(),
          .Z = cbZ->isChecked()};
}

void TTestSignoDialog::MetodoAlgoritmo(TOperGen& op) {
  if (!Aceptado(op)) return;
  PruebaDelSigno(op, Opciones());
}

}  // namespace corvana

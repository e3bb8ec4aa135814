/*
 * Lets the user choose the columns of the Wilcoxon signed-rank test for paired samples and starts
 * the calculation. The constructor fills a two-column grid with boxes and attaches the compute
 * method to the operator. That method stops if the dialog was cancelled, and otherwise passes the
 * current ticks on.
 */
#include "stats/inference/ui/wilcoxon_signed_rank_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>

#include "analysis/analysis_operator.h"
#include "core/ui/qt_text.h"
#include "texts/inference.h"

namespace corvana {

TWilcoxonDialog::TWilcoxonDialog(QWidget* parent) : TDialogoDePrueba(parent, "WilcoxonDialog") {
  // Armar gives its title to the operator and not to the window, so the caption is set here.
  setWindowTitle(QTexto(Texto::WilcoxonApareadaTitulo));
  const TOpcionesWilcoxonApareada inicial;
  cbn = Casilla("cbn", Texto::ApareadaN, inicial.n);
  CbSR = Casilla("CbSR", Texto::WilcoxonSR, inicial.SR, Texto::WilcoxonHintSR);
  cbp = Casilla("cbp", Texto::ApareadaP, inicial.p);
  cbZ = Casilla("cbZ", Texto::ApareadaZ, inicial.Z);
  cbdedif = Casilla("cbdedif", Texto::ApareadaDEDif, inicial.dedif);
  cbmdif = Casilla("cbmdif", Texto::ApareadaMediaDif, inicial.mdif);
  cbESR = Casilla("cbESR", Texto::WilcoxonESR, inicial.ESR);
  cbVSR = Casilla("cbVSR", Texto::WilcoxonVSR, inicial.VSR);
  auto* cuerpo = new QGridLayout;
  int fila = 0;
  for (QCheckBox* c : {cbn, CbSR, cbESR, cbVSR}) cuerpo->addWidget(c, fila++, 0);
  // Back to the top row, so the second column starts level with the first.
  fila = 0;
  for (QCheckBox* c : {cbmdif, cbdedif, cbZ, cbp}) cuerpo->addWidget(c, fila++, 1);
  // This test has no nickname of its own.
  Armar(cuerpo, Texto::WilcoxonApareadaTitulo, nullptr, "Wil");
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

TOpcionesWilcoxonApareada TWilcoxonDialog::Opciones() const {
  return {.n = cbn->isChecked(),
          .SR = CbSR->isChecked(),
          .p = cbp->isChecked(),
          .Z = cbZ->isChecked(),
          .dedif = cbdedif->isChecked(),
          .mdif = cbmdif->isChecked(),
          .ESR = cbESR->isChecked(),
          .VSR = cbVSR->isChecked()};
}

void TWilcoxonDialog::MetodoAlgoritmo(TOperGen& op) {
  if (!Aceptado(op)) return;
  // The temporary options live until this call returns, which is needed because the test object
  // inside keeps a reference to them.
  PruebaDeWilcoxonApareada(op, Opciones());
}

}  // namespace corvana

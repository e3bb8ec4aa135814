/*
 * Shows a two-sample test's options as check boxes and turns their state into a run of that test.
 * The constructor builds the boxes, places them in a grid and registers a callback with Metodo.
 * When that callback runs, MetodoAlgoritmo asks Aceptado(op) first, then builds the test object
 * from Opciones() and passes it to CompararDosMuestras.
 */
#include "stats/tests/ui/bell_doksum_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>

#include "analysis/analysis_operator.h"
#include "core/ui/qt_text.h"

namespace corvana {

TBellDoksumDialog::TBellDoksumDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "BellDoksumDialog") {
  setWindowTitle(QTexto(Texto::BDTitulo));
  TCasillasDescriptivasQt& d = descriptivas;
  d.cbn1 = Casilla("cbn1", Texto::Mannn1, true);
  d.cbn2 = Casilla("cbn2", Texto::Mannn2, true);
  cbzs1 = Casilla("cbzs1", Texto::SumaZScore1, false);
  cbzs2 = Casilla("cbzs2", Texto::SumaZScore2, false);
  cbp = Casilla("cbp", Texto::MannP, true);
  d.cbmed1 = Casilla("cbmed1", Texto::MannMediana1, false);
  d.Cbmed2 = Casilla("Cbmed2", Texto::MannMediana2, false);
  d.cbm1 = Casilla("cbm1", Texto::MannMedia1, true);
  d.cbm2 = Casilla("cbm2", Texto::MannMedia2, true);
  d.cbDE1 = Casilla("cbDE1", Texto::MannDE1, true);
  d.cbde2 = Casilla("cbde2", Texto::MannDE2, true);
  auto* cuerpo = new QGridLayout;
  // Colocar fills rows 0 to 3 and returns 4, so the two sums share row 4 and the p box goes to row
  // 5, in sample 2's column.
  int fila = d.Colocar(*cuerpo);
  cuerpo->addWidget(cbzs1, fila, 0);
  cuerpo->addWidget(cbzs2, fila++, 1);
  cuerpo->addWidget(cbp, fila, 1);
  Armar(cuerpo, Texto::BDTitulo, "Bell-Doksum", "bell");
  ComoPruebaDeDosMuestras();
  Metodo->Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

TOpcionesBellDoksum TBellDoksumDialog::Opciones() const {
  return {.descriptivas = descriptivas.Estado(),
          .cbzs1 = cbzs1->isChecked(),
          .cbzs2 = cbzs2->isChecked(),
          .cbp = cbp->isChecked()};
}

// One kernel serves every pair of the partition.
void TBellDoksumDialog::MetodoAlgoritmo(TOperGen& op) {
  if (!Aceptado(op)) return;
  TPruebaBellDoksum prueba(Opciones());
  CompararDosMuestras(op, prueba);
}

}  // namespace corvana

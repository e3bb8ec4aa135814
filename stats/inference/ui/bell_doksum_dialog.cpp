/*
 * Builds the column choices of the Bell-Doksum test and runs it. The constructor hands
 * MetodoAlgoritmo to Metodo->Algoritmo; once the dialog is accepted, that method reads the boxes
 * into a TOpcionesBellDoksum and leaves the run to CompararDosMuestras.
 */
#include "stats/inference/ui/bell_doksum_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>

#include "analysis/analysis_operator.h"
#include "core/ui/qt_text.h"
#include "texts/inference.h"

namespace corvana {

TBellDoksumDialog::TBellDoksumDialog(QWidget* parent)
    : TDialogoDePrueba(parent, "BellDoksumDialog") {
  setWindowTitle(QTexto(Texto::BDTitulo));
  TCasillasDescriptivasQt& d = descriptivas;
  // The callback makes the test's own three boxes, and the layout below uses their pointers, so
  // Crear has to run it before returning.
  d.Crear(*this, TOpcionesBellDoksum{}.descriptivas, [&] {
    cbzs1 = Casilla("cbzs1", Texto::SumaZScore1, false);
    cbzs2 = Casilla("cbzs2", Texto::SumaZScore2, false);
    cbp = Casilla("cbp", Texto::MannP, true);
  });
  auto* cuerpo = new QGridLayout;
  // If Colocar returns 4, cbzs1 and cbzs2 share row 4 and cbp goes to row 5.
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

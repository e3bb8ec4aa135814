/*
 * Creates the paired check boxes for the two samples on a dialog's panel, reads them back as
 * options and places them in a grid. Crear must run first, since Estado and Colocar use the box
 * pointers without a null test.
 */
#include "stats/inference/ui/descriptive_boxes.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>

#include "stats/inference/ui/test_dialog_frame.h"
#include "texts/inference.h"

namespace corvana {

void TCasillasDescriptivasQt::Crear(TDialogoDePrueba& dialogo, const TCasillasDescriptivas& m,
                                    const std::function<void()>& entre) {
  cbn1 = dialogo.Casilla("cbn1", Texto::Mannn1, m.cbn1);
  cbn2 = dialogo.Casilla("cbn2", Texto::Mannn2, m.cbn2);
  // Called unconditionally, so an empty function would throw std::bad_function_call; a dialog with
  // nothing to insert must pass one that does nothing.
  entre();
  cbmed1 = dialogo.Casilla("cbmed1", Texto::MannMediana1, m.cbmed1);
  Cbmed2 = dialogo.Casilla("Cbmed2", Texto::MannMediana2, m.Cbmed2);
  cbm1 = dialogo.Casilla("cbm1", Texto::MannMedia1, m.cbm1);
  cbm2 = dialogo.Casilla("cbm2", Texto::MannMedia2, m.cbm2);
  cbDE1 = dialogo.Casilla("cbDE1", Texto::MannDE1, m.cbDE1);
  cbde2 = dialogo.Casilla("cbde2", Texto::MannDE2, m.cbde2);
}

TCasillasDescriptivas TCasillasDescriptivasQt::Estado() const {
  // Designated initializers must follow the declaration order of the struct, which is why the
  // medians come last here though Crear makes them earlier.
  return {.cbn1 = cbn1->isChecked(),
          .cbn2 = cbn2->isChecked(),
          .cbm1 = cbm1->isChecked(),
          .cbm2 = cbm2->isChecked(),
          .cbDE1 = cbDE1->isChecked(),
          .cbde2 = cbde2->isChecked(),
          .cbmed1 = cbmed1->isChecked(),
          .Cbmed2 = Cbmed2->isChecked()};
}

int TCasillasDescriptivasQt::Colocar(QGridLayout& grilla) const {
  QCheckBox* const pares[][2] = {{cbn1, cbn2}, {cbm1, cbm2}, {cbDE1, cbde2}, {cbmed1, Cbmed2}};
  int fila = 0;
  for (const auto& par : pares) {
    grilla.addWidget(par[0], fila, 0);
    // The increment belongs to the second box, so both share a row; four pairs fill rows 0 to 3
    // and the result is 4.
    grilla.addWidget(par[1], fila++, 1);
  }
  return fila;
}

}  // namespace corvana

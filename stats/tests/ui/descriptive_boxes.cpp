/*
 * Reads eight shared check boxes into plain options and places them in a grid, one pair per row.
 */
#include "stats/tests/ui/descriptive_boxes.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>

namespace corvana {

// Call after the dialog has assigned all eight pointers: they start out null and are dereferenced
// here.
TCasillasDescriptivas TCasillasDescriptivasQt::Estado() const {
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
  // Row order comes from this table; its four pairs make the return value 4.
  QCheckBox* const pares[][2] = {{cbn1, cbn2}, {cbm1, cbm2}, {cbDE1, cbde2}, {cbmed1, Cbmed2}};
  int fila = 0;
  for (const auto& par : pares) {
    grilla.addWidget(par[0], fila, 0);
    grilla.addWidget(par[1], fila++, 1);
  }
  return fila;
}

}  // namespace corvana

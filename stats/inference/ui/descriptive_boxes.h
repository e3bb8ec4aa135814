// The check boxes of the descriptive columns that the two-sample test dialogs share, read
// into the run's options and laid out as the dialogs show them: sample 1 on the left,
// sample 2 on the right.
#pragma once

#include <functional>

#include "stats/inference/two_sample_description.h"

class QCheckBox;
class QGridLayout;

namespace corvana {

class TDialogoDePrueba;

struct TCasillasDescriptivasQt {
  QCheckBox *cbn1 = nullptr, *cbn2 = nullptr, *cbm1 = nullptr, *cbm2 = nullptr, *cbDE1 = nullptr,
            *cbde2 = nullptr, *cbmed1 = nullptr, *Cbmed2 = nullptr;

  // Makes the boxes on the dialog's panel in the dialogs' declaration order: n(1) and n(2),
  // then the boxes `entre` makes, then the medians, means and deviations; `marcadas` holds
  // their design-time states.
  void Crear(TDialogoDePrueba& dialogo, const TCasillasDescriptivas& marcadas,
             const std::function<void()>& entre);
  TCasillasDescriptivas Estado() const;
  // Rows n, mean, deviation and median from row 0; returns the next free row.
  int Colocar(QGridLayout& grilla) const;
};

}  // namespace corvana

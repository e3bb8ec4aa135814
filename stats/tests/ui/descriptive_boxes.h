// The check boxes of the descriptive columns that the two-sample test dialogs share, read
// into the run's options and laid out as the dialogs show them: sample 1 on the left,
// sample 2 on the right.
#pragma once

#include "stats/tests/two_sample_description.h"

class QCheckBox;
class QGridLayout;

namespace corvana {

struct TCasillasDescriptivasQt {
  QCheckBox *cbn1 = nullptr, *cbn2 = nullptr, *cbm1 = nullptr, *cbm2 = nullptr,
            *cbDE1 = nullptr, *cbde2 = nullptr, *cbmed1 = nullptr, *Cbmed2 = nullptr;

  TCasillasDescriptivas Estado() const;
  // Rows n, mean, deviation and median from row 0; returns the next free row.
  int Colocar(QGridLayout& grilla) const;
};

}  // namespace corvana

#pragma once

#include "data/table/grilla.h"

namespace corvana {

// How many of the table's columns are shown (hidden columns are left out).
inline int CamposVisibles(const TGrilla& tabla) {
  int n = 0;
  for (int j = 1; j <= tabla.LeerNroCampos(); ++j)
    if (tabla.getvisible(j)) ++n;
  return n;
}

}  // namespace corvana

// TPaleta: the fixed colours from which series and chart elements take theirs. Builders
// colour series number k with entry (k mod 26) + 1, so series never come out black or white.
#pragma once

#include "core/color.h"

namespace corvana {

class TPaleta {
 public:
  // The number of named colours, black (0) to white (27).
  static constexpr int ColoresConNombre = 28;

  // White below 0, the entry's colour from 0 to 27, black beyond.
  static TColor Getcolor(int i);
};

}  // namespace corvana

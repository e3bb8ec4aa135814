// TStarPlotSerie: the series of a star plot, one star per case.
#pragma once

#include "charts/series.h"

namespace corvana {

class TStarPlotSerie : public TSerie {
 public:
  using TSerie::TSerie;

  // Stars per row of the grid; a value below 1 counts as 1.
  int columnasenelarreglo = 1;
};

}  // namespace corvana

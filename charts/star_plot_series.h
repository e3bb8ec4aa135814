// TStarPlotSerie: the series of a star plot, one star per case.
#pragma once

#include "charts/series.h"

namespace corvana {

class TStarPlotSerie : public TSerie {
 public:
  using TSerie::TSerie;
};

}  // namespace corvana

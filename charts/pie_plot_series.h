// TPiePlotSerie: the series of a pie chart, one slice per item.
#pragma once

#include "charts/series.h"

namespace corvana {

class TPiePlotSerie : public TSerie {
 public:
  using TSerie::TSerie;
};

}  // namespace corvana

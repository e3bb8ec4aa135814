// TSerieIntervalos: the simulated confidence intervals, one per sample.
#pragma once

#include "charts/series.h"

namespace corvana {

class TSerieIntervalos : public TSerie {
 public:
  using TSerie::TSerie;
};

}  // namespace corvana

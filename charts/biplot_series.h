// TSerieGraficaBiplot: the series of a biplot: points of the cases and arrows of the variables.
#pragma once

#include "charts/series.h"

namespace corvana {

class TSerieGraficaBiplot : public TSerie {
 public:
  using TSerie::TSerie;
};

}  // namespace corvana

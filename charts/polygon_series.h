// TSeriePoligonos: a series whose items are polygons, as nonlinear mixed-model fits draw them.
#pragma once

#include <string>

#include "charts/series.h"

namespace corvana {

class TSeriePoligonos : public TSerie {
 public:
  using TSerie::TSerie;

  // The zone the polygons belong to and the variable they summarise.
  int grupo = 0;
  std::string Variable;
};

}  // namespace corvana

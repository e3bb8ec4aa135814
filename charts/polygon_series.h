// TSeriePoligonos: a series whose items are polygons, as nonlinear mixed-model fits draw them.
#pragma once

#include "charts/series.h"

namespace corvana {

class TSeriePoligonos : public TSerie {
 public:
  using TSerie::TSerie;
};

}  // namespace corvana

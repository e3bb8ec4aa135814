// TseriedeContornos: the contour lines drawn around the points of a series.
#pragma once

#include "charts/series.h"

namespace corvana {

class TseriedeContornos : public TSerie {
 public:
  using TSerie::TSerie;
};

}  // namespace corvana

// TSerieDensidad: the density curves of distributions with their parameters.
#pragma once

#include "charts/series.h"

namespace corvana {

class TSerieDensidad : public TSerie {
 public:
  using TSerie::TSerie;
};

}  // namespace corvana

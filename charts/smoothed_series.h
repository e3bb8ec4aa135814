// TSerieSuavizada: a scatter plot with the curve of a smoother through it.
#pragma once

#include "charts/series.h"

namespace corvana {

class TSerieSuavizada : public TSerie {
 public:
  using TSerie::TSerie;
};

}  // namespace corvana

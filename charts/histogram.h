// THistograma: the series of a histogram, one bar per class.
#pragma once

#include "charts/series.h"

namespace corvana {

class THistograma : public TSerie {
 public:
  using TSerie::TSerie;
};

}  // namespace corvana

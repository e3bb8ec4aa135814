// THistograma: the series of a histogram, one bar per class.
#pragma once

#include "charts/series.h"

namespace corvana {

class THistograma : public TSerie {
 public:
  using TSerie::TSerie;

  // Bar borders drawn: the bars keep half the axis pen clear instead of all of it.
  bool Fseparadores = true;
};

}  // namespace corvana

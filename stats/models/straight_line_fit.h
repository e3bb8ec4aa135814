// Trecta: the least-squares straight line y = alfa + beta*x, which the nonlinear model
// catalogue and the mixed models' starting-value searches fit to linearised data.
#pragma once

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"

namespace corvana {

class Trecta {
 public:
  // Fits the line to the pairs where x and y are both valid. Without such a pair alfa and
  // beta keep their values; without spread in x both become MissingValue.
  void estimar();

  TvectorReal y;
  TvectorReal x;
  double alfa = MissingValue;
  double beta = MissingValue;
};

}  // namespace corvana

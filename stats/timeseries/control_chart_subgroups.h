// The subgroups of the variables and modified control charts: one record is one subgroup and
// the Y variables chosen are its observations; a missing observation is skipped.
#pragma once

#include <vector>

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"

namespace corvana {

class TOperGen;

// What one subgroup's valid observations give; mean, sums and extremes missing without any.
struct TSubgrupoDeControl {
  int m = 0;  // valid observations
  long double suma = 0;
  double media = MissingValue;
  double ssc = MissingValue;  // corrected sum of squares, two passes
  double minimo = MissingValue;
  double maximo = MissingValue;
};

// The operator's Y variables over the partition, one vector each.
std::vector<TvectorReal> ObservacionesDeSubgrupos(const TOperGen& op);
// Record i's subgroup over the given observations.
TSubgrupoDeControl SubgrupoDeControl(const std::vector<TvectorReal>& observaciones, int i);

}  // namespace corvana

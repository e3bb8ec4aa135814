// PruebadeRachas: the runs test of a two-valued sequence, whether its order is random.
// The one-sample runs test codes a variable above and below a cut-off; the Wald-Wolfowitz
// test codes the pooled sorted sample by group.
#pragma once

#include <string>
#include <vector>

#include "core/missing_value.h"

namespace corvana {

class TvectorReal;

struct TRachas {
  int r = 0;                // the number of runs
  int nn1 = 0;              // the class of the last element's value (summed frequencies)
  int nn2 = 0;              // the other class
  double m = MissingValue;  // E(R)
  double z = MissingValue;  // |r - E(R)| / sd, without continuity correction
  // Normal road: two-sided. Exact road: S = P(R <= r).
  double p = MissingValue;
  // The exact road was taken (both classes below 31); distribucion then holds P(R = k)
  // for k = 0 .. nn1 + nn2.
  bool exacta = false;
  std::vector<double> distribucion;
  bool error = false;
  std::string errormessage;

  // The two-sided probability of the exact road: min(1, 2 min(P(R <= r), P(R >= r))); the
  // normal road's p as it is.
  double PDosColas() const;
};

// Values are compared for exact equality; an element's frequency counts in its class size.
TRachas PruebadeRachas(const TvectorReal& y);
// The same test from its counts: r runs, nn1 elements in the class of the last one and nn2
// in the other; for callers that count while coding their values.
TRachas PruebadeRachas(int r, int nn1, int nn2);

// P(R = k), k = 0 .. n1 + n2, for a random order of n1 and n2 elements of two kinds.
std::vector<double> DistribucionDeRachas(int n1, int n2);

}  // namespace corvana

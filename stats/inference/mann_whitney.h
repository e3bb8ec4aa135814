// TMannWhitney: the Wilcoxon rank-sum (Mann-Whitney U) test of two independent samples held
// in one vector: each sample's mean, deviation, median and mean rank, the rank sum W of the
// smaller sample, U and a two-sided p, exact by enumerating every assignment of the
// observed ranks for small samples when asked, from the normal approximation with the tie
// correction otherwise.
#pragma once

#include <string>

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"

namespace corvana {

class TMannWhitney {
 public:
  // On entry whether the caller wants the exact p; after a successful execute whether the
  // exact road was taken.
  bool exacta = false;
  // The pooled observations; case 0 marks sample 1, case 1 sample 2, other cases neither.
  TvectorReal y;
  int nn1 = 0, nn2 = 0;
  double m1 = MissingValue, m2 = MissingValue;
  double ds1 = MissingValue, ds2 = MissingValue;
  double med1 = MissingValue, med2 = MissingValue;
  double mr1 = MissingValue, mr2 = MissingValue;
  // The rank sum of the smaller sample (of sample 1 when the sizes are equal).
  double W = MissingValue;

  // False with the reason in ErrorMessage when the samples cannot be compared; the sizes and
  // the descriptive statistics are computed even then.
  bool execute();
  double U() const { return FU; }
  double P() const { return FP; }
  const std::string& ErrorMessage() const { return FErrorMessage; }

 private:
  // W and U of ranks laid out in group order: the first nn1 belong to sample 1.
  void doit(const TvectorReal& R);

  double FU = MissingValue;
  double FP = MissingValue;
  std::string FErrorMessage;
};

}  // namespace corvana

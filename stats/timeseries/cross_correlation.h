// The cross-correlation function of two series over the lags -Lmax..Lmax, and the standard
// errors that its table and graph print beside it. The records hold missing values in place;
// a pair with a missing member takes no part in a sum.
#pragma once

#include <vector>

namespace corvana {

class TSerieTiempo;

struct TCorrelacionesCruzadas {
  int Lmax = 0;
  // By table row i = 1..2 Lmax + 1 (index i - 1), the row of lag l = i - Lmax - 1. A
  // correlation that does not exist (a series without spread, a divisor d(l) <= 0) is NaN,
  // and so is every standard error computed from it.
  std::vector<double> r;
  std::vector<double> se;
};

// Lmax = trunc(K/2) + 1, K the first series' lag count (N div 2, N the records). r(l) sums
// (X(t) - mean X)(Y(t - l) - mean Y) over the t whose pair is valid and divides by d(l) s,
// d(l) = N - |l| - nMiss (N - 1 - nMiss at l = 0), s = sqrt(Var X Var Y) over each series'
// valid values, nMiss the records with a missing member.
TCorrelacionesCruzadas CorrelacionesCruzadas(TSerieTiempo& X, const TSerieTiempo& Y);

// The standard errors of the rows, N the records: sqrt(1/N) at l = 0; at l < 0 from the
// correlations of lags 1..|l|; at l > 0 from those of the first l rows of the table (lags
// -Lmax..-Lmax + l - 1): sqrt((1 + 2 [sum of their squares]) / N).
std::vector<double> ErroresEstandarDeCorrelacionesCruzadas(const std::vector<double>& r, int Lmax,
                                                           int N);

}  // namespace corvana

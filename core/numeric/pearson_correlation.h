// The Pearson correlation of paired observations with its two-sided t-test p-value, the one
// routine behind every correlation of the program (measure matrices, model selection). The
// sums are centred on the pair's own means in two passes, so a large common offset in the
// data does not cancel the digits that the correlation is made of.
#pragma once

#include <span>

#include "core/missing_value.h"

namespace corvana {

// Centred sums of k complete pairs: the means, the corrected sums of squares and the
// corrected sum of cross products.
struct SumasCentradas {
  int k = 0;
  double mediaX = 0, mediaY = 0;
  double Cxx = 0, Cyy = 0, Cxy = 0;
};

// x and y hold the complete pairs only, of the same length.
SumasCentradas SumarCentrado(std::span<const double> x, std::span<const double> y);
// The same with the means already known (MediaCorregida of x and of y), for callers that
// pair one series with many others.
SumasCentradas SumarCentrado(std::span<const double> x, std::span<const double> y, double mediaX,
                             double mediaY);

// The mean with one correction pass: the residuals' mean recovers what the first sum lost.
double MediaCorregida(std::span<const double> v);

struct CorrelacionConP {
  double valor = MissingValue;
  double p = MissingValue;
  int n = 0;
};

// Over the k pairs: value and p missing when k < 2. A zero denominator gives value 0 and p 1
// when the cross product is 0 as well, else a missing value. Otherwise p is missing at k = 2,
// 0 when |r| >= 1, and else 2(1 - F_t(|r| / sqrt((1 - r^2)/(k - 2)); k - 2)).
CorrelacionConP CorrelacionDePearson(const SumasCentradas& s);
CorrelacionConP CorrelacionDePearson(std::span<const double> x, std::span<const double> y);

// The two-sided t-test p-value of a correlation r over k >= 3 pairs, |r| < 1.
double PValorDeCorrelacion(double r, int k);

}  // namespace corvana

// The normal law, parametrised by its mean and its variance (not the standard deviation):
// distribution function, density, quantile and the density as an integrand.
#pragma once

#include "core/numeric/univariate_function.h"

namespace corvana {

// P(X <= X) by the polynomial approximation of Abramowitz and Stegun 26.2.17 (absolute
// error below 7.5e-8); exactly 0.5 at the mean. Missing for a missing X or a variance <= 0.
double NormalDFunction(double X, double mean, double variance);
// The density at Y; missing for a variance <= 0.
double NormalDensityFunction(double Y, double mean, double variance);
// The p-quantile by algorithm AS 111; missing unless 0 < p < 1, or for a variance <= 0.
double InverseNormalDFunction(double p, double mean, double variance);
// The standard normal p-quantile refined from the AS 111 value (good to about 6 digits) by
// `pasos` Newton steps on the distribution function. The steps work in the tail that p lies in,
// where erfc keeps every digit of a small probability and 1 - p is exact for p >= 0.5; each one
// squares the relative error, so one brings it near the last digits and three to them. Missing
// unless 0 < p < 1.
double CuantilNormalRefinado(double p, int pasos);

// NormalDensityFunction(x, rp1 = mean, rp2 = variance).
class TNormalDensityFunction : public TFunction {
 public:
  double Evaluar(double x) override;
};

}  // namespace corvana

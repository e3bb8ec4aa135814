// The chi-square law, central and noncentral. The noncentrality L is the mean of the
// Poisson mixing weights e^-L L^j / j!, half of the parameter of the convention whose
// weights are e^(-λ/2) (λ/2)^j / j!.
#pragma once

#include "core/numeric/univariate_function.h"

namespace corvana {

// P(X <= X) with v degrees of freedom: missing when L < 0 or v < 1; 0 for X <= 0; the
// noncentral function when L != 0; exactly 1 when X / v > 100; else P(v/2, X/2).
double ChiSquareDFunction(double X, int v, double L);
// The noncentral distribution function as the Poisson mixture of P(n/2 + j, u/2); 0 for
// u <= 0, missing when L < 0 or n < 1.
double NCChiSquareDFunction(double u, int n, double L);
// The density as the Poisson mixture of central densities; 0 for u <= 0. The weights use
// ln(L + 1e-9), so L = 0 gives the central density to about 1e-9 relative.
double ChiSquareDensityFunction(double u, int n, double L);
// The p-quantile by bisection to 1e-6 from [0, 10n] (for n above about 1.1e5, from 10 standard
// deviations about its normal approximation); missing when n <= 0 or no bracket.
double InverseChiSquareDFunction(double p, int n, double L);

// ChiSquareDensityFunction(x, ip1 = degrees of freedom, rp1 = L).
class TChiSquareDensityFunction : public TFunction {
 public:
  double Evaluar(double x) override;
};

// ChiSquareDFunction(Y; ip1 = degrees of freedom, rp1 = L) minus the probability rp3.
class TFXChiSquareDFunction : public TUserFunction {
 public:
  double Ejecutar(TArgUnivar& X) override;
};

}  // namespace corvana

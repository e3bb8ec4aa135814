// The studentized range q(k, v) of k means with v degrees of freedom, on which the
// multiple comparisons rest: its distribution function, the range of k normals integrated
// over the distribution of the estimated standard deviation, and its quantile.
#pragma once

#include "core/numeric/univariate_function.h"

namespace corvana {

// P(q <= w): the range of k normals at w·s integrated over the distribution of
// s = sqrt(χ²_v / v), within 1e-9 for 2 <= k <= 120 and every v >= 1 (an expansion in 1/v is
// accurate only for large v, and wrong by far for the few error degrees of freedom of small
// experiments). Above 120 means the range of normals itself; 0 when
// w <= 0.002181 k + 0.0001; 1 when k = 1; missing when k < 1, or v < 1 where v counts.
double RangosEstudentizadosDFunction(double w, int k, int v);
// The q with P(q <= w) = p, by bisection to 1e-8 from [0, 10]; 0 when no bracket is found
// (p outside (0, 1)).
double InverseRangosEstudentizadosDFunction(double p, int k, int v);

// RangosEstudentizadosDFunction(Y, ip1 = k, Ip2 = v) minus the probability rp3.
class TFXRangosEstudentizadosDFunction : public TUserFunction {
 public:
  double Ejecutar(TArgUnivar& X) override;
};

}  // namespace corvana

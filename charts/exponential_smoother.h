// TExponencialSmooth: exponential smoothing of the Y values in X order: simple, double (the
// simple smoothing smoothed again) and Holt's linear trend, whose trend goes to column 4.
#pragma once

#include "charts/smoother.h"

namespace corvana {

class TExponencialSmooth : public TSuavizador {
 public:
  // Every method starts at s_1 = alfa * y_1. Simple: s_t = alfa y_t + (1 - alfa) s_(t-1);
  // double: the same recursion run again on s. Holt: level L_2 = y_2 and trend b_2 = y_2 -
  // y_1, then L_t = alfa (L_(t-1) + b_(t-1)) + (1 - alfa) y_t and b_t = gama b_(t-1) +
  // (1 - gama) (L_t - L_(t-1)); row 1 is missing. Another tipo writes s_1 only. A missing Y
  // makes its value and every later one missing.
  void execute() override;

  double alfa = 0;
  double gama = 0;
  int tipo = 0;  // 1 simple, 2 double, 3 Holt
};

}  // namespace corvana

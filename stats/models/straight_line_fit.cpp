/*
 * Fits a least-squares line in two passes over the valid pairs: the first gives the means, the
 * second the sums around them.
 */
#include "stats/models/straight_line_fit.h"

#include <algorithm>

namespace corvana {

void Trecta::estimar() {
  const int n = std::min(x.Count(), y.Count());
  long double sx = 0, sy = 0;
  int m = 0;
  for (int i = 1; i <= n; ++i) {
    if (!EsValido(x.Getvalue(i)) || !EsValido(y.Getvalue(i))) continue;
    sx += x.Getvalue(i);
    sy += y.Getvalue(i);
    ++m;
  }
  if (m == 0) return;
  // Centred sums: the same line as the raw cross products, without their cancellation.
  const long double mx = sx / m, my = sy / m;
  long double sxy = 0, sxx = 0;
  for (int i = 1; i <= n; ++i) {
    if (!EsValido(x.Getvalue(i)) || !EsValido(y.Getvalue(i))) continue;
    const long double dx = x.Getvalue(i) - mx;
    sxy += dx * (y.Getvalue(i) - my);
    sxx += dx * dx;
  }
  if (sxx == 0) {
    alfa = beta = MissingValue;
    return;
  }
  // For x = 1, 2, 3 and y = 3, 5, 7, sxy is 4 and sxx is 2, so beta is 2 and alfa is 5 - 2 * 2 =
  // 1.
  beta = static_cast<double>(sxy / sxx);
  alfa = static_cast<double>(my - mx * (sxy / sxx));
}

}  // namespace corvana

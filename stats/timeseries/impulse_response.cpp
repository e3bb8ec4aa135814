/*
 * Computes the psi weights by a recursion on the weights already found and keeps them for both
 * getters; the orders and coefficients must be in place before the first call, since that call
 * fixes the result.
 */
#include "stats/timeseries/impulse_response.h"

#include <algorithm>

namespace corvana {

void TImpulseResponseFunction::Calcular_irf() {
  irf_vector.dim(std::max(N, 0));
  if (N >= 1) irf_vector.Setvalue(1, 1);
  for (int i = 2; i <= N; ++i) {
    double w = 0;
    for (int j = 1; j <= std::min(i - 1, p + d); ++j) w += Getvalue(j) * irf_vector.Getvalue(i - j);
    if (i - 1 <= q) w += Getvalue(p + i - 1);
    irf_vector.Setvalue(i, w);
  }
  irf_calculada = true;
}

double TImpulseResponseFunction::get_irf(int i) {
  if (!irf_calculada) Calcular_irf();
  return irf_vector.Getvalue(i);
}

int TImpulseResponseFunction::get_k_lags_irf() {
  if (!irf_calculada) Calcular_irf();
  return irf_vector.Count();
}

}  // namespace corvana

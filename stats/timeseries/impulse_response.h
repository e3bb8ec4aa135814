// TImpulseResponseFunction: the psi weights (impulse responses) of an ARMA model
// x(t) = phi(1) x(t-1) + ... + phi(p) x(t-p) + e(t) + theta(1) e(t-1) + ... + theta(q) e(t-q),
// whose coefficients are the object's own elements: 1..p the autoregressive ones, p + j the
// moving-average theta(j). The caller sets N, p, q and d and copies the coefficients in.
#pragma once

#include "core/numeric/real_vector.h"

namespace corvana {

class TImpulseResponseFunction : public TvectorReal {
 public:
  // Element i of the weights, psi(i - 1), i = 1..N; all N computed on first use.
  double get_irf(int i);
  // The number of weights: N once computed.
  int get_k_lags_irf();

  int N = 0;
  int p = 0;
  int q = 0;
  // Lengthens the autoregressive part of the recursion to elements 1..p + d.
  int d = 0;

 protected:
  bool irf_calculada = false;
  TvectorReal irf_vector;

 private:
  void Calcular_irf();
};

}  // namespace corvana

// TSerieTiempoDF: a TSerieTiempo whose missing elements (those holding exactly MissingValue)
// are replaced by their conditional expectation given every observed element, under a
// zero-mean ARMA model y = Psi e with the psi weights and innovation variance the caller
// supplies. Psi is unit lower-triangular Toeplitz, so the precision matrix Psi^-T Psi^-1 is
// reached through forward and backward substitutions; only its block over the missing
// positions is formed, so a series of 100,000 values needs no n x n matrix.
#pragma once

#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "stats/timeseries/time_series.h"

namespace corvana {

class TSerieTiempoDF : public TSerieTiempo {
 public:
  // Element i of the completed series, computed on first use; observed elements keep their
  // values.
  double get_Yvector(int i);

  // Set by the caller: psi(0), psi(1), ... at positions 1, 2, ..., at least as many as the
  // series has elements; and the innovation variance, which cancels from the predictions.
  TvectorReal irf;
  double S2 = 1;

  // The class of each position: 0 observed before the first missing one, 1 missing, 2
  // observed after the first missing one.
  TvectorReal Ivector;
  // The observed values of class 0, the predictions of class 1 and the observed values of
  // class 2, each in series order.
  TvectorReal X, Ym, Yg;
  // The precision matrix over the missing positions, inverted in place by the prediction.
  TStatMatrix S22;

 protected:
  bool Y_calculada = false;
  TvectorReal Yvector;

 private:
  void Calcular_Y();
};

}  // namespace corvana

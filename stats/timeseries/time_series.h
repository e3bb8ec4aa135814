// TSerieTiempo: a series of reals that computes, on first use and then from its cache, what
// the time-series analyses read of it: the sample autocorrelations with their standard
// errors, the partial autocorrelations (Durbin-Levinson) with theirs, the Box-Pierce and
// Ljung-Box statistics and the raw periodogram; and, uncached, the skewness and kurtosis
// about zero of model residuals. The caller sets every element before the first statistic
// is read and changes none afterwards.
#pragma once

#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TSerieTiempo : public TvectorReal {
 public:
  // r(k) and its Bartlett standard error, k = 1..K; MissingValue outside.
  double get_acf(int k);
  double get_se_acf(int k);
  // K = n div 2, n the element count.
  int get_k_lags_acf();
  // phi(k) and its standard error sqrt(1/n), k = 1..K, from the same block.
  double get_pacf(int k);
  double get_se_pacf(int k);
  // The statistics at lag k = 3..L, L = trunc(min(3 sqrt(n), n/2)); MissingValue elsewhere.
  double get_BoxPierce(int k);
  double get_LjungBox(int k);
  // Element i of the periodogram: 1 the frequency 0 (always 0), i + 1 the i-th Fourier
  // frequency pi i / M, i = 1..M, M = trunc(N/2).
  double Get_esppot(int i);
  // (sum x^3 / n) / s^3 and (sum x^4 / n) / s^4, s the standard deviation (divisor n - 1).
  double get_S3() const;
  double get_Kurt() const;

 protected:
  bool acf_calculada = false;
  bool SerialCorrStat_calculados = false;
  TvectorReal acf_vector, se_acf_vector, pacf_vector, se_pacf_vector;
  TvectorReal EspPot_vector;
  // L rows: column 1 Box-Pierce, column 2 Ljung-Box.
  TStatMatrix SerialCorrStat_matrix;
  bool EspPot_calculado = false;

 private:
  void Calcular_acf();
  void Calcular_SerialCorrStat();
  void CalcularEspecPot();
};

}  // namespace corvana

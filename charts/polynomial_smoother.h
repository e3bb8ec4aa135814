// TpolinomialSmooth: the least-squares polynomial of Y on X of a given degree, its fitted
// values written as the smoothed ones.
#pragma once

#include "charts/smoother.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TpolinomialSmooth : public TSuavizador {
 public:
  // Fits over the rows with valid X and Y and writes the polynomial at every valid X; a
  // negative degree, or no usable row, leaves column 3 missing.
  void execute() override;
  // The normal equations in the standardised X (x): XprimaX(r, c) = sum of x^(r-1) x^(c-1),
  // beta(r) = sum of y x^(r-1). Standardising keeps them well conditioned and leaves the
  // fitted curve as it is; a constant X becomes 0, so that only the mean is fitted.
  void construirXprimaXyXprimaY();

  int grado = 0;
  TStatMatrix XprimaX;
  TvectorReal x;
  TvectorReal beta;
};

}  // namespace corvana

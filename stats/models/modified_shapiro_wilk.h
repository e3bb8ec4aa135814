// TShapiroWilksModificado: the modified Shapiro-Wilk normality statistic W of a sample, with
// coefficients from the normal scores of the plotting positions i/(n + 1), and its p-value
// estimated by simulating standard normal samples of the same size in blocks until the
// estimate settles. The normality-test dialog sets the sample, runs it and reports W and P.
#pragma once

#include <span>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"

namespace corvana {

class TShapiroWilksModificado {
 public:
  // The sample, owned by the caller: execute drops its missing values and sorts it.
  TvectorReal* y = nullptr;
  // MissingValue until computed; left so when there is nothing to compute (fewer than three
  // values, or all of them equal, where W would be 0/0).
  double W = MissingValue;
  double P = MissingValue;
  // Samples per simulation block; execute raises it to at least 1000.
  int ciclos = 500;
  bool CalcularValorP = true;
  // Densities, coefficients and normal scores of the last run, 1..n.
  TvectorReal d, a, m;
  int n = 0;

  // Nothing happens when y holds no valid value.
  void execute();

 private:
  // The statistic of a sample, sorted here, with the current coefficients.
  double doit(TvectorReal& muestra) const;
  // The statistic of n values sorted ascending; missing for a constant sample.
  double Estadistico(std::span<const double> x) const;
  void CalcularCoeficientes();
  void SimularValorP();

  // The coefficients as the simulation reads them, contiguous.
  std::vector<double> coeficientes_;
};

}  // namespace corvana

// Path analysis: the correlation of each independent variable with a dependent variable
// split into its direct effect (the standardized path coefficient) and its indirect effects
// through the other independent variables.
#pragma once

#include "core/numeric/real_vector.h"
#include "stats/multivariate/distance_matrix.h"

namespace corvana {

class TOperGen;

class TPathAnalysis {
 public:
  // From Corr (variable 1 the dependent one, 2 .. k + 1 the independent ones): the direct
  // effects R_ZZ^-1 r_ZY. False, with the effects left at 1, when R_ZZ cannot be inverted.
  bool Execute();

  TDistancia Corr;  // Pearson correlations with their p-values
  TvectorReal Efectos;
};

// The compute method's work for the active partition: each dependent variable on its own
// complete records; one whose independent variables' correlation matrix is singular is
// skipped, and the operator's error follows the last dependent variable.
void AnalisisDeSendero(TOperGen& operador);

}  // namespace corvana

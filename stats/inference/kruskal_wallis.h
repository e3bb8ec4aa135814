// TKruskalWallis: the Kruskal-Wallis rank test of k treatments. It ranks the observations of
// the records that belong to a treatment, computes H with its tie correction and the
// chi-square p-value, and replaces that p by the exact permutation probability when fewer
// than 20 observations give fewer than 100,000 assignments to the treatments.
#pragma once

#include "core/missing_value.h"
#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TOperGen;

class TKruskalWallis {
 public:
  double H = MissingValue;   // corrected for ties
  double c = MissingValue;   // the tie correction factor C
  double p = MissingValue;   // chi-square, or exact when enumerated
  double ek = MissingValue;  // before the tie correction
  int nn = 0;                // N: the observations ranked
  int gl = 0;                // treatments with observations - 1
  // The variable's value in each selected record, in record order (not owned).
  const TvectorReal* y = nullptr;
  // The operator whose treatments (IndiceTrat, ListaTratamientos) are read; inicializar
  // drops the treatments without observations from its list (not owned).
  TOperGen* Metodo = nullptr;
  // One column per treatment with observations: the ranks, and the observed values.
  TStatMatrix Data, Datay;
  TVectorEntero ties;
  // The ranks of the ranked observations, in record order.
  TvectorReal r;
  // Whether the last execute took the exact road.
  bool exacta = false;

  void inicializar();
  // The statistic of the ranks now in Data.
  void doit();
  void execute();
};

}  // namespace corvana

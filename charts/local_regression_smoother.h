// TLocalWeightedRegressionSmooth: local weighted linear regression (one pass, tricube
// weights): each point takes the value at its X of the weighted least-squares line through
// its b nearest neighbours, b growing with the span f.
#pragma once

#include <memory>
#include <vector>

#include "charts/smoother.h"
#include "charts/smoother_rows.h"
#include "core/services/progress_window.h"

namespace corvana {

class TLocalWeightedRegressionSmooth : public TSuavizador {
 public:
  TLocalWeightedRegressionSmooth();
  ~TLocalWeightedRegressionSmooth() override;

  // Clamps f into [0, 1] (stored back) and fits every row whose X and Y are valid; the others
  // stay missing.
  void execute() override;
  // The neighbours of row i (1-based) during execute: the b nearest in X among rows i - b ..
  // i + b with valid X and Y, row i first, into indices (their rows) and pesos (tricube
  // weights on the b-th distance D, all 1 when D is 0), both 0-based. Gives how many were
  // found.
  int calcularpesos(int i);
  // The weighted line through those neighbours, evaluated at x_i.
  double EstimarPorMinimosCuadradosPonderados(int i);

  double f = 0.2;
  // Plain arrays, as the innermost loops of the fit read and write them.
  std::vector<double> pesos;
  std::vector<int> indices;
  std::unique_ptr<TBarradeProgreso> smoother_barradeprogreso;

 private:
  // Between the preparation and the end of execute: the rows and the neighbour count b.
  std::unique_ptr<TFilasSuavizador> filas_;
  int vecinos_ = 0;
  int encontrados_ = 0;
  double distanciaMayor_ = 0;
};

}  // namespace corvana

// The estimates of a fitted ARMA series with their standard errors: the residual series and
// the Jacobian of the residuals at the estimates, and the covariance s²(J'J)⁻¹ over the free
// parameters (the lags in the model and the constant). A restricted lag's derivative column
// would give the errors of a larger model, and a free variance's column is zero, so neither
// enters J'J; when J'J cannot be inverted the standard errors are missing.
#pragma once

#include <vector>

#include "stats/timeseries/arma_fit.h"
#include "stats/timeseries/time_series.h"

namespace corvana {

struct TEstimadosARMA {
  TSerieTiempo residuos;  // e(p + 1) .. e(T): m = T - p values
  int k = 0;              // the length of the parameter vector
  int posMu = 0;          // positions of the constant and the variance; 0 for none
  int posVarianza = 0;
  // The free parameters' positions, and C over them (row and column i: position libres[i]).
  std::vector<int> libres;
  std::vector<std::vector<double>> C;
  bool invertida = false;

  // The estimate at a position (1 on), and its standard error (missing for a parameter that is
  // not free or when J'J could not be inverted).
  double Valor(int c) const { return parametros[static_cast<std::size_t>(c - 1)]; }
  double ErrorEstandar(int c) const;
  // The implied mean mu / D, D = 1 - sum r(j) phi(j), and its standard error sqrt(g'Cg).
  double MuY() const;
  double ErrorEstandarMuY() const;

  std::vector<double> parametros;
  int p = 0;
  std::vector<int> restricAR;  // the restriction cells of lags 1..p
};

// From the fit and its settings (the restriction cells read as the fit read them).
TEstimadosARMA EstimadosARMA(const TAjusteARMA& ajuste, const TOpcionesARMA& opciones);

}  // namespace corvana

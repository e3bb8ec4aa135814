// The fit of one series to the restricted ARMA model: the dialog's settings as typed, the loading
// of the series from the data window, the starting values, and the search for the maximum of
// the conditional log-likelihood with the chosen optimiser, with the optional iteration trace.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stats/timeseries/arma_likelihood.h"
#include "stats/timeseries/time_series.h"

namespace corvana {

class TOperGen;

// What the fit reads of the estimation dialog. Cells and fields are kept as typed: the fit
// converts them, and a restriction cell or "Max.Iter" that is no integer, or a starting value
// that is no number, raises ErrorDeConversion before anything is written.
struct TOpcionesARMA {
  int p = 1;  // seP
  int q = 0;  // seQ
  // Rows 1..p of the AR grid (sgRestriccionesAR), element j - 1 row j: the restriction cell
  // ("j": 1 the lag is in the model, 0 it is not) and the "VInicial" cell.
  std::vector<std::string> RestricAR{"1"};
  std::vector<std::string> VInicialAR{""};
  bool CheckBoxVinicAR = false;  // "V.Iniciales": the AR starting values are used
  // The same for the MA grid (sgRestriccionesMA), rows 1..q.
  std::vector<std::string> RestricMA;
  std::vector<std::string> VInicialMA;
  bool CheckBoxVinicMA = false;
  bool CheckBoxMu = true;  // the model has a constant
  bool CheckBoxVinicMu = false;
  std::string EditVinicMu = "0";
  bool CheckBoxS2 = false;  // the innovation variance is a parameter
  bool CheckBoxVinicS2 = false;
  std::string EditVinicS2 = "1";
  // "Estimación: Alg. Numérico": 0 Nelder-Mead, 1 Powell, 2 Fletcher-Reeves, 3 Polak-Ribiere.
  int metodo = 0;
  std::string EditMaxIter = "1000";
  bool CheckBoxShowResulIter = false;  // "Resultados Iteraciones": the iteration trace
  // The evaluation counter the dialog keeps hidden: the fit sets it to "0", every evaluation of
  // the objective advances it.
  std::string EditNumIter = "0";
  TipoModeloSet TipoModelo = TipoModeloSet::ARMAconcte;
  // "Predecir" (cbDatosFaltantes): loading stops before the first missing value and before
  // the first case of `casos`, the run's sorted list of cases to predict (table rows).
  bool predecir = false;
  std::vector<int> casos;
};

// One fitted series. The objects live until the series' processing ends.
struct TAjusteARMA {
  // Parametros: the estimates; M: the series, and the residuals and all their derivatives at
  // the estimates.
  std::unique_ptr<TMiFuncion> funcion;
  std::unique_ptr<TMiGradiente> gradiente;
  TSerieTiempo serie;  // the loaded values
  int T = 0;
  int iteraciones = 0;  // the optimiser's count
  // The window's first partition record, from which positions map to table rows
  // (FilaDePosicion).
  int primero = 1;
};

// Fits Y variable v (1 on) of the operator's partition over the data window of partition
// records primero..ultimo, writing the trace into the operator's result document. A series
// with no more residuals than parameters (T - p <= k) is not fitted: the document gets the
// warning "Datos insuficientes para estimar el modelo de %s" and the result is false.
bool AjustarSerieARMA(TOperGen& op, int v, int primero, int ultimo, TOpcionesARMA& opciones,
                      TAjusteARMA& ajuste);

}  // namespace corvana

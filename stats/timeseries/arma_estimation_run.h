// The work of one call of "Estimación, validación y pronóstico": the data checks of the
// partition, the fit of each selected series, its residual series and the covariance of its
// estimates, the estimates written back as the next starting values, and the result sections
// (general information, estimates, summary and validation measures, residual correlations).
#pragma once

#include <string>
#include <vector>

#include "stats/timeseries/arma_fit.h"

namespace corvana {

class TOperGen;

// What the run reads of the estimation dialog besides the fit's settings; the run writes
// back into it (the starting values, the case list, "Hoja Resultados").
struct TOpcionesEstimacionARIMA {
  TOpcionesARMA ajuste;
  // "Hoja Resultados": the result sections and the write-back; a data check unticks it.
  bool CheckBoxHResultEstim = true;
  // "Validación sobre residuos".
  bool cbMAD = true;
  bool cbRango = true;
  bool cbKurtosis = true;
  bool cbJarqueBera = true;
  bool cbIdentifRes = true;
  // "Pronósticos": with at least one step, "Primero".."Ultimo" is the data window.
  int sePronost = 0;
  int se1erDatoPron = 1;
  int seUltDatoPron = 1;
  // "Datos Faltantes": the count of listed cases and the typed case cells (table rows).
  int seDF = 0;
  std::vector<std::string> sgDF;
};

// The result headings by position (0 the empty text, 1 "Información general", ...,
// 86 the last "p-valor").
std::vector<std::string> EncabezadosDeEstimacionARIMA();

// The call for the operator's partition, after the dialog has been confirmed.
void EstimacionARIMA(TOperGen& op, const std::vector<std::string>& ResultsHeading,
                     TOpcionesEstimacionARIMA& opciones);

}  // namespace corvana

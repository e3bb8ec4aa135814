// Ridge regression of each response on the regressors, run in R by the support script
// RSources/RidgeRegression.r with the penalty chosen by cross-validation: the commands sent
// for the operator's active partition, the penalty and cross-validated R-square written to
// the result document, the fitted values into the table and the coefficients into new tables.
#pragma once

#include <optional>
#include <string>

namespace corvana {

class TOperGen;

// The choices of the dialog as the run reads them.
struct TOpcionesRidge {
  int repeticiones = 5;  // the third argument of CV_RidgeRegression
  double lambdaMinimo = 0;
  double lambdaMaximo = 0;
  double fraccionDeValidacion = 0.3;
  bool graficar = true;
  bool guardarPredichos = false;
  bool sobrescribir = true;
  bool guardarCoeficientes = false;
};

// The share held out for validation when the typed one is unusable.
inline constexpr double kFraccionDeValidacionRidge = 0.3;

// A number typed in a field of the dialog, read leniently (the other decimal separator
// repaired); nothing when it still is no number.
std::optional<double> NumeroDeCampoRidge(const std::string& texto);

// The typed validation share when it is a number strictly between 0 and 1; nothing otherwise
// (the run then uses kFraccionDeValidacionRidge and the field shows it).
std::optional<double> FraccionDeValidacionRidge(const std::string& texto);

// Runs the regression of every response of the operator's active partition through the R
// connector. Any R failure raises the connector's error and stops at that command.
void RegresionRidge(TOperGen& op, const TOpcionesRidge& o);

}  // namespace corvana

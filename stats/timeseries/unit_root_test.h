// "Pruebas de raíz unitaria": the Dickey-Fuller regression of a series, Δy(t) on an optional
// constant, an optional trend t and the lagged level y(t - 1), fitted by least squares; the
// coefficient of the lagged level is the unit-root coefficient.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TOperGen;

// The dialog's three boxes.
struct TOpcionesRaizUnitaria {
  bool dickeyFuller = true;
  bool constante = true;
  bool tendencia = true;
};

// The fit of one series: estimates and t statistics in the order constant, trend, lagged
// level (only the columns asked for). Rows whose y(t) or y(t - 1) is missing are left out;
// the trend keeps the record index t. estimada is false when X'X is singular (a constant
// series with a constant, fewer rows than columns).
struct TRegresionDickeyFuller {
  bool estimada = false;
  int filas = 0;
  std::vector<double> estimaciones;
  std::vector<double> t;
};

// The t statistic divides by sqrt(s² A(i,i)), s² the variance of the residuals about their
// mean with divisor rows - 1 and A = (X'X)^-1, whose diagonal comes from the triangular
// factor of an orthogonal decomposition rather than from an inverse of X'X.
TRegresionDickeyFuller RegresionDickeyFuller(const std::vector<double>& y, bool constante,
                                             bool tendencia);

// The result headings by position, as the dialog keeps them: 0 the empty text,
// 1 "Prueba de Dickey-Fuller", 4 "Parámetro", ..., 9 "Raíz unitaria".
std::vector<std::string> EncabezadosDeRaizUnitaria();

// Writes the partition's report into the operator's result document: the empty subtitle,
// "Prueba de Dickey-Fuller" when that box is checked, and for each series its label as a
// subtitle and its table (only the header row when the Dickey-Fuller box is unchecked; the
// singular-design warning instead of rows).
void PruebaDeRaizUnitaria(TOperGen& op, const std::vector<std::string>& ResultsHeading,
                          const TOpcionesRaizUnitaria& opciones);

}  // namespace corvana

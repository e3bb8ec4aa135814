// The canonical correlations between the dependent variables (group I) and the covariates
// (group II) of one partition: the covariance or correlation matrix, the correlations with
// Bartlett's chi-square tests, the coefficients of the canonical variates, and the variates
// saved into the table when asked.
#pragma once

#include <string>

#include "core/numeric/matrix.h"

namespace corvana {

class TOperGen;

// The choices of the dialog, which the run reads.
struct TOpcionesCorrelacionCanonica {
  // The correlation matrix (standardised variables) in place of the covariance matrix.
  bool estandarizadas = false;
  bool guardar = false;
  bool sobrescribir = true;
  // The number of pairs of variates to save.
  int pares = 1;
};

// A table headed " " and the labels of the variables (group I, then group II), one row per
// variable, between empty subtitles, under the subtitle `titulo`.
void mostrarmatriz(const Tmatriz& matriz, TOperGen& op, const std::string& titulo);

// Runs the analysis on the operator's active partition. A singular block sets the operator's
// error with its message after the matrix has been written.
void CorrelacionesCanonicas(TOperGen& op, const TOpcionesCorrelacionCanonica& opciones);

}  // namespace corvana

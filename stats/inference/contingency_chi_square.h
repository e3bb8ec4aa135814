// The statistics of one contingency table of counts: expected frequencies under
// independence, Pearson's and the likelihood-ratio chi-square, Cramér's and Pearson's
// coefficients, Cohen's kappa, and, over a list of stratum tables, the generalized
// Cochran-Mantel-Haenszel statistic and the Mantel-Haenszel odds ratio.
#pragma once

#include <span>

#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TPruebaChiCuadrado {
 public:
  TPruebaChiCuadrado() = default;
  virtual ~TPruebaChiCuadrado() = default;
  TPruebaChiCuadrado(const TPruebaChiCuadrado&) = delete;
  TPruebaChiCuadrado& operator=(const TPruebaChiCuadrado&) = delete;

  // Every field from FrecuenciasAbsolutas. tablasporestrato is empty, or the analysis's list
  // of tables: the strata followed by the marginal table (the last entry, not used here).
  // With at least 2 entries the stratified statistics are computed over the strata too.
  virtual void execute(std::span<const TStatMatrix* const> tablasporestrato = {});

  // esperadas takes the shape of tabla and its expected frequencies: n(i.) n(.j) / N with
  // several rows and columns, equal proportions with one row or one column, none (missing)
  // for one cell; gl follows.
  void CalcularFrecuenciasEsperadas(const TStatMatrix& tabla, TStatMatrix& esperadas);

  double EstadisticoChi = 0;
  double EstadisticoChi_p_value = MissingValue;
  double EstadisticoG = 0;
  double EstadisticoG_p_Value = MissingValue;
  double CramerContingencyCoef = MissingValue;
  double Kappa = MissingValue;
  double PearsonContingencyCoef = MissingValue;
  int gl = 0;
  double M2CMH = MissingValue;
  double PCMH = MissingValue;
  double ORMH = MissingValue;
  double EELOGORMH = MissingValue;
  double LIICORMH = MissingValue;
  double LSICORMH = MissingValue;
  TStatMatrix FrecuenciasEsperadas;
  // The table to analyse; set by the caller before execute, not owned.
  const TStatMatrix* FrecuenciasAbsolutas = nullptr;

 private:
  // Kappa from the observed and expected diagonals.
  void CalcularKappa(double N);
  // M2CMH and PCMH over the strata, and ORMH with its limits when they are 2 x 2.
  void Estratificar(std::span<const TStatMatrix* const> estratos);
};

// The sum of all cells of a table of counts.
double TotalDeTabla(const TStatMatrix& tabla);

}  // namespace corvana

// The Wald tests of linear combinations of a generalized linear model's coefficients: one
// chi-square on 1 degree of freedom per line, a joint chi-square on k degrees of freedom for
// the k lines together, the single-line p-values adjusted for multiplicity in R (multtest's
// mt.rawp2adjp through the connector), and their two result tables.
#pragma once

#include <string>
#include <vector>

#include "core/numeric/stat_matrix.h"

namespace corvana {

class TResultado;
class TvectorReal;

// The rows of the adjustment choice, in their order.
enum class TAjustePvalores { No = 0, Bonferroni, Sidak, BH, BY };

// The choice's text: "No", "Bonferroni", "Sidak", "B - H", "B - Y ".
std::string TextoDelAjuste(TAjustePvalores ajuste);

struct TContrasteDeCombinacion {
  std::string etiqueta;  // the line's own label, or "Comb.u"
  double chi;            // (h'b)² / h'Vh; missing when h'Vh is not positive
  double p;
  double pAjustado;  // p unless an adjustment was made
};

struct TContrastesDeCombinaciones {
  TStatMatrix MH;  // p x k: column u holds line u's coefficients
  std::vector<TContrasteDeCombinacion> filas;
  double chiTotal;  // (H'b)'(H'VH)⁻¹(H'b); missing when H'VH cannot be inverted
  double pTotal;
};

// The tests of the lines (each read with exactly as many coefficients as `beta` has; a line
// that does not read gives missing cells and a missing joint test) at the estimates `beta`
// and their covariance `V`, neither of which is changed. No adjustment is made here.
TContrastesDeCombinaciones ContrastarCombinaciones(const std::vector<std::string>& lineas,
                                                   const TvectorReal& beta, const TStatMatrix& V);

// The p-values adjusted in R: with two or more of them and an adjustment other than "No",
// sent to the connector as "mis.pvalues" and read back after mt.rawp2adjp; otherwise, or when
// none is valid, returned as they are. Missing values travel as NA and come back missing.
// Connector failures raise.
std::vector<double> AjustarPvalores(const std::vector<double>& p, TAjustePvalores ajuste);

// Adjusts the p-values of the lines (when `ajuste` is not "No") and writes the tests' table,
// whose adjusted column appears only with an adjustment, then the coefficients' table with
// one row per name of `nombres`.
void EscribirContrastesDeCombinaciones(TResultado& r, TContrastesDeCombinaciones& c,
                                       TAjustePvalores ajuste,
                                       const std::vector<std::string>& nombres);

}  // namespace corvana

// The F test of equality of two variances on the two-population framework: the test on
// two groups' sizes and variances, and the comparison that writes one row per pair.
#pragma once

#include "stats/inference/two_population_comparison.h"

namespace corvana {

struct TResultadoPruebaF {
  double F = 0;
  double p = 0;
};

// F = v1/v2 and its p for the hypothesis; both missing when a group has fewer than two
// values (its variance has no degrees of freedom). The two-sided p puts the larger variance
// over the smaller and is kept within 1.
TResultadoPruebaF PruebaF(const TResumenDeGrupo& g1, const TResumenDeGrupo& g2, THipotesis h);

class TPruebaFParaComparacionDe2Varianzas final : public TComparacionDeDosPoblaciones {
 public:
  TPruebaFParaComparacionDe2Varianzas(TControlesDeComparacion& controles, TOperGen& operador);

  bool algoritmo() override;
  void mostrarresultados(int variable) override;
};

// The check of "Aceptar": the message that keeps the dialog open, or empty to close it.
std::string ValidarGruposDePruebaF(TControlesDeComparacion& controles);

}  // namespace corvana

// The four multivariate test criteria of a hypothesis cross-product matrix H against an
// error matrix E, with their F approximations: Wilks' Λ, Pillai's trace, the
// Lawley-Hotelling trace and Roy's largest root.
#pragma once

#include "core/numeric/stat_matrix.h"

namespace corvana {

// The criterion of a table (values 0 to 3 in this order).
enum TCriterioMANOVA : int { Wilks = 0, Roy = 1, LawHot = 2, Pillai = 3 };

// The cells of one row of a criterion's table.
struct TPruebaManova {
  double estadistico;  // MissingValue when it cannot be computed
  double F;            // MissingValue when it cannot be computed
  int glNumerador = 0;
  int glDenominador = 0;
  double p;  // 1 less the F distribution at F; MissingValue with F
};

// H (c × c) with q degrees of freedom against E (c × c) with ve. Only when H + E has full rank,
// ve > 0 and q > 0 the statistic, F and p are computed; the degrees of freedom are rounded to
// the nearest integer, a half to the even one. When E's square-root factor cannot be
// inverted, Roy's root and F stay missing while its degrees of freedom are set.
TPruebaManova PruebaManova(TCriterioMANOVA criterio, const TStatMatrix& H, int q,
                           const TStatMatrix& E, int ve);

}  // namespace corvana

// Helpers of the linear-model tests: the log relative error of a value against a reference,
// and a regression model filled directly from columns of numbers.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "stats/models/linear_model.h"

namespace corvana::prueba {

// The number of significant digits in which x agrees with c, between 0 and 15; for c = 0
// the number of zero digits after the point of x.
inline double LRE(double x, double c) {
  const double e = c == 0 ? std::fabs(x) : std::fabs(x - c) / std::fabs(c);
  if (e == 0) return 15;
  return std::clamp(-std::log10(e), 0.0, 15.0);
}

// FX holds the constant (when asked) and the given columns; FY the response, FW the weights
// (1 when none are given).
inline void Llenar(TLinearRegressionModel& m, const std::vector<std::vector<double>>& x,
                   const std::vector<double>& y, bool constante,
                   const std::vector<double>& w = {}) {
  const int n = static_cast<int>(y.size());
  const int p = static_cast<int>(x.size()) + (constante ? 1 : 0);
  m.setConstant(constante);
  m.ModeloTipo = TmodeloTipo::Regresion;
  m.FX.dim(n, p);
  m.FY.dim(n);
  m.FW.dim(n);
  for (int i = 1; i <= n; ++i) {
    int j = 1;
    if (constante) m.FX.Setvalue(i, j++, 1);
    for (const std::vector<double>& columna : x)
      m.FX.Setvalue(i, j++, columna[static_cast<std::size_t>(i - 1)]);
    m.FY.Setvalue(i, y[static_cast<std::size_t>(i - 1)]);
    m.FW.Setvalue(i, w.empty() ? 1.0 : w[static_cast<std::size_t>(i - 1)]);
  }
  m.xeyestandarizados = false;
}

}  // namespace corvana::prueba

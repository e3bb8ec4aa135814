/*
 * Copies columns 1 and 2 of a matrix into 0-based arrays of Y and X and marks the rows where both
 * are valid; valid X and valid Y are counted separately, whatever the other holds.
 */
#include "charts/smoother_rows.h"

#include "core/missing_value.h"

namespace corvana {

TFilasSuavizador::TFilasSuavizador(const TStatMatrix& datos) {
  const int n = datos.GetRows();
  const TvectorReal& columnaY = datos.GetCol(1);
  const TvectorReal& columnaX = datos.GetCol(2);
  x.resize(static_cast<std::size_t>(n));
  y.resize(static_cast<std::size_t>(n));
  util.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    y[k] = columnaY.Getvalue(i + 1);
    x[k] = columnaX.Getvalue(i + 1);
    util[k] = EsValido(x[k]) && EsValido(y[k]);
    validosX += EsValido(x[k]);
    validosY += EsValido(y[k]);
  }
}

}  // namespace corvana

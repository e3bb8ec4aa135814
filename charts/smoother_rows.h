// The working copy of a prepared smoother matrix (X and Y as plain arrays, 0-based, with the
// rows where both are valid) and the walk through the neighbours of a row in order of
// distance, which the moving windows and the local regression share.
#pragma once

#include <vector>

#include "core/numeric/stat_matrix.h"

namespace corvana {

struct TFilasSuavizador {
  explicit TFilasSuavizador(const TStatMatrix& datos);
  int n() const { return static_cast<int>(x.size()); }

  std::vector<double> x;
  std::vector<double> y;
  std::vector<char> util;  // both X and Y valid
  int validosX = 0;
  int validosY = 0;
};

// On rows sorted by X, the rows lo..hi in increasing distance |x_k - x_i| from row i are the
// merge of the run to the left of i and the run to the right, each already in that order, so
// no candidate list is sorted. Row i comes first; of two rows at the same distance the left
// one enters first. Rows that are not usable are passed over. visitar(k, d) is called for each
// row in turn and returns false to end the walk. Rows are 0-based.
template <class Visitar>
void RecorrerVecinos(const TFilasSuavizador& filas, int i, int lo, int hi, Visitar&& visitar) {
  if (!visitar(i, 0.0)) return;
  const std::vector<double>& x = filas.x;
  const std::vector<char>& util = filas.util;
  const double xi = x[static_cast<std::size_t>(i)];
  int izq = i - 1;
  int der = i + 1;
  for (;;) {
    while (izq >= lo && !util[static_cast<std::size_t>(izq)]) --izq;
    while (der <= hi && !util[static_cast<std::size_t>(der)]) ++der;
    const bool hayIzq = izq >= lo;
    const bool hayDer = der <= hi;
    if (!hayIzq && !hayDer) return;
    const double dIzq = hayIzq ? xi - x[static_cast<std::size_t>(izq)] : 0.0;
    const double dDer = hayDer ? x[static_cast<std::size_t>(der)] - xi : 0.0;
    if (hayIzq && (!hayDer || dIzq <= dDer)) {
      if (!visitar(izq, dIzq)) return;
      --izq;
    } else {
      if (!visitar(der, dDer)) return;
      ++der;
    }
  }
}

}  // namespace corvana

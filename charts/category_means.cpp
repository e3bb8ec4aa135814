/*
 * Averages Y per category of an axis by running sums and counts, then a division. The longest
 * series decides the category for each item index; the other series are read at the same index, so
 * their own X values play no part.
 */
#include "charts/category_means.h"

#include <cmath>

#include "charts/axis.h"
#include "charts/plotted_item.h"
#include "charts/series.h"
#include "core/missing_value.h"

namespace corvana {

TvectorReal MediasDeYPorCategoria(const TEje& ejeX, const std::vector<TSerie*>& series) {
  const int n = static_cast<int>(ejeX.ListaCategorias.size());
  std::vector<double> suma(static_cast<std::size_t>(n), 0.0);
  std::vector<int> cuenta(static_cast<std::size_t>(n), 0);
  // Stays null for an empty list, so the summing loop never starts and each category ends up with
  // the missing value.
  const TSerie* mayor = nullptr;
  for (const TSerie* s : series)
    if (!mayor || s->Count() > mayor->Count()) mayor = s;
  for (int j = 0; mayor && j < mayor->Count(); ++j) {
    const double c = mayor->GetItem(j)->getxx();
    if (!(c >= 0 && c < n)) continue;
    const auto k = static_cast<std::size_t>(std::lround(c));
    for (const TSerie* s : series) {
      if (j >= s->Count()) continue;
      const double y = s->GetItem(j)->GetYY();
      if (!EsValido(y)) continue;
      suma[k] += y;
      ++cuenta[k];
    }
  }
  TvectorReal medias;
  medias.dim(n);
  for (int k = 0; k < n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // The vector counts from 1, the sums from 0: Y values 2 and 4 in category 0 store 3 at
    // position 1.
    medias.Setvalue(k + 1, cuenta[i] > 0 ? suma[i] / cuenta[i] : MissingValue);
  }
  return medias;
}

}  // namespace corvana

// TItemGrafico: one plotted item of a series (a point, a bar, a box, a sector), holding the
// values it summarises.
#pragma once

#include "charts/series_kind.h"
#include "core/numeric/real_vector.h"

namespace corvana {

class TSerie;

class TItemGrafico {
 public:
  explicit TItemGrafico(TSerie* serie, TSerieTipo tipo) : Tipo(tipo), FTheSerie(serie) {}
  virtual ~TItemGrafico() = default;
  TItemGrafico(const TItemGrafico&) = delete;
  TItemGrafico& operator=(const TItemGrafico&) = delete;

  TSerieTipo Tipo;
  // The values that the item summarises.
  TvectorReal FDatos;
  TSerie* FTheSerie;
  bool FVisible = true;
};

}  // namespace corvana

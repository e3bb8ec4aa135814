// TSeriePoligonos: a series whose items are polygons, as nonlinear mixed-model fits draw them:
// column 1 of its matrix holds the X of the vertices and every further column the Y of one
// polygon; its one item sits at the zone's centre and carries the zone's summary.
#pragma once

#include <string>

#include "charts/series.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TSeriePoligonos : public TSerie {
 public:
  // Kind 21, an empty matrix of 2 columns, filled polygons.
  explicit TSeriePoligonos(TGrafico* owner);
  ~TSeriePoligonos() override;

  // The centre item at the mean X with the mean of the valid Y values, and the extents.
  void execute();
  // One polygon per Y column, filled or open, then the items.
  void Show(TCanvas& canvas) override;

  // The inherited record, then the matrix's size, its values row by row and the fill.
  void guardar(TEscritorGrafico& archivo) const override;
  void cargar(TLectorGrafico& archivo) override;

  // The zone the polygons belong to and the variable they summarise.
  int grupo = 0;
  std::string Variable;
  TStatMatrix datos;
  bool rellenovisible = true;
};

}  // namespace corvana

// TStarPlotSerie: the series of a star plot, one star per case.
#pragma once

#include "charts/series.h"

namespace corvana {

class TStarPlotSerie : public TSerie {
 public:
  using TSerie::TSerie;

  // The inherited record, then closed, end marks and columns, one a line.
  void guardar(TEscritorGrafico& archivo) const override;
  void cargar(TLectorGrafico& archivo) override;

  // The ray ends are joined (the series' connector shows).
  bool EstrellaCerrada = false;
  // The symbols at the ray ends are filled and bordered.
  bool EstrellaConTerminaciones = false;
  // Stars per row of the grid; a value below 1 counts as 1.
  int columnasenelarreglo = 1;
};

}  // namespace corvana

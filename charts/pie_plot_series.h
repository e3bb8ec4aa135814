// TPiePlotSerie: the series of a pie chart, one class whose items are its sectors in the
// pies of the groups, with the options of their drawing.
#pragma once

#include <numbers>

#include "charts/series.h"

namespace corvana {

class TPiePlotSerie : public TSerie {
 public:
  using TSerie::TSerie;

  // The inherited record, then the options one a line: decimals, columns, label mode,
  // separation, rotation, 3-D and ring. The rotation reads back as -pi/2 whatever the file
  // holds.
  void guardar(TEscritorGrafico& archivo) const override;
  void cargar(TLectorGrafico& archivo) override;

  // Decimals of the values and shares in the sector labels.
  int PiePlotDecimales = 0;
  // Pies per row of the grid.
  int PiePlotColumnas = 0;
  // Label mode of the sectors: 0 name, 1 share, 2 value, 3 value and share, 4 name and
  // share, 5 name and value, 6 name, value and share; any other none.
  int PiePlotRotulos = 0;
  // How far the sectors stand out from the centre, in pixels.
  int PiePlotSeparacion = 0;
  bool PiePlot3D = false;
  // The start angle, in radians toward the bottom of the picture.
  double PiePlotRotacion = -std::numbers::pi / 2;
  // The last series draws a hole in the middle (a ring).
  bool PiePlotAnillo = false;
};

}  // namespace corvana

// TSerieGraficaR: a series whose picture R draws: a contour map, a coloured image or a
// shaded perspective surface of z = fxy(x, y), the function that its R script defines.
// A graph whose first series is of this kind hands it the whole drawing; the series has R
// write a PNG picture in R's working folder and shows it stretched in the graph's picture.
// Graph files keep it as a plain series of its one item: the script and options are not
// stored.
#pragma once

#include <string>
#include <vector>

#include "charts/series.h"

namespace corvana {

class TSerieGraficaR : public TSerie {
 public:
  // Kind stRgraph with one plain item; its option panel is "gbOpcionesContornos".
  explicit TSerieGraficaR(TGrafico* owner);

  // Has R draw the series and shows the picture in the graph's picture. An R error raises
  // "Error (<command>)"; once the picture device is open, R's devices are closed and the
  // picture file deleted first, and the graph's picture keeps what it showed.
  void Show(TCanvas& canvas) override;

  // The view chosen in the option panel (0 contours, 1 image, 2 surface) with its levels
  // and colour; the graph is drawn again.
  void ElegirVista(int vista);

  // R commands sent before drawing: they define fxy and any settings.
  std::vector<std::string> script;
  int contador = 0;
  int phi = 0;
  int theta = 0;
  // Contour levels, and the grid density: the grid step is 1/niveles.
  int niveles = 5;
  double fontescale = 10;
  std::string lbx = "X";
  std::string lby = "Y";
  std::string lbz = "Z";
  double shade = 10;
  // A colour name (surface) or a palette function name (image).
  std::string color = "red";
  // 0 contour, 1 image, 2 perspective.
  int indice = 0;
  int nTicks = 5;
  bool rotando = false;
  double xmin;
  double ymin;
  double xmax;
  double ymax;
};

}  // namespace corvana

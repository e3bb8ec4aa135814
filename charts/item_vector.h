// TVector: the arrow of a plotted item, a line from the item's point toward a second point
// in data units, cut off where it leaves the axis ranges; TVectores: the vector setting of a
// series, which the item's own arrow follows unless it was edited.
#pragma once

#include "charts/drawing_tools.h"

namespace corvana {

class TEscritorGrafico;
class TLectorGrafico;
class TCanvas;
class TItemGrafico;
class TSerie;

struct TDireccion {
  double x = 0;
  double y = 0;
};

// The axis ranges an arrow is held to; either end of each may be the larger, and a missing
// one takes the other's value.
struct TRangosDelVector {
  double xmin, xmax, ymin, ymax;
};

class TVector {
 public:
  TVector() = default;

  // Where the arrow from `desde` toward `hacia` ends: `hacia` held to the ranges, moved
  // along the line to where it crosses the limit it passed; a vertical arrow is only held.
  static TDireccion Extremo(TDireccion desde, TDireccion hacia, TRangosDelVector rangos);
  // Draws the arrow from the item's point, with its own pen and visibility when edited, else
  // with its series' setting.
  void Show(TCanvas& canvas) const;
  // Its record of the graph file.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  TItemGrafico* ElItem = nullptr;
  TDireccion Direccion;
  TPen Pen;
  bool visible = false;
  // The arrow's own visibility and pen apply instead of its series' setting.
  bool editado = false;
};

class TVectores {
 public:
  explicit TVectores(TSerie* serie) : LaSerie(serie) {}
  // Copies pen and visibility; the owning series stays.
  void assign(const TVectores& fuente) {
    Pen = fuente.Pen;
    visible = fuente.visible;
  }
  // Its record of the graph file.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  bool visible = false;
  TPen Pen;
  TSerie* LaSerie;
};

}  // namespace corvana

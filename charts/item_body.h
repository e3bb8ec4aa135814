// The symbol of an item and the pixel frame of its body (TCuerpo), the line that joins a
// series' items (TConnector) and the band along their error limits (TEnvelope): what the
// plotted items and their series hold of them. Each item kind sets the body's frame before
// it draws.
#pragma once

#include <vector>

#include "charts/drawing_tools.h"
#include "core/geometry.h"

namespace corvana {

class TEscritorGrafico;
class TLectorGrafico;
class TCanvas;
class TItemGrafico;
class TSerie;

// Graph files store the ordinal: the order is fixed.
enum Tsimbolo : int {
  circulo,
  cuadrado,
  triangulo1,
  triangulo2,
  rombo,
  reloj1,
  reloj2,
  pentagono,
  exagono,
  eptagono,
  octogon,
  estre31,
  estre32,
  estrella4,
  estrella6,
  estrella8,
  cruz
};

class TCuerpo {
 public:
  explicit TCuerpo(TItemGrafico* item) : ElItem(item) {}
  // Draws the item's symbol in the frame with the item's pen and brush, as its series
  // outlines and fills its bodies.
  void Show(TCanvas& canvas) const;
  // Its record of the graph file.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  TItemGrafico* ElItem;
  TRect marco;
};

enum TPlano : int { plAtras, plAdelante };

class TConnector {
 public:
  explicit TConnector(TSerie* serie) : LaSerie(serie) {}
  // Copies pen, visibility and plane; the sorting choice stays.
  void assign(const TConnector& fuente) {
    Pen = fuente.Pen;
    SetVisible(fuente.FVisible);
    Plano = fuente.Plano;
  }
  void SetOrdenado(bool ordenado) { Fordenado = ordenado; }
  void SetVisible(bool visible) { FVisible = visible; }
  // Joins the series' visible items in X order (a star's points up to its closing point;
  // stacked bars along their tops).
  void Show(TCanvas& canvas) const;
  // The code 2 x (1 - ordered) + visible, the plane and the pen; an unknown code reads as
  // hidden and unordered.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  bool Fordenado = true;
  bool FVisible = false;
  TPen Pen;
  TSerie* LaSerie;
  TPlano Plano = plAtras;
};

class TEnvelope {
 public:
  explicit TEnvelope(TSerie* serie) : FLaSerie(serie) {}
  // Copies pen, brush and visibility; the filling stays.
  void assign(const TEnvelope& fuente) {
    FPen = fuente.FPen;
    Fbrush = fuente.Fbrush;
    FVisible = fuente.FVisible;
  }
  void Setrelleno(bool relleno) { Frelleno = relleno; }
  // The outline through the upper error limits of the visible items from left to right,
  // their lower limits back from right to left and the first point again; it sorts the
  // series by X first.
  std::vector<TPoint> Puntos() const;
  // Draws the band: filled with the series' brush (translucent at the series' opacity where
  // the translucent road is on), or its outline alone.
  void Show(TCanvas& canvas) const;
  // Its record of the graph file.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  bool FVisible = false;
  TPen FPen;
  TBrush Fbrush{clWhite, bsClear};
  TSerie* FLaSerie;
  bool Frelleno = false;
};

}  // namespace corvana

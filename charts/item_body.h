// The symbol of an item and the pixel frame of its body (TCuerpo), the line that joins a
// series' items (TConnector) and the band along their error limits (TEnvelope): what the
// plotted items and their series hold of them. Each item kind sets the body's frame before
// it draws.
#pragma once

#include "charts/drawing_tools.h"
#include "core/geometry.h"

namespace corvana {

class TItemGrafico;
class TSerie;

// Graph files store the ordinal: the order is fixed.
enum Tsimbolo {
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

  TItemGrafico* ElItem;
  TRect marco;
};

enum TPlano { plAtras, plAdelante };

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

  bool FVisible = false;
  TPen FPen;
  TBrush Fbrush{clWhite, bsClear};
  TSerie* FLaSerie;
  bool Frelleno = false;
};

}  // namespace corvana

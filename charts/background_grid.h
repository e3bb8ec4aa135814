// Tgrilla: the background grid of a graph, whose lines the axes draw at their ticks.
#pragma once

#include "charts/drawing_tools.h"

namespace corvana {

class TEscritorGrafico;
class TLectorGrafico;
class TGrafico;

class Tgrilla {
 public:
  explicit Tgrilla(TGrafico* grafico) : ElGrafico(grafico) { Pen.Color = 0xC0C0C0; }

  void assign(const Tgrilla& fuente) {
    Pen = fuente.Pen;
    visible = fuente.visible;
  }
  // Its record of the graph file.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  TPen Pen;
  bool visible = false;
  TGrafico* ElGrafico;
};

}  // namespace corvana

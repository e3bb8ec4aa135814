// TPuntosDeCorte: the reference marks of an axis drawn over the plot (lines at a value,
// bands, rectangles and ellipses in data units), each entry a text in their small notation
// with its own pen, which the list owns.
#pragma once

#include "charts/drawing_tools.h"
#include "data/table/text_list.h"

namespace corvana {

class TEscritorGrafico;
class TLectorGrafico;
class TCanvas;
class TEje;

class TPuntosDeCorte : public ListaDeTextos<TPen> {
 public:
  explicit TPuntosDeCorte(TEje* eje) : ElEje(eje) {}

  void Setopacity(double opacidad) { Fopacity = opacidad; }
  // Draws the marks over the plot, before the axes. Their notation is not read yet, so
  // there is nothing to draw.
  void Show(TCanvas&) const {}
  // Its record of the graph file.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  TEje* ElEje;
  // Opacity of translucent fills.
  double Fopacity = 0.3;
  bool visible = false;
};

}  // namespace corvana

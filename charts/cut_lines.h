// TPuntosDeCorte: the reference marks of an axis drawn over the plot (lines at a value,
// bands, rectangles and ellipses in data units), each entry a text in their small notation
// with its own pen, which the list owns.
//
// The notation, after the blanks around the entry and around colons go: "v" is a line at v,
// "a;b" a band between a and b, and "R=", "RS=", "E=" or "ES=" (either case) followed by
// "x1;y1;x2;y2" a rectangle outline, a filled rectangle, an ellipse outline or a filled
// ellipse with those corners in data units. A field is a number (either decimal separator)
// or a short date, read as its day number.
#pragma once

#include <string>
#include <vector>

#include "charts/drawing_tools.h"
#include "data/table/text_list.h"

namespace corvana {

class TEscritorGrafico;
class TLectorGrafico;
class TCanvas;
class TEje;

enum class TClaseDeCorte {
  Nada,
  Linea,
  Banda,
  Rectangulo,
  RectanguloRelleno,
  Elipse,
  ElipseRellena
};

// One entry as the drawing reads it: what it draws and its values (one for a line, two for a
// band, four for a shape). Nada for an unknown shape name, missing fields, or a field that
// is neither a number nor a date.
struct TCorte {
  TClaseDeCorte clase = TClaseDeCorte::Nada;
  std::vector<double> valores;
};
TCorte LeerCorte(const std::string& entrada);

class TPuntosDeCorte : public ListaDeTextos<TPen> {
 public:
  explicit TPuntosDeCorte(TEje* eje) : ElEje(eje) {}

  void Setopacity(double opacidad) { Fopacity = opacidad; }
  // Some entry is a shape or a band, which blend when the platform allows it; a true answer
  // marks the graph's pass as one that blends.
  bool requierecanvas2D() const;
  // Draws the marks over the plot, before the axes: nothing while hidden.
  void Show(TCanvas& canvas) const;
  // Its record of the graph file.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  TEje* ElEje;
  // Opacity of translucent fills.
  double Fopacity = 0.3;
  bool visible = false;
};

}  // namespace corvana

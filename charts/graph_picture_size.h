// TtamanioGrafico: the size of the graph window's picture in pixels, centimetres and inches,
// its two aspect ratios, and the caption that names the collection and the size in one unit.
#pragma once

#include <string>

namespace corvana {

// The units of the size caption.
inline constexpr int UnidadPixeles = 0;
inline constexpr int UnidadCentimetros = 1;
inline constexpr int UnidadPulgadas = 2;

struct TtamanioGrafico {
  std::string Rotulo;
  int WPixels = 0;
  int HPixels = 0;
  double wtoh = 1;
  double htow = 1;
  double WCm = 0;
  double Hcm = 0;
  double WInch = 0;
  double HInch = 0;
};

// The size record of a picture of `ancho` × `alto` pixels on a screen of `ppp` pixels per
// inch, captioned in `unidad` (any other unit is taken as pixels) under the name of the
// collection file `archivo` ("Gráficos" when empty); centimetres and inches are written with
// one decimal and the locale's decimal separator.
TtamanioGrafico TamanioDeImagen(int unidad, int ancho, int alto, double ppp,
                                const std::string& archivo);

// The collection's name in a caption: the file name without folder up to its first ".", the
// whole name when it has none.
std::string NombreDeColeccion(const std::string& archivo);

}  // namespace corvana

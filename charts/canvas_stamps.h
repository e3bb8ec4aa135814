// TSellos: one small shape drawn by the thousand on a raster picture (the points of a large
// scatter or of an empirical distribution are ellipses of one size, pen and brush), put from
// stamps instead of being built, filled and stroked by the painter one by one. A stamp is what
// the painter's drawing of the shape does to each pixel it touches: for each 8-bit channel, the
// value it leaves from each value it finds. It is read off the painter's own drawing of the
// shape on 256 grey cells, so it gives the painter's pixels: premultiplied source-over blending
// treats the channels apart, and the rasterizer draws an outlined shape moved by whole pixels
// alike.
#pragma once

#include <QtGui/QPainter>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "charts/drawing_tools.h"
#include "core/geometry.h"

class QImage;

namespace corvana {

class TSellos {
 public:
  // What tells one stamp of a shape from another: its frame's size, the pen and the brush.
  struct Clave {
    int ancho;
    int alto;
    TPen pen;
    TBrush brush;
    bool operator==(const Clave&) const = default;
  };
  // Draws the shape into a frame with the painter given.
  using Dibujo = std::function<void(QPainter&, const TRect&)>;

  // Puts the shape of the key at frame r on the painter's picture and says so; false when the
  // painter must draw it: the picture or the painter's state takes no stamps, the shape is too
  // large, or it has not been drawn often enough yet to be worth learning.
  template <class D>
  bool Poner(QPainter& pintor, const Clave& clave, const TRect& r, D&& dibujar) {
    QImage* imagen = ImagenEstampable(pintor);
    Sello* sello = imagen ? Buscar(pintor, clave) : nullptr;
    if (!sello) return false;
    if (!sello->aprendido && ++sello->usos == kUsosAntesDeAprender)
      Aprender(pintor, *sello, Dibujo(std::forward<D>(dibujar)));
    return sello->aprendido && !sello->inutil && Estampar(*imagen, *sello, r);
  }

 private:
  // A shape drawn fewer times than this costs less drawn than learned.
  static constexpr int kUsosAntesDeAprender = 256;

  // What one pixel of the stamp becomes, by its offset from the frame's top-left corner.
  struct Pixel {
    int dx;
    int dy;
    std::array<std::array<std::uint8_t, 256>, 4> canal;
  };
  struct Sello {
    Clave clave;
    QPainter::RenderHints hints;
    int usos = 0;
    bool aprendido = false;
    // Learned but unfit: the shape reached beyond the cell it was learned in.
    bool inutil = false;
    // The box of pixels around the frame that the learning watched, from the frame's corner.
    TRect caja;
    std::vector<Pixel> pixeles;
  };

  // The stamp of the key, made empty on first request; none when the shape is too large or
  // its stamp unfit.
  Sello* Buscar(const QPainter& pintor, const Clave& clave);
  // Draws the shape on each of 256 grey cells and reads what it did to each pixel.
  static void Aprender(const QPainter& pintor, Sello& sello, const Dibujo& dibujar);
  // Applies the stamp at frame r; false when its box does not lie inside the picture.
  static bool Estampar(QImage& imagen, const Sello& sello, const TRect& r);
  // The painter's picture when it takes stamps as it is painted now; none otherwise.
  static QImage* ImagenEstampable(const QPainter& pintor);

  std::vector<Sello> sellos_;
};

}  // namespace corvana

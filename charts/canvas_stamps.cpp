#include "charts/canvas_stamps.h"

#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <algorithm>
#include <cstdlib>

namespace corvana {

namespace {

// Frames and pens up to these sizes are stamped: a stamp of a larger shape is slower to
// apply than the painter's drawing is.
constexpr int kLadoMaximo = 16;
constexpr int kPlumaMaxima = 4;

constexpr int kCeldasPorLado = 16;

// The pixel of a premultiplied picture as each of its channels becomes through the tables.
std::uint32_t Traducir(std::uint32_t p, const std::array<std::array<std::uint8_t, 256>, 4>& t) {
  return std::uint32_t{t[0][p & 0xFF]} | std::uint32_t{t[1][(p >> 8) & 0xFF]} << 8 |
         std::uint32_t{t[2][(p >> 16) & 0xFF]} << 16 | std::uint32_t{t[3][p >> 24]} << 24;
}

}  // namespace

QImage* TSellos::ImagenEstampable(const QPainter& pintor) {
  QPaintDevice* dispositivo = pintor.device();
  if (!pintor.isActive() || !dispositivo || dispositivo->devType() != QInternal::Image ||
      pintor.paintEngine()->type() != QPaintEngine::Raster)
    return nullptr;
  auto* imagen = static_cast<QImage*>(dispositivo);
  // A shared picture would be copied by the first write to its pixels, away from the
  // painter's; other formats do not blend the channels apart.
  if (imagen->format() != QImage::Format_ARGB32_Premultiplied || !imagen->isDetached())
    return nullptr;
  if (pintor.hasClipping() || !pintor.deviceTransform().isIdentity() ||
      pintor.compositionMode() != QPainter::CompositionMode_SourceOver || pintor.opacity() != 1)
    return nullptr;
  return imagen;
}

TSellos::Sello* TSellos::Buscar(const QPainter& pintor, const Clave& clave) {
  // A shape filled without an outline is not drawn alike everywhere: Qt's fill of a tiny
  // ellipse changes with the rows it falls on.
  if (std::abs(clave.ancho) > kLadoMaximo || std::abs(clave.alto) > kLadoMaximo ||
      clave.pen.Width > kPlumaMaxima || clave.pen.Style == psClear)
    return nullptr;
  const auto hints = pintor.renderHints();
  auto it = std::find_if(sellos_.begin(), sellos_.end(),
                         [&](const Sello& s) { return s.hints == hints && s.clave == clave; });
  if (it == sellos_.end())
    it = sellos_.insert(sellos_.end(), Sello{.clave = clave, .hints = hints});
  return it->inutil ? nullptr : &*it;
}

void TSellos::Aprender(const QPainter& pintor, Sello& sello, const Dibujo& dibujar) {
  sello.aprendido = true;
  // The box watched: the frame, either way round, and a margin wider than any pen and its
  // antialiasing.
  const int margen = std::max(1, sello.clave.pen.Width) + 3;
  const Clave& c = sello.clave;
  sello.caja = {std::min(0, c.ancho) - margen, std::min(0, c.alto) - margen,
                std::max(0, c.ancho) + margen, std::max(0, c.alto) + margen};
  const TRect& caja = sello.caja;
  // Cells one pixel apart, so that what reaches beyond a box shows on a pixel no box holds.
  const int lado = std::max(caja.Right - caja.Left, caja.Bottom - caja.Top) + 1;
  QImage celdas(kCeldasPorLado * lado, kCeldasPorLado * lado, QImage::Format_ARGB32_Premultiplied);
  const auto origen = [&](int gris) {
    return TPoint{(gris % kCeldasPorLado) * lado, (gris / kCeldasPorLado) * lado};
  };
  const auto pixel = [&](int gris, int x, int y) -> std::uint32_t& {
    const TPoint o = origen(gris);
    return reinterpret_cast<std::uint32_t*>(celdas.scanLine(o.Y + y))[o.X + x];
  };
  for (int gris = 0; gris < 256; ++gris)
    for (int y = 0; y < lado; ++y)
      for (int x = 0; x < lado; ++x) pixel(gris, x, y) = 0x01010101u * static_cast<unsigned>(gris);
  {
    QPainter muestra(&celdas);
    muestra.setRenderHints(pintor.renderHints());
    for (int gris = 0; gris < 256; ++gris) {
      const TPoint o = origen(gris);
      const int x = o.X - caja.Left;
      const int y = o.Y - caja.Top;
      dibujar(muestra, {x, y, x + c.ancho, y + c.alto});
    }
  }
  for (int y = 0; y < lado; ++y)
    for (int x = 0; x < lado; ++x) {
      Pixel p{.dx = caja.Left + x, .dy = caja.Top + y, .canal = {}};
      bool tocado = false;
      for (int gris = 0; gris < 256; ++gris) {
        const std::uint32_t v = pixel(gris, x, y);
        for (int k = 0; k < 4; ++k) {
          p.canal[k][gris] = static_cast<std::uint8_t>(v >> (8 * k));
          tocado |= p.canal[k][gris] != gris;
        }
      }
      if (!tocado) continue;
      // A pixel touched on the box's edge or beyond it: the margin did not hold the shape.
      const bool adentro =
          x > 0 && y > 0 && x < caja.Right - caja.Left - 1 && y < caja.Bottom - caja.Top - 1;
      if (!adentro) {
        sello.inutil = true;
        sello.pixeles.clear();
        return;
      }
      sello.pixeles.push_back(p);
    }
}

bool TSellos::Estampar(QImage& imagen, const Sello& sello, const TRect& r) {
  const TRect& caja = sello.caja;
  if (r.Left + caja.Left < 0 || r.Top + caja.Top < 0 || r.Left + caja.Right > imagen.width() ||
      r.Top + caja.Bottom > imagen.height())
    return false;
  uchar* bits = imagen.bits();
  const qsizetype linea = imagen.bytesPerLine();
  for (const Pixel& p : sello.pixeles) {
    auto* destino =
        reinterpret_cast<std::uint32_t*>(bits + (r.Top + p.dy) * linea) + (r.Left + p.dx);
    *destino = Traducir(*destino, p.canal);
  }
  return true;
}

}  // namespace corvana

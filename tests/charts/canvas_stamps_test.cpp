// Stamped ellipses against the painter's own: the same many points drawn through the canvas
// on a picture of mixed colours and transparencies, once as the canvas does and once with a
// clip over the whole picture, which keeps every point with the painter, must give the same
// pixels for every size, pen and brush.
#include "charts/canvas_stamps.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <cstdint>

#include "charts/canvas.h"

namespace corvana {
namespace canvas_stamps_test {

constexpr int kAncho = 331;
constexpr int kAlto = 197;

// Premultiplied pixels of every kind, transparent to opaque, from a fixed generator.
QImage Fondo() {
  QImage imagen(kAncho, kAlto, QImage::Format_ARGB32_Premultiplied);
  std::uint32_t s = 12345;
  const auto azar = [&s] { return (s = s * 1103515245u + 12345u) >> 16; };
  for (int y = 0; y < kAlto; ++y)
    for (int x = 0; x < kAncho; ++x) {
      const std::uint32_t a = azar() % 3 == 0 ? 255 : azar() % 256;
      const std::uint32_t r = azar() % (a + 1), g = azar() % (a + 1), b = azar() % (a + 1);
      imagen.setPixel(x, y, a << 24 | r << 16 | g << 8 | b);
    }
  return imagen;
}

struct Caso {
  int lado;
  TPen pen;
  TBrush brush;
};

// 3,000 points, enough to be stamped, some of them over others and some at the edges.
QImage Puntos(const Caso& c, bool conRecorte) {
  QImage imagen = Fondo();
  TCanvas canvas(imagen, 1);
  if (conRecorte) canvas.Pintor().setClipRect(0, 0, kAncho, kAlto);
  canvas.Pen = c.pen;
  canvas.Brush = c.brush;
  std::uint32_t s = 777;
  for (int i = 0; i < 3000; ++i) {
    s = s * 1664525u + 1013904223u;
    const int x = static_cast<int>((s >> 8) % (kAncho + 10)) - 5;
    const int y = static_cast<int>((s >> 20) % (kAlto + 10)) - 5;
    canvas.Ellipse({x - c.lado / 2, y - c.lado / 2, x + c.lado / 2, y + c.lado / 2});
  }
  return imagen;
}

TEST(TSellos, LasElipsesEstampadasSonLasDelPintor) {
  constexpr TColor kRojo = 0x0000FF;
  constexpr TColor kVerde = 0x40C020;
  const Caso casos[] = {
      {0, {clBlack, 1, psSolid}, {kRojo, bsSolid}}, {0, {kRojo, 1, psSolid}, {kRojo, bsSolid}},
      {2, {kVerde, 1, psSolid}, {kVerde, bsSolid}}, {2, {clBlack, 1, psClear}, {kRojo, bsSolid}},
      {4, {kRojo, 2, psSolid}, {kVerde, bsClear}},  {6, {clBlack, 1, psSolid}, {kVerde, bsSolid}},
      {7, {kVerde, 3, psSolid}, {kRojo, bsSolid}},  {12, {kRojo, 1, psDash}, {clWhite, bsSolid}},
  };
  for (const Caso& c : casos) {
    const QImage estampada = Puntos(c, false);
    const QImage pintada = Puntos(c, true);
    EXPECT_NE(pintada, Fondo()) << c.lado;
    EXPECT_EQ(estampada, pintada) << c.lado << " " << c.pen.Width << " " << c.pen.Style;
  }
}

// The stamp takes over from the painter once learned, and only where the picture and the
// painter's state let it give the painter's pixels.
TEST(TSellos, EstampaSoloDondeDaLosPixelesDelPintor) {
  enum class Estado { normal, recortado, transformado, translucido, sinBorde, grande };
  const struct {
    Estado estado;
    bool estampa;
  } casos[] = {{Estado::normal, true},        {Estado::recortado, false},
               {Estado::transformado, false}, {Estado::translucido, false},
               {Estado::sinBorde, false},     {Estado::grande, false}};
  for (const auto& c : casos) {
    QImage imagen = Fondo();
    QPainter pintor(&imagen);
    pintor.setRenderHints(QPainter::Antialiasing);
    if (c.estado == Estado::recortado) pintor.setClipRect(10, 10, 50, 50);
    if (c.estado == Estado::transformado) pintor.translate(1, 0);
    if (c.estado == Estado::translucido) pintor.setOpacity(0.5);
    const int lado = c.estado == Estado::grande ? 40 : 4;
    TSellos sellos;
    int dibujadas = 0;
    int estampadas = 0;
    const auto dibujar = [&dibujadas](QPainter& p, const TRect& m) {
      ++dibujadas;
      p.drawEllipse(QRectF(m.Left, m.Top, m.Right - m.Left, m.Bottom - m.Top));
    };
    const TPen pen{clBlack, 1, c.estado == Estado::sinBorde ? psClear : psSolid};
    for (int i = 0; i < 300; ++i)
      estampadas +=
          sellos.Poner(pintor, {lado, lado, pen, {}}, {100, 100, 100 + lado, 100 + lado}, dibujar);
    EXPECT_EQ(estampadas > 0, c.estampa) << static_cast<int>(c.estado);
    // Learned on the 256th drawing, from its 256 grey cells, and stamped from then on.
    if (c.estampa) {
      EXPECT_EQ(estampadas, 300 - 255);
      EXPECT_EQ(dibujadas, 256);
    }
  }
}

}  // namespace canvas_stamps_test
}  // namespace corvana

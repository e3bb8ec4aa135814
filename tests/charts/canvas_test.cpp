// The chart canvas's pixel rules, read on a QImage: where lines end, which pixels shapes
// cover, where text cells lie, and the canvas's colour order.
#include "charts/canvas.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <limits>
#include <numbers>

#include "core/ui/qt_color.h"

namespace corvana {
namespace canvas_test {

// Red sits in the low byte and blue in the high one, the reverse of the 0xRRGGBB order of Qt's
// QRgb.
constexpr TColor kRojo = 0x0000FF;
constexpr TColor kAzul = 0xFF0000;

QImage Blanca(int ancho = 60, int alto = 60) {
  QImage imagen(ancho, alto, QImage::Format_ARGB32_Premultiplied);
  imagen.fill(Qt::white);
  return imagen;
}

// Reads a pixel back in the canvas's own colour order, so it compares directly with the constants
// above and clWhite.
TColor En(const QImage& imagen, int x, int y) { return TColorDe(imagen.pixelColor(x, y)); }

TEST(TCanvas, LineToPintaHastaSuPuntoFinalSinIncluirlo) {
  struct Caso {
    TPoint desde, hasta;
    std::vector<TPoint> pintados, limpios;
  };
  // One case for each direction: right, left, down and up. The start is painted and the end is
  // not, whichever way the line runs: 10 to 20 paints columns 10 to 19, while 20 to 10 paints 20
  // down to 11. The clean points are the end, the pixel behind the start and neighbours beside the
  // line, which a thicker or shifted stroke would touch.
  const Caso casos[] = {
      {{10, 10}, {20, 10}, {{10, 10}, {19, 10}}, {{20, 10}, {9, 10}, {15, 9}, {15, 11}}},
      {{20, 30}, {10, 30}, {{20, 30}, {11, 30}}, {{10, 30}, {21, 30}, {15, 29}, {15, 31}}},
      {{40, 5}, {40, 25}, {{40, 5}, {40, 24}}, {{40, 25}, {40, 4}, {39, 15}, {41, 15}}},
      {{50, 25}, {50, 5}, {{50, 25}, {50, 6}}, {{50, 5}, {51, 15}}},
  };
  for (const Caso& c : casos) {
    QImage imagen = Blanca();
    {
      // The inner block destroys the canvas before any pixel is read, so the checks look at a
      // finished picture with no painter open on it.
      TCanvas canvas(imagen, 1);
      canvas.Pen = {kRojo, 1, psSolid};
      canvas.MoveTo(c.desde.X, c.desde.Y);
      canvas.LineTo(c.hasta.X, c.hasta.Y);
      // The pen moves to the end point although that pixel is left unpainted. A second LineTo
      // would start there and paint it, so joined segments leave no gap.
      EXPECT_EQ(canvas.PenPos, c.hasta);
    }
    for (const TPoint& p : c.pintados) EXPECT_EQ(En(imagen, p.X, p.Y), kRojo) << p.X << "," << p.Y;
    for (const TPoint& p : c.limpios) EXPECT_EQ(En(imagen, p.X, p.Y), clWhite) << p.X << "," << p.Y;
  }
}

TEST(TCanvas, UnaPlumaDeAnchoCeroEsDeUnPixel) {
  QImage imagen = Blanca();
  {
    TCanvas canvas(imagen, 1);
    // Width 0 must still leave a line, and of one row only: rows 19 and 21 on either side stay
    // white.
    canvas.Pen = {kRojo, 0, psSolid};
    canvas.MoveTo(5, 20);
    canvas.LineTo(30, 20);
  }
  EXPECT_EQ(En(imagen, 10, 20), kRojo);
  EXPECT_EQ(En(imagen, 10, 19), clWhite);
  EXPECT_EQ(En(imagen, 10, 21), clWhite);
}

TEST(TCanvas, LasFigurasCubrenDeIzquierdaADerechaMenosUnoConElBordeDentro) {
  // With width 1 the border is column 10 and the fill starts at 11. With width 3 the border takes
  // columns 10 to 12 and the fill starts at 13, so a wider pen grows inwards and the outer size
  // stays the same.
  for (int ancho : {1, 3}) {
    QImage imagen = Blanca();
    {
      TCanvas canvas(imagen, 1);
      canvas.Pen = {kAzul, ancho, psInsideFrame};
      canvas.Brush = {kRojo, bsSolid};
      canvas.Rectangle({10, 10, 30, 40});
    }
    EXPECT_EQ(En(imagen, 10, 10), kAzul) << ancho;
    // The last covered pixel is right minus one, bottom minus one: the box to (30, 40) ends at
    // (29, 39).
    EXPECT_EQ(En(imagen, 29, 39), kAzul) << ancho;
    EXPECT_EQ(En(imagen, 10 + ancho - 1, 20), kAzul) << ancho;
    EXPECT_EQ(En(imagen, 10 + ancho, 20), kRojo) << ancho;
    EXPECT_EQ(En(imagen, 20, 25), kRojo) << ancho;
    EXPECT_EQ(En(imagen, 30, 25), clWhite) << ancho;
    EXPECT_EQ(En(imagen, 20, 40), clWhite) << ancho;
    EXPECT_EQ(En(imagen, 9, 25), clWhite) << ancho;
  }
}

TEST(TCanvas, RellenosElipsesYPoligonosCubrenSuCaja) {
  QImage imagen = Blanca(100, 60);
  {
    TCanvas canvas(imagen, 1);
    canvas.Brush = {kRojo, bsSolid};
    canvas.FillRect({0, 0, 10, 10});
    // No outline from here on, so the pixels read below show the area of the brush alone.
    canvas.Pen.Style = psClear;
    canvas.Ellipse({20, 0, 40, 20});
    canvas.Polygon({{50, 0}, {70, 0}, {70, 20}, {50, 20}});
    // Angles are in radians, 0 pointing right and minus pi/2 pointing up. The centre is (10, 40),
    // so (15, 35) lies in the slice, while (5, 35) and (5, 45) lie left of it.
    canvas.Pie({0, 30, 20, 50}, -std::numbers::pi / 2, 0);  // the upper right quarter
    // A clear brush makes FillRect paint nothing, which the white pixel at (90, 10) checks.
    canvas.Brush.Style = bsClear;
    canvas.FillRect({80, 0, 100, 20});
  }
  EXPECT_EQ(En(imagen, 9, 9), kRojo);
  EXPECT_EQ(En(imagen, 10, 5), clWhite);
  EXPECT_EQ(En(imagen, 5, 10), clWhite);
  EXPECT_EQ(En(imagen, 30, 10), kRojo);
  EXPECT_EQ(En(imagen, 20, 0), clWhite);  // a corner of the ellipse's box
  EXPECT_EQ(En(imagen, 69, 19), kRojo);
  EXPECT_EQ(En(imagen, 70, 10), clWhite);
  EXPECT_EQ(En(imagen, 15, 35), kRojo);
  EXPECT_EQ(En(imagen, 5, 45), clWhite);
  EXPECT_EQ(En(imagen, 5, 35), clWhite);
  EXPECT_EQ(En(imagen, 90, 10), clWhite);
}

// A box from coordinates far apart (a damaged file's) still covers what it spans: its width is
// no int, and an int difference wrapped round to a box of two pixels to the left.
TEST(TCanvas, UnaCajaMasAnchaQueUnEnteroCubreLoQueAbarca) {
  // The span from minus to plus this value is 4294967294, which comes out as -2 when forced into
  // 32 bits.
  const int lejos = std::numeric_limits<int>::max();
  const TRect caja{-lejos, -lejos, lejos, lejos};
  for (const int figura : {0, 1, 2}) {
    SCOPED_TRACE(figura);
    QImage imagen = Blanca(40, 30);
    {
      TCanvas canvas(imagen, 1);
      canvas.Brush = {kRojo, bsSolid};
      // The outline shares the fill's colour, so each pixel must read red whichever of the two
      // covers it.
      canvas.Pen.Color = kRojo;
      if (figura == 0) canvas.FillRect(caja);
      if (figura == 1) canvas.Rectangle(caja);
      if (figura == 2) canvas.Ellipse(caja);
    }
    EXPECT_EQ(En(imagen, 0, 0), kRojo);
    EXPECT_EQ(En(imagen, 39, 29), kRojo);
    EXPECT_EQ(En(imagen, 20, 15), kRojo);
  }
}

TEST(TCanvas, TextOutLlenaLaCeldaDelTextoDesdeSuEsquina) {
  // The text is red on a red brush, so the cell reads as one red box whatever the font's
  // glyphs; with a clear brush only the ink is drawn, all of it inside the cell.
  for (bool claro : {false, true}) {
    QImage imagen = Blanca(200, 60);
    TFont fuente;
    fuente.SetSize(12);
    fuente.Color = kRojo;
    {
      TCanvas canvas(imagen, 1);
      canvas.Font = fuente;
      canvas.Brush = {kRojo, claro ? bsClear : bsSolid};
      canvas.TextOut(20, 10, "Ag");
    }
    // The expected cell comes from the same font turned into Qt's: as wide as the text's advance
    // and as high as the font, not as tight as the ink.
    const QFontMetrics medidas(FuenteQt(fuente));
    const QRect celda(20, 10, medidas.horizontalAdvance("Ag"), medidas.height());
    int tinta = 0;
    for (int y = 0; y < imagen.height(); ++y)
      for (int x = 0; x < imagen.width(); ++x) {
        // Anything not pure white counts as ink, so the faint edge pixels of smoothed glyphs must
        // lie inside the cell too.
        const bool pintado = imagen.pixel(x, y) != qRgb(255, 255, 255);
        tinta += pintado;
        if (pintado) {
          EXPECT_TRUE(celda.contains(x, y)) << x << "," << y;
        }
        if (!claro && celda.contains(x, y)) {
          EXPECT_EQ(En(imagen, x, y), kRojo) << x << "," << y;
        }
      }
    EXPECT_GT(tinta, 0);
    // A filled cell would count every one of its pixels, so staying under half shows that the
    // clear brush left the background alone.
    if (claro) {
      EXPECT_LT(tinta, celda.width() * celda.height() / 2);
    }
  }
}

TEST(TCanvas, UnaEscalaLlevaLasCoordenadasDelModeloAlDispositivo) {
  QImage doble = Blanca(120, 120);
  {
    TCanvas canvas(doble, 2);
    // At scale 2 the box from 10 to 20 covers device pixels 20 to 39, and 19 and 40 stay white.
    canvas.Brush = {kRojo, bsSolid};
    canvas.FillRect({10, 10, 20, 20});
  }
  EXPECT_EQ(En(doble, 20, 20), kRojo);
  EXPECT_EQ(En(doble, 39, 39), kRojo);
  EXPECT_EQ(En(doble, 40, 30), clWhite);
  EXPECT_EQ(En(doble, 19, 30), clWhite);

  QImage fina(60, 60, QImage::Format_ARGB32_Premultiplied);
  fina.setDotsPerMeterX(7559);  // 192 dpi
  fina.setDotsPerMeterY(7559);
  // With no scale given, the canvas takes it from the picture's density: 7559 dots per metre times
  // 0.0254 is about 192 per inch, twice the usual 96.
  const TCanvas propia(fina);
  EXPECT_NEAR(propia.Escala(), 2.0, 0.01);
}

}  // namespace canvas_test
}  // namespace corvana

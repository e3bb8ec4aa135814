/*
 * Draws labels with markup for subscripts, superscripts and symbols into small images and compares
 * the dark pixels with those of text drawn directly by Qt, then checks the width functions against
 * sums of font metrics. Dibujar renders a label on the canvas from Lienzo, and Tinta reduces the
 * image to the box around its ink, so most checks compare boxes and tolerate differences in
 * smoothing.
 */
#include "core/ui/label_painter.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace corvana {
namespace label_painter_test {

// Labels are drawn from the top of their rectangle: normal pieces are clipped to it.
constexpr QRect kRectangulo(0, 10, 200, 50);

QFont Fuente() {
  QFont f("DejaVu Sans");
  f.setPointSize(12);
  return f;
}

QImage Lienzo() {
  QImage imagen(200, 60, QImage::Format_RGB32);
  // The resolution is fixed because the expected pixel sizes depend on it: at 96 dpi, 12 points
  // are 12 * 96 / 72 = 16 pixels.
  imagen.setDotsPerMeterX(3780);  // 96 dpi
  imagen.setDotsPerMeterY(3780);
  imagen.fill(Qt::white);
  return imagen;
}

QImage Dibujar(const std::string& texto, int orientacion = 0) {
  QImage imagen = Lienzo();
  QPainter p(&imagen);
  p.setBrush(Qt::white);
  p.setPen(Qt::black);
  SuperSubLabelOut(p, kRectangulo, Fuente(), 10, 10, texto, orientacion);
  return imagen;
}

// The box around the dark pixels of columns [desde, hasta).
QRect Tinta(const QImage& imagen, int desde = 0, int hasta = 1 << 20) {
  // Starts as a null rectangle; uniting it with a pixel gives that pixel's box, so an image
  // without dark pixels yields an empty result that callers can test.
  QRect caja;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = std::max(0, desde); x < std::min(imagen.width(), hasta); ++x)
      if (qGray(imagen.pixel(x, y)) < 128) caja |= QRect(x, y, 1, 1);
  return caja;
}

TEST(LabelPainter, DollarBetweenNormalPiecesIsDrawn) {
  QImage esperado = Lienzo();
  {
    // The inner block ends the painter before the image is read.
    QPainter p(&esperado);
    p.setFont(Fuente());
    p.drawText(QRect(10, 10, 180, 40), Qt::AlignLeft | Qt::AlignTop, "a$b");
  }
  const QRect dibujado = Tinta(Dibujar("a$b"));
  const QRect llano = Tinta(esperado);
  EXPECT_NEAR(dibujado.width(), llano.width(), 2);
  EXPECT_EQ(dibujado.top(), llano.top());
  // A dropped dollar sign would give the same width as "ab"; the margin of 4 pixels shows that it
  // takes up room.
  EXPECT_GT(dibujado.width(), Tinta(Dibujar("ab")).width() + 4);
}

TEST(LabelPainter, SubscriptIsSmallerAndLower) {
  const QImage imagen = Dibujar("x$_i");
  const int anchoX = QFontMetrics(Fuente(), &imagen).horizontalAdvance('x');
  // The label starts at column 10, so the normal "x" ends at 10 plus its advance. Splitting the
  // image there measures the two pieces apart.
  const QRect x = Tinta(imagen, 0, 10 + anchoX);
  const QRect i = Tinta(imagen, 10 + anchoX);
  ASSERT_FALSE(i.isEmpty());
  EXPECT_GT(i.bottom(), x.bottom() + 2);
  EXPECT_LT(i.height(), Tinta(Dibujar("i")).height());
}

TEST(LabelPainter, SymbolPieceIsAGreekLetterRaised) {
  const QImage alfa = Dibujar("$\\a");
  const QImage a = Dibujar("a");
  EXPECT_NE(alfa, a);
  EXPECT_FALSE(Tinta(alfa).isEmpty());
  QImage griega = Lienzo();  // the alpha drawn plainly, two points larger
  {
    QPainter p(&griega);
    QFont f = Fuente();
    // 14 * 96 / 72 is 18.67, rounded to 19 pixels.
    f.setPixelSize(19);  // 14 points at 96 dpi
    p.setFont(f);
    p.drawText(QRect(10, 10, 180, 40), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8("α"));
  }
  EXPECT_EQ(Tinta(alfa).size(), Tinta(griega).size());
  // The raise is a third of 14 in integer division, so the letter's top lies 4 pixels above that
  // of the plain drawing.
  EXPECT_EQ(Tinta(alfa).top(), Tinta(griega).top() - 14 / 3);
}

TEST(LabelPainter, TurnedTextRunsUpFromTheBottom) {
  // An orientation of 900 is a quarter turn, which makes a long word taller than it is wide.
  const QRect t = Tinta(Dibujar("Rendimiento", 900));
  ASSERT_FALSE(t.isEmpty());
  EXPECT_GT(t.height(), 2 * t.width());
  EXPECT_LE(t.bottom(), kRectangulo.bottom());
  EXPECT_LT(t.left(), 25);
}

TEST(LabelPainter, WidthForMeasurement) {
  QImage imagen = Lienzo();
  QPainter p(&imagen);
  const QFont f = Fuente();
  QFont sub = f;
  sub.setPixelSize(13);  // 12 points: height -16 -> -14 -> 11 points, less one: 10 = 13 px
  QFont normal = f;
  normal.setPixelSize(16);
  const QFontMetrics m(normal, &imagen);
  // "x$_i" is measured as "$x" and a subscript "i", less the width of "A".
  EXPECT_EQ(supersublablewidth(p, f, "x$_i"),
            m.horizontalAdvance("$x") + QFontMetrics(sub, &imagen).horizontalAdvance("i") -
                m.horizontalAdvance('A'));
  EXPECT_EQ(supersublablewidth(p, f, "a$b"),
            m.horizontalAdvance("$a") + m.horizontalAdvance("$b") - m.horizontalAdvance('A'));
  // With no pieces to add, only the subtraction is left and the width is negative; callers must be
  // ready for that.
  EXPECT_EQ(supersublablewidth(p, f, ""), -m.horizontalAdvance('A'));
}

TEST(LabelPainter, WidthAtAGivenResolutionIgnoresTheDevice) {
  QImage fina(200, 60, QImage::Format_RGB32);
  fina.setDotsPerMeterX(47244);  // 1,200 dpi
  fina.setDotsPerMeterY(47244);
  QPainter enFina(&fina);
  QImage imagen = Lienzo();
  QPainter enPantalla(&imagen);
  const QFont f = Fuente();
  for (const char* texto : {"x$_i", "x$^2", "a$b"}) {
    EXPECT_EQ(supersublablewidth(f, texto, 96), supersublablewidth(enPantalla, f, texto)) << texto;
    // The device's own resolution makes the same points many pixels wider.
    EXPECT_GT(supersublablewidth(enFina, f, texto), 5 * supersublablewidth(f, texto, 96));
  }
}

}  // namespace label_painter_test
}  // namespace corvana

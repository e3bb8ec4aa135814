// One graph drawn three ways: on its back buffer, through a replaced canvas on a picture
// twice as large (the road of printers), and on a PDF file at 1,200 dpi. Model coordinates
// hold on all three, and text is measured the same.
#include <gtest/gtest.h>

#include <QtGui/QPdfWriter>

#include "charts/graph.h"
#include "core/ui/qt_color.h"
#include "tests/charts/hidden_axes.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace rendering_seam_test {

constexpr TColor kAzul = 0xFF0000;
constexpr TColor kRojo = 0x0000FF;

// A fixed picture: a blue box and a red horizontal line below it.
class Dibujo final : public TSerie {
 public:
  using TSerie::TSerie;
  void Show(TCanvas& canvas) override {
    canvas.Brush = {kAzul, bsSolid};
    canvas.FillRect({40, 30, 80, 60});
    canvas.Pen = {kRojo, 1, psSolid};
    canvas.MoveTo(20, 100);
    canvas.LineTo(150, 100);
  }
};

TColor En(const QImage& imagen, int x, int y) { return TColorDe(imagen.pixelColor(x, y)); }

TEST(CosturaDeDibujo, LasCoordenadasDelModeloValenEnCadaDispositivo) {
  LienzoSinVentana lienzo(QSize(200, 150));
  TGrafico grafico;
  grafico.ElLienzo = &lienzo;
  grafico.AddSerie(std::make_unique<Dibujo>(&grafico));
  prueba::SinEjes(grafico);
  TFont fuente;
  fuente.SetSize(10);
  const int alto = grafico.TextHeight("x$^2", fuente);

  grafico.Show();
  const QImage& buffer = grafico.LaImagen;
  struct Punto {
    int x, y;
    TColor color;
  };
  const Punto decisivos[] = {{40, 30, kAzul},     {79, 59, kAzul},   {80, 45, clWhite},
                             {60, 60, clWhite},   {20, 100, kRojo},  {149, 100, kRojo},
                             {150, 100, clWhite}, {60, 99, clWhite}, {60, 101, clWhite}};
  for (const Punto& p : decisivos) EXPECT_EQ(En(buffer, p.x, p.y), p.color) << p.x << "," << p.y;

  QImage doble(400, 300, QImage::Format_ARGB32_Premultiplied);
  doble.fill(Qt::white);
  {
    TCanvas canvas(doble, 2);
    grafico.ElCanvas = &canvas;
    grafico.Show();
    grafico.ElCanvas = nullptr;
  }
  for (const Punto& p : decisivos)
    EXPECT_EQ(En(doble, 2 * p.x, 2 * p.y), p.color) << p.x << "," << p.y;
  EXPECT_EQ(grafico.TextHeight("x$^2", fuente), alto);

  const prueba::CarpetasDePrueba carpeta;
  const std::string archivo = carpeta.Ruta("grafico.pdf");
  {
    QPdfWriter pdf(QString::fromStdString(archivo));
    pdf.setResolution(1200);
    TCanvas canvas(pdf);
    EXPECT_DOUBLE_EQ(canvas.Escala(), 12.5);
    grafico.ElCanvas = &canvas;
    grafico.Show();
    grafico.ElCanvas = nullptr;
  }
  EXPECT_EQ(prueba::PaginasDePdf(archivo), 1);
  EXPECT_EQ(grafico.TextHeight("x$^2", fuente), alto);
}

}  // namespace rendering_seam_test
}  // namespace corvana

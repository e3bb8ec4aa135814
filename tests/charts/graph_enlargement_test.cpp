// A graph enlarged for a high-resolution picture keeps its proportions: drawn at 2 and 4
// times the size, with every text (title, subtitle, free label, axis titles, tick labels,
// point labels, legend), line, symbol, connector, arrow and error bar enlarged by the same
// factor, the large picture (PNG and SVG) brought down to the small size matches the
// picture drawn at 1x; shrinking back gives the graph exactly as it was.
#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series_factory.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace graph_enlargement_test {

using prueba::CarpetasDePrueba;

constexpr int kAncho = 360;
constexpr int kAlto = 260;
// The side, in pixels of the 1x picture, of the squares whose mean shade is compared, and
// the largest difference of mean shades allowed: a one-pixel line that lands half a pixel
// off, as the rounding of text heights may put it, differs by 21 in a square. A text left
// at its small size differs by over 100.
constexpr int kBloque = 6;
constexpr int kTolerancia = 32;

// The graph of the test, with something of every kind that has a size in pixels: symbols
// with a connector, arrows and point labels; dots with error bars; the titles, a free label,
// the axis titles and tick labels, and the legend.
void Construir(TGrafico& g) {
  auto puntos = std::make_unique<TSerie>(&g);
  puntos->SetTipo(stScatterPlot);
  puntos->SetEtiqueta("Rinde");
  puntos->Fbrush = {0x0000FF, bsSolid};
  puntos->FPen = {0x000000, 1, psSolid};
  for (int i = 1; i <= 6; ++i) {
    TItemGrafico* item = CrearItemGrafico(stScatterPlot, puntos.get());
    item->setXX(i);
    item->FDatos.Setvalue(1, 2 + (i * 7) % 5);
    item->vector.Direccion = {i + 0.4, 1.5 + (i * 7) % 5};
  }
  puntos->FConnector.SetVisible(true);
  puntos->FConnector.Pen = {0x008000, 2, psSolid};
  puntos->FVectores.visible = true;
  puntos->FVectores.Pen = {0x808000, 1, psSolid};
  puntos->FIdentificador.Tipo = IdY;
  puntos->FIdentificador.Decimales = 0;
  puntos->Update();
  TSerie* conPuntos = puntos.get();
  g.AddSerie(std::move(puntos));
  conPuntos->FIdentificador.SetVisible(true);

  auto medias = std::make_unique<TSerie>(&g);
  medias->SetTipo(stDotPlot);
  medias->SetEtiqueta("Media");
  medias->Fbrush = {0x00C000, bsSolid};
  medias->FPen = {0x000000, 1, psSolid};
  for (int i = 1; i <= 6; ++i) {
    TItemGrafico* item = CrearItemGrafico(stDotPlot, medias.get());
    item->setXX(i + 0.5);
    item->FDatos.Setvalue(1, 3 + (i * 3) % 4);
  }
  medias->FError.Tipo = etConstante;
  medias->FError.Confianza = 0.6;
  medias->FError.UpVisible = medias->FError.DownVisible = true;
  medias->FError.Pen = {0x800000, 1, psSolid};
  medias->Update();
  g.AddSerie(std::move(medias));

  g.Titulo->SetText("Rendimiento por parcela");
  g.SubTitulo->SetText("Ensayo comparativo");
  g.coordenadas->EjeX->etiqueta->SetText("Parcela");
  g.coordenadas->PrimerEjeY().etiqueta->SetText("Rinde (t/ha)");
  auto libre = std::make_unique<TTitulo>(&g);
  libre->SetText("Máximo");
  libre->Fleft = 4.2;
  libre->FTop = 6.3;
  libre->SetDefaultPos(false);
  g.addEtiqueta(std::move(libre));
  g.Leyenda->visible = true;
  g.Setundoactivo(false);
}

// The picture on white, one pixel per shade of grey.
QImage EnGris(const QImage& imagen) {
  QImage fondo(imagen.size(), QImage::Format_RGB32);
  fondo.fill(Qt::white);
  QPainter pintor(&fondo);
  pintor.drawImage(0, 0, imagen);
  pintor.end();
  return fondo.convertToFormat(QImage::Format_Grayscale8);
}

// The mean shade of each k x k square of the large picture: the picture k times smaller.
QImage Reducida(const QImage& grande, int k) {
  const QImage gris = EnGris(grande);
  QImage chica(gris.width() / k, gris.height() / k, QImage::Format_Grayscale8);
  for (int y = 0; y < chica.height(); ++y)
    for (int x = 0; x < chica.width(); ++x) {
      int suma = 0;
      for (int dy = 0; dy < k; ++dy)
        for (int dx = 0; dx < k; ++dx) suma += gris.constScanLine(y * k + dy)[x * k + dx];
      chica.scanLine(y)[x] = static_cast<uchar>(suma / (k * k));
    }
  return chica;
}

// The largest difference, in shades of grey, between the mean shade of a square of one
// picture and that of the same square of the other, moved by at most a pixel either way:
// the rounding of text heights moves a line or a text by a pixel at most.
int MayorDiferencia(const QImage& a, const QImage& b) {
  const auto media = [](const QImage& imagen, int x0, int y0) {
    int suma = 0;
    for (int y = y0; y < y0 + kBloque; ++y)
      for (int x = x0; x < x0 + kBloque; ++x) suma += imagen.constScanLine(y)[x];
    return suma / (kBloque * kBloque);
  };
  int mayor = 0;
  for (int y0 = 1; y0 + kBloque + 1 <= a.height(); y0 += kBloque)
    for (int x0 = 1; x0 + kBloque + 1 <= a.width(); x0 += kBloque) {
      const int ma = media(a, x0, y0);
      int menor = 255;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          menor = std::min(menor, std::abs(ma - media(b, x0 + dx, y0 + dy)));
      mayor = std::max(mayor, menor);
    }
  return mayor;
}

// How much ink the picture holds: the sum of its darkness.
double Tinta(const QImage& gris) {
  double t = 0;
  for (int y = 0; y < gris.height(); ++y)
    for (int x = 0; x < gris.width(); ++x) t += 255 - gris.constScanLine(y)[x];
  return t;
}

// The SVG drawing rendered onto a white picture of the given size.
QImage SvgEn(const std::string& svg, QSize tamanio) {
  QSvgRenderer dibujo(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  QImage imagen(tamanio, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  QPainter pintor(&imagen);
  dibujo.render(&pintor, QRectF(0, 0, tamanio.width(), tamanio.height()));
  pintor.end();
  return imagen.convertToFormat(QImage::Format_Grayscale8);
}

QImage Png(const std::string& archivo) { return QImage(QString::fromStdString(archivo)); }

class Ampliacion : public ::testing::TestWithParam<int> {
 protected:
  prueba::ConfiguracionRegionalDePrueba regional_{prueba::ConSeparadorDecimal('.')};
  CarpetasDePrueba carpeta_;
};

TEST_P(Ampliacion, LaImagenAmpliadaEsLaPequeniaEnGrande) {
  const int k = GetParam();
  LienzoSinVentana lienzo{QSize(kAncho, kAlto)};
  TGrafico g;
  g.ElLienzo = &lienzo;
  Construir(g);
  g.Show();
  g.guardarcomopng(carpeta_.Ruta("chica.png"));
  const QImage chica = EnGris(Png(carpeta_.Ruta("chica.png")));
  ASSERT_EQ(chica.size(), QSize(kAncho, kAlto));

  lienzo.SetTamanio(QSize(k * kAncho, k * kAlto));
  g.expandir(k);
  g.Show();
  g.guardarcomopng(carpeta_.Ruta("grande.png"));
  g.guardarcomoemf(carpeta_.Ruta("grande.svg"));
  g.contraer(k);
  const QImage grande = Png(carpeta_.Ruta("grande.png"));
  ASSERT_EQ(grande.size(), QSize(k * kAncho, k * kAlto));

  // Brought down to the small size, the large picture has the small one's ink, square by
  // square, within what anti-aliasing and the rounding of text sizes move.
  const QImage reducida = Reducida(grande, k);
  EXPECT_LE(MayorDiferencia(reducida, chica), kTolerancia);
  EXPECT_NEAR(Tinta(reducida) / Tinta(chica), 1.0, 0.05);
  const QImage svg = SvgEn(CarpetasDePrueba::Leer(carpeta_.Ruta("grande.svg")), chica.size());
  EXPECT_LE(MayorDiferencia(svg, chica), kTolerancia);
  EXPECT_NEAR(Tinta(svg) / Tinta(chica), 1.0, 0.05);

  // Shrunk back, the graph draws the small picture again, pixel for pixel.
  lienzo.SetTamanio(QSize(kAncho, kAlto));
  g.Show();
  EXPECT_EQ(EnGris(lienzo.Imagen()), chica);
}

INSTANTIATE_TEST_SUITE_P(DosYCuatroVeces, Ampliacion, ::testing::Values(2, 4));

// The graph window enlarges onto a surface of the window plus (k - 1) pictures, not exactly
// k times the picture: what the enlarged pass leaves behind (the canvas state, the places of
// texts) must not move anything when the graph is drawn at its size again.
TEST(Contraer, ElGraficoVuelveAlDibujoDeAntes) {
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  for (const int k : {2, 4}) {
    SCOPED_TRACE(k);
    LienzoSinVentana lienzo{QSize(400, 300)};
    TGrafico g;
    g.ElLienzo = &lienzo;
    g.Titulo->SetText("a");
    auto serie = CrearSerieGrafica(stScatterPlot, &g);
    serie->SetEtiqueta("serie de a");
    for (int i = 1; i <= 20; ++i) {
      TItemGrafico* item = TItemGrafico::Create<TScatterplotItem>(serie.get());
      item->FDatos.Setvalue(1, 2 * i);
      item->setXX(i);
    }
    serie->Update();
    g.AddSerie(std::move(serie));
    g.Setundoactivo(false);
    g.Show();
    const QImage antes = lienzo.Imagen().copy();

    lienzo.SetTamanio(QSize(k * 400 + 13, k * 300 + 9));
    g.expandir(k);
    g.Show();
    g.contraer(k);
    lienzo.SetTamanio(QSize(400, 300));
    g.Show();
    EXPECT_EQ(lienzo.Imagen(), antes);
  }
}

}  // namespace graph_enlargement_test
}  // namespace corvana

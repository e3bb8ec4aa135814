// A graph as a picture: PNG and JPEG of the picture shown, redrawing nothing; SVG and PDF
// drawn again onto a vector device of the picture's size; the clipboard's two forms; files
// that cannot be written; a vector pass that fails.
#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>
#include <stdexcept>

#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/series_factory.h"
#include "core/errors.h"
#include "core/ui/qt_color.h"
#include "tests/support/clipboard_double.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace picture_export_test {

using prueba::CarpetasDePrueba;

// A scatter series that counts its drawings and can be told to fail once.
class SerieContada final : public TSerie {
 public:
  using TSerie::TSerie;
  void Show(TCanvas& canvas) override {
    ++dibujos;
    if (fallar) {
      fallar = false;
      throw std::runtime_error("dibujo");
    }
    TSerie::Show(canvas);
  }
  int dibujos = 0;
  bool fallar = false;
};

QImage Leer(const std::string& bytes, const char* formato = nullptr) {
  QByteArray datos(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer origen(&datos);
  origen.open(QIODevice::ReadOnly);
  QImageReader lector(&origen, formato);
  return lector.read();
}

// The SVG drawn onto a transparent image of the pixel size of its view.
QImage Pintada(const std::string& svg) {
  QSvgRenderer dibujo(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  QImage imagen(dibujo.viewBox().size(), QImage::Format_ARGB32_Premultiplied);
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  dibujo.render(&pintor);
  return imagen;
}

int Ocurrencias(const std::string& texto, const std::string& buscado) {
  int n = 0;
  for (std::size_t p = texto.find(buscado); p != std::string::npos; p = texto.find(buscado, p + 1))
    ++n;
  return n;
}

// The components of a baseline JPEG's frame header: 3 for 24-bit colour.
int ComponentesDeJpeg(const std::string& jpeg) {
  const std::size_t sof = jpeg.find("\xFF\xC0");
  return sof == std::string::npos ? -1 : static_cast<unsigned char>(jpeg[sof + 9]);
}

class Imagenes : public ::testing::Test {
 protected:
  Imagenes() {
    grafico.ElLienzo = &lienzo;
    auto serie = std::make_unique<SerieContada>(&grafico);
    serie->SetTipo(stScatterPlot);
    serie->SetEtiqueta("y");
    for (int i = 1; i <= kPuntos; ++i) {
      TItemGrafico* item = CrearItemGrafico(stScatterPlot, serie.get());
      item->setXX(i);
      item->FDatos.Setvalue(1, (i * 7) % 5);
    }
    serie->Update();
    contada = serie.get();
    grafico.AddSerie(std::move(serie));
    grafico.Titulo->SetText("Rinde");
    grafico.Setundoactivo(false);
    grafico.Show();
  }

  static constexpr int kPuntos = 6;
  CarpetasDePrueba carpeta;
  LienzoSinVentana lienzo{QSize(360, 240)};
  prueba::PortapapelesDePrueba portapapeles;
  TGrafico grafico;
  SerieContada* contada = nullptr;
};

TEST_F(Imagenes, PngYJpegSonLaImagenMostradaSinRedibujar) {
  const int dibujos = contada->dibujos;
  const int tomadas = lienzo.imagenesTomadas;
  grafico.guardarcomopng(carpeta.Ruta("g.png"));
  const QImage png(QString::fromStdString(carpeta.Ruta("g.png")));
  EXPECT_EQ(png.convertToFormat(QImage::Format_ARGB32),
            lienzo.Imagen().convertToFormat(QImage::Format_ARGB32));

  grafico.guardarcomojpg(carpeta.Ruta("g.jpg"));
  const std::string jpeg = CarpetasDePrueba::Leer(carpeta.Ruta("g.jpg"));
  EXPECT_EQ(ComponentesDeJpeg(jpeg), 3);
  // The image library's default quality: the bytes it makes of the 24-bit picture itself.
  QByteArray esperado;
  QBuffer destino(&esperado);
  destino.open(QIODevice::WriteOnly);
  ASSERT_TRUE(QImageWriter(&destino, "jpeg").write(lienzo.Imagen().convertToFormat(QImage::Format_RGB888)));
  EXPECT_EQ(jpeg, esperado.toStdString());

  grafico.copytoclipboardasjpg();
  EXPECT_EQ(portapapeles.imagenes, 1);
  EXPECT_EQ(portapapeles.tipoDeDatos, "image/jpeg");
  EXPECT_EQ(portapapeles.datos, jpeg);
  EXPECT_EQ(portapapeles.imagen.size(), QSize(360, 240));
  EXPECT_EQ(portapapeles.imagen.depth(), 24);
  EXPECT_EQ(contada->dibujos, dibujos);
  EXPECT_EQ(lienzo.imagenesTomadas, tomadas);
}

// The graph window enlarges the picture before saving: the JPEG has the enlarged size.
TEST_F(Imagenes, ElJpegDeUnGraficoAmpliadoTieneElTamanioAmpliado) {
  lienzo.SetTamanio(QSize(1440, 960));
  grafico.expandir(4);
  grafico.Setundoactivo(false);
  grafico.Show();
  grafico.guardarcomojpg(carpeta.Ruta("grande.jpg"));
  grafico.contraer(4);
  EXPECT_EQ(Leer(CarpetasDePrueba::Leer(carpeta.Ruta("grande.jpg"))).size(), QSize(1440, 960));
}

TEST_F(Imagenes, ElSvgEsDibujoVectorialDelTamanioDeLaImagen) {
  const int tomadas = lienzo.imagenesTomadas;
  grafico.guardarcomoemf(carpeta.Ruta("g.svg"));
  const std::string svg = CarpetasDePrueba::Leer(carpeta.Ruta("g.svg"));
  // 360 x 240 pixels at 96 per inch.
  EXPECT_NE(svg.find("<svg width=\"95.25mm\" height=\"63.5mm\"\n viewBox=\"0 0 360 240\""),
            std::string::npos)
      << svg.substr(0, 400);
  EXPECT_NE(svg.find(">Rinde</text>"), std::string::npos);
  EXPECT_EQ(svg.find("<image"), std::string::npos);
  // Every point's symbol is a shape of its own.
  EXPECT_GE(Ocurrencias(svg, "<path") + Ocurrencias(svg, "<ellipse") + Ocurrencias(svg, "<circle"),
            kPuntos);
  // Drawn onto its own size, it is the picture shown: the white background and the symbols
  // where the screen has them.
  const QImage pintada = Pintada(svg);
  ASSERT_EQ(pintada.size(), QSize(360, 240));
  EXPECT_EQ(pintada.pixelColor(2, 2), QColor(Qt::white));
  int iguales = 0;
  const QImage mostrada = lienzo.Imagen().convertToFormat(QImage::Format_ARGB32);
  const QImage vectorial = pintada.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 360; ++x) iguales += mostrada.pixel(x, y) == vectorial.pixel(x, y);
  EXPECT_GT(iguales, 360 * 240 * 9 / 10);
  // The screen keeps its picture, and the next pass draws into the back buffer.
  EXPECT_EQ(grafico.ElCanvas, nullptr);
  EXPECT_TRUE(grafico.Fundoactivo);
  EXPECT_GT(lienzo.imagenesTomadas, tomadas);
}

TEST_F(Imagenes, ElPdfEsUnaPaginaDelTamanioDeLaImagenEnPuntos) {
  grafico.guardarcomoemf(carpeta.Ruta("g.PDF"));
  const std::string pdf = carpeta.Ruta("g.PDF");
  EXPECT_TRUE(CarpetasDePrueba::Leer(pdf).starts_with("%PDF"));
  EXPECT_EQ(prueba::PaginasDePdf(pdf), 1);
  // 360 x 240 pixels at 96 per inch.
  EXPECT_EQ(prueba::TamanioDePaginaDePdf(pdf), "270 x 180 pts");
  EXPECT_NE(prueba::TextoDePaginaDePdf(pdf, 1).find("Rinde"), std::string::npos);
}

TEST_F(Imagenes, CopiarPoneElSvgYUnaImagenDelMismoTamanio) {
  grafico.guardarcomoemf(carpeta.Ruta("g.svg"));
  grafico.copytoclipboard();
  EXPECT_EQ(portapapeles.tipoDeDatos, "image/svg+xml");
  EXPECT_EQ(portapapeles.datos, CarpetasDePrueba::Leer(carpeta.Ruta("g.svg")));
  EXPECT_EQ(portapapeles.imagen.size(), QSize(360, 240));
  EXPECT_EQ(portapapeles.imagen.pixelColor(2, 2), QColor(Qt::white));
  EXPECT_EQ(portapapeles.imagen.convertToFormat(QImage::Format_ARGB32),
            lienzo.Imagen().convertToFormat(QImage::Format_ARGB32));

  // "Copiar con fondo transparente": no background in the drawing, none in the image.
  grafico.FColor = clNone;
  grafico.copytoclipboard();
  EXPECT_EQ(Pintada(portapapeles.datos).pixelColor(2, 2).alpha(), 0);
  EXPECT_EQ(portapapeles.imagen.pixelColor(2, 2).alpha(), 0);
  EXPECT_EQ(portapapeles.imagenes, 2);
}

TEST_F(Imagenes, UnArchivoQueNoSePuedeEscribirDaElErrorYElGraficoSigueDibujandose) {
  const std::string dentroDeUnArchivo = carpeta.Escribir("archivo", "x") + "/g";
  using Guardar = void (TGrafico::*)(const std::string&);
  const std::pair<const char*, Guardar> casos[] = {{".png", &TGrafico::guardarcomopng},
                                                   {".jpg", &TGrafico::guardarcomojpg},
                                                   {".svg", &TGrafico::guardarcomoemf},
                                                   {".pdf", &TGrafico::guardarcomoemf}};
  for (const auto& [extension, guardar] : casos) {
    SCOPED_TRACE(extension);
    const std::string nombre = dentroDeUnArchivo + extension;
    try {
      (grafico.*guardar)(nombre);
      ADD_FAILURE() << "reported as written";
    } catch (const ErrorCorvana& e) {
      EXPECT_EQ(std::string(e.what()), "I/O error: cannot create file \"" + nombre + "\"");
    }
    EXPECT_EQ(grafico.ElCanvas, nullptr);
  }
  const QImage antes = lienzo.Imagen();
  grafico.FColor = 0x00FFFF;
  grafico.Show();
  EXPECT_NE(lienzo.Imagen(), antes);
  EXPECT_EQ(TColorDe(lienzo.Imagen().pixelColor(2, 2)), 0x00FFFFu);
}

TEST_F(Imagenes, SiElDibujoVectorialFallaElGraficoVuelveASuBufer) {
  for (const char* nombre : {"g.svg", "g.pdf"}) {
    SCOPED_TRACE(nombre);
    contada->fallar = true;
    EXPECT_THROW(grafico.guardarcomoemf(carpeta.Ruta(nombre)), std::runtime_error);
    EXPECT_EQ(grafico.ElCanvas, nullptr);
    EXPECT_FALSE(std::filesystem::exists(carpeta.Ruta(nombre)));
    grafico.FColor = grafico.FColor == clWhite ? 0xFFFF00 : clWhite;
    grafico.Show();
    EXPECT_EQ(TColorDe(grafico.LaImagen.pixelColor(2, 2)), grafico.FColor);
    EXPECT_EQ(TColorDe(lienzo.Imagen().pixelColor(2, 2)), grafico.FColor);
  }
  contada->fallar = true;
  EXPECT_THROW(grafico.copytoclipboard(), std::runtime_error);
  EXPECT_EQ(grafico.ElCanvas, nullptr);
  EXPECT_EQ(portapapeles.imagenes, 0);
}

}  // namespace picture_export_test
}  // namespace corvana

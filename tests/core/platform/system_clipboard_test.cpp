// The desktop's clipboard behind the seam (the offscreen platform's, in process): an offer
// is made only when read, a later text fixes it in place, and emptying removes it; a picture
// goes on as its file format's bytes and as an image together.
#include "core/platform/system_clipboard.h"

#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtCore/QMimeData>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

namespace corvana {
namespace system_clipboard_test {

class PortapapelesDelEscritorio : public ::testing::Test {
 protected:
  void SetUp() override { InstalarPortapapeles(nullptr); }
  void TearDown() override { Portapapeles().Vaciar(); }
  QClipboard& qt_ = *QGuiApplication::clipboard();
};

TEST_F(PortapapelesDelEscritorio, LaOfertaSeHaceAlLeerlaYElTextoLaFijaEnSuLugar) {
  int hechos = 0;
  Portapapeles().OfrecerTexto([&hechos] {
    ++hechos;
    return std::string("1,5\tÑandú\r\n");
  });
  EXPECT_EQ(hechos, 0);
  EXPECT_TRUE(Portapapeles().TieneTexto());
  EXPECT_EQ(hechos, 0);  // asking whether there is text does not make it
  EXPECT_EQ(qt_.text(), QStringLiteral("1,5\tÑandú\r\n"));
  EXPECT_EQ(Portapapeles().LeerTexto(), "1,5\tÑandú\r\n");
  EXPECT_EQ(hechos, 2);

  const QMimeData* oferta = qt_.mimeData();
  Portapapeles().PonerTexto("fijo");
  EXPECT_EQ(qt_.mimeData(), oferta);  // the same content, no new one
  EXPECT_EQ(qt_.text(), QStringLiteral("fijo"));
  EXPECT_EQ(hechos, 2);
}

TEST_F(PortapapelesDelEscritorio, ConOtroContenidoElTextoLoReemplaza) {
  Portapapeles().OfrecerTexto([] { return std::string("ofrecido"); });
  qt_.setText(QStringLiteral("de otro programa"));
  Portapapeles().PonerTexto("entregado");
  EXPECT_EQ(Portapapeles().LeerTexto(), "entregado");
  Portapapeles().Vaciar();
  EXPECT_FALSE(Portapapeles().TieneTexto());
  EXPECT_EQ(Portapapeles().LeerTexto(), "");
}

TEST_F(PortapapelesDelEscritorio, UnaImagenVaConLosBytesDeSuFormatoYComoImagen) {
  Portapapeles().PonerTexto("antes");
  QImage imagen(30, 20, QImage::Format_ARGB32);
  imagen.fill(QColor(10, 200, 30, 0));
  imagen.setPixelColor(4, 5, QColor(250, 0, 0));
  const std::string svg("<svg>\0</svg>", 13);
  Portapapeles().PonerDatosConImagen("image/svg+xml", svg, imagen);
  const QMimeData* contenido = qt_.mimeData();
  ASSERT_NE(contenido, nullptr);
  EXPECT_EQ(contenido->data(QStringLiteral("image/svg+xml")).toStdString(), svg);
  ASSERT_TRUE(contenido->hasImage());
  const QImage puesta = qvariant_cast<QImage>(contenido->imageData());
  EXPECT_EQ(puesta.convertToFormat(QImage::Format_ARGB32), imagen);
  EXPECT_FALSE(Portapapeles().TieneTexto());
}

}  // namespace system_clipboard_test
}  // namespace corvana

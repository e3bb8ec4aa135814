// The notice on how to update: its texts, the picture and the button that open the web
// site, the button closing it with "abort", and the command that shows it without owner.
#include "shell/ui/update_notice.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <optional>

#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "core/ui/qt_text.h"
#include "shell/program_settings.h"
#include "tests/support/desktop_doubles.h"

namespace corvana {
namespace update_notice_test {

// The fixture points the program folder at the real one, so the notice finds its shipped picture,
// and puts a desktop double in place that records each opening of the web site. The tests build
// the dialog directly to check its look and its two ways to the site, then go through the command
// with the modal run replaced by a lambda. The old folder is put back when each test ends.
class AvisoDeActualizacion : public ::testing::Test {
 protected:
  // The member initializer of anterior_ runs before this body, so it still reads the old folder;
  // saving it after the assignment would lose it.
  AvisoDeActualizacion() { DefaultPath = carpetas::Programa(); }
  ~AvisoDeActualizacion() override { DefaultPath = anterior_; }
  prueba::EscritorioDePrueba escritorio{true};
  // The record expected after exactly one opening of the site.
  const std::vector<prueba::AperturaRegistrada> sitio = {{std::string(SitioWebDelPrograma), ""}};

 private:
  std::string anterior_ = DefaultPath;
};

TEST_F(AvisoDeActualizacion, ShowsTheInstructionsAPictureAndTheSitesButton) {
  TFActualizar aviso;
  EXPECT_EQ(Utf8DesdeQ(aviso.windowTitle()), "Actualización");
  EXPECT_EQ(Utf8DesdeQ(aviso.Label1->text()),
            "Para actualizar Corvana, entre a la página WEB de  Corvana y descargue la ultima "
            "versión disponible. Cuando la descargue Ud. obtendra una carpeta compactada que "
            "contiene el instalador. Descomprimela y haga doble ckick sobre el incono instalar "
            "y siga los pasos del instalador.");
  EXPECT_TRUE(aviso.Label1->wordWrap());
  EXPECT_FALSE(aviso.Image1->pixmap().isNull());  // the shipped picture
  EXPECT_EQ(Utf8DesdeQ(aviso.Button1->text()), std::string(SitioWebDelPrograma));
  EXPECT_EQ(aviso.Image1->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(aviso.Button1->cursor().shape(), Qt::PointingHandCursor);
  // The hand cursor belongs to the picture and the button alone, not to the whole dialog.
  EXPECT_NE(aviso.cursor().shape(), Qt::PointingHandCursor);
  // Equal minimum and maximum sizes mean the user cannot resize it.
  EXPECT_EQ(aviso.minimumSize(), aviso.maximumSize());
}

TEST_F(AvisoDeActualizacion, ThePictureOpensTheSiteAndTheButtonAlsoClosesWithAbort) {
  TFActualizar aviso;
  aviso.show();
  // The release alone is sent, with no press before it; the button state is empty because nothing
  // is held any more at a release.
  QMouseEvent soltar(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(aviso.Image1, &soltar);
  EXPECT_EQ(escritorio.aperturas, sitio);
  EXPECT_TRUE(aviso.isVisible());
  aviso.Button1->click();
  // The second opening comes from the button; the picture made the first and left the dialog open.
  EXPECT_EQ(escritorio.aperturas.size(), 2u);
  EXPECT_FALSE(aviso.isVisible());
  EXPECT_EQ(aviso.result(), TFActualizar::ResultadoAbortar);
}

TEST_F(AvisoDeActualizacion, TheCommandShowsItWithoutOwnerAndReleasesIt) {
  // A QPointer turns null when its object is destroyed, which is how the last check sees that the
  // command released the dialog.
  QPointer<TFActualizar> visto;
  // The optional tells a lambda that never ran from one that saw a null parent.
  std::optional<QWidget*> duenio;
  TFActualizar::ejecutar = [&](TFActualizar& a) {
    visto = &a;
    duenio = a.parentWidget();
    return TFActualizar::ResultadoAbortar;
  };
  MostrarComoActualizar();
  // Cleared before the assertions: the lambda refers to locals of this test, and ASSERT_TRUE may
  // return early.
  TFActualizar::ejecutar = {};
  ASSERT_TRUE(duenio.has_value());
  EXPECT_EQ(*duenio, nullptr);
  EXPECT_TRUE(visto.isNull());
}

}  // namespace update_notice_test
}  // namespace corvana

// The program's colour dialog behind the palettes' entry for a new colour: the colour the
// user picks, white when the dialog is cancelled, and none once the window takes it back.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QWidget>
#include <optional>

#include "charts/palette.h"
#include "core/ui/qt_color.h"
#include "shell/ui/custom_colours.h"

namespace corvana {
namespace colour_dialog_link_test {

// Answers the colour dialog once it is showing: with the colour, or a cancel without one.
void ResponderAlDialogoDeColor(std::optional<QColor> color) {
  QTimer::singleShot(0, [color] {
    auto* dialogo = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogo, nullptr);
    if (!color) return dialogo->reject();
    dialogo->setCurrentColor(*color);
    dialogo->accept();
  });
}

TEST(DialogoDeColor, LaPaletaTomaElColorElegidoOBlancoAlCancelar) {
  QWidget ventana;
  InstalarDialogoDeColorDelPrograma(&ventana);
  const TPaleta paleta;
  ResponderAlDialogoDeColor(QColor(10, 20, 30));
  EXPECT_EQ(paleta.Getcolor(TPaleta::ColorNuevo), TColorDe(QColor(10, 20, 30)));
  ResponderAlDialogoDeColor(std::nullopt);
  EXPECT_EQ(paleta.Getcolor(TPaleta::ColorNuevo), clWhite);
  InstalarDialogoDeColorDelPrograma(nullptr);
  EXPECT_FALSE(ElegirColorConElDialogo().has_value());
}

}  // namespace colour_dialog_link_test
}  // namespace corvana

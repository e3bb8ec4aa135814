// The program's colour dialog behind the palettes' entry for a new colour: the colour the
// user picks, white when the dialog is cancelled, none once the window takes it back, and the
// colour being changed as the one it opens at.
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
// `abierto` takes the colour the dialog showed when it opened.
void ResponderAlDialogoDeColor(std::optional<QColor> color, QColor* abierto = nullptr) {
  QTimer::singleShot(0, [color, abierto] {
    auto* dialogo = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogo, nullptr);
    if (abierto) *abierto = dialogo->currentColor();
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
  EXPECT_FALSE(ElegirColorConElDialogo(clBlack).has_value());
}

// The dialog opens at the colour being changed, not at white.
TEST(DialogoDeColor, SeAbreEnElColorQueCambia) {
  QWidget ventana;
  InstalarDialogoDeColorDelPrograma(&ventana);
  const TPaleta paleta;
  for (const QColor actual : {QColor(200, 40, 10), QColor(0, 0, 0), QColor(255, 255, 255)}) {
    QColor abierto;
    ResponderAlDialogoDeColor(std::nullopt, &abierto);
    paleta.Getcolor(TPaleta::ColorNuevo, TColorDe(actual));
    EXPECT_EQ(abierto, actual) << actual.name().toStdString();
    ResponderAlDialogoDeColor(std::nullopt, &abierto);
    ElegirColorConElDialogo(TColorDe(actual));
    EXPECT_EQ(abierto, actual) << actual.name().toStdString();
  }
  InstalarDialogoDeColorDelPrograma(nullptr);
}

}  // namespace colour_dialog_link_test
}  // namespace corvana

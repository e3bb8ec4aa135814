/*
 * Checks that TMyEdit passes text, geometry, tag, hint, selection and clipboard calls on to the
 * QLineEdit it wraps. The edited and moved flags belong to the wrapper and change apart from the
 * control.
 */
#include "core/ui/my_edit.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLineEdit>

#include "tests/support/clipboard_double.h"

namespace corvana {
namespace my_edit_test {

TEST(TMyEdit, ReenviaAlControlSinTocarLasBanderas) {
  QLineEdit edit;
  TMyEdit envoltura(&edit);
  // Set before the other calls, so that the last lines can show none of them clears it, and that
  // setLeft and setTop do not raise Fmovido.
  envoltura.Seteditado(true);
  envoltura.setText("Título");
  EXPECT_EQ(edit.text(), QStringLiteral("Título"));
  envoltura.setLeft(12);
  envoltura.setTop(5);
  envoltura.setWidth(80);
  envoltura.setTag(-3);
  envoltura.setHint("pista");
  EXPECT_EQ(edit.geometry().topLeft(), QPoint(12, 5));
  EXPECT_EQ(envoltura.getWidth(), 80);
  EXPECT_EQ(envoltura.getTag(), -3);
  EXPECT_EQ(envoltura.getHint(), "pista");
  envoltura.SetVisible(false);
  EXPECT_FALSE(envoltura.getVisible());
  EXPECT_TRUE(envoltura.Feditado);
  EXPECT_FALSE(envoltura.Fmovido);
}

TEST(TMyEdit, BorrarLaSeleccion) {
  QLineEdit edit;
  TMyEdit envoltura(&edit);
  envoltura.setText("abcdef");
  envoltura.setSelStart(3);
  envoltura.clearselection();  // nothing selected
  EXPECT_EQ(envoltura.getText(), "abcdef");
  // Selects two characters from position 1, "bc", which leaves "adef".
  edit.setSelection(1, 2);
  envoltura.clearselection();
  EXPECT_EQ(envoltura.getText(), "adef");
}

// Copy and paste go through the system clipboard: the selection only, and the clipboard's
// text over the selection; an empty clipboard or selection changes nothing.
TEST(TMyEdit, CopiarYPegarPorElPortapapeles) {
  prueba::PortapapelesDePrueba portapapeles;
  QLineEdit edit;
  TMyEdit envoltura(&edit);
  envoltura.setText("Rinde ñ");
  envoltura.copytoClipboard();
  // With nothing selected, the copy must not reach the clipboard at all, not even with an empty
  // text.
  EXPECT_EQ(portapapeles.entregas, 0);
  envoltura.PasteFromClipboard();
  EXPECT_EQ(envoltura.getText(), "Rinde ñ");
  envoltura.selectall();
  envoltura.copytoClipboard();
  EXPECT_EQ(portapapeles.texto, std::optional<std::string>("Rinde ñ"));
  portapapeles.PonerTexto("Peso seco");
  // Covers "Rinde", so the paste replaces that word and keeps the " ñ" after it.
  edit.setSelection(0, 5);
  envoltura.PasteFromClipboard();
  EXPECT_EQ(envoltura.getText(), "Peso seco ñ");
}

}  // namespace my_edit_test
}  // namespace corvana

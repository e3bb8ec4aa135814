// The R menu entry and the R script window's controls seen as lines.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTextEdit>

#include "r/ui/r_menu.h"
#include "r/ui/text_lines_qt.h"

namespace corvana {
namespace r_window_controls_test {

// Runs the R menu entry and the line adapters on real Qt widgets, with no R session. The entry is
// added twice, must stay single, and is then followed both ways: enabling the action reaches it,
// and triggering it reaches the action. The adapters are checked by writing lines and comparing
// what they and the widgets give back.
TEST(RMenu, AddedOnceWithGroupIndex20AndBoundToTheAction) {
  QMenuBar menu;
  menu.addAction(QStringLiteral("Archivo"));
  QAction accion(QStringLiteral("[R]"));
  accion.setEnabled(false);
  int disparos = 0;
  QObject::connect(&accion, &QAction::triggered, [&] { ++disparos; });
  AgregarMenuR(menu, &accion);
  // Must add nothing: the bar keeps "Archivo" and one entry, two actions and not three.
  AgregarMenuR(menu, &accion);
  ASSERT_EQ(menu.actions().size(), 2);
  QAction* item = menu.actions().back();
  EXPECT_EQ(item->text(), QStringLiteral("[R]"));
  EXPECT_EQ(item->parent(), &menu);
  EXPECT_EQ(item->property("GroupIndex").toInt(), 20);
  EXPECT_FALSE(item->isEnabled());
  accion.setEnabled(true);  // the action's state reaches the item
  EXPECT_TRUE(item->isEnabled());
  item->trigger();
  EXPECT_EQ(disparos, 1);
}

TEST(RWindowControls, EditorAndListAreSeenAsTheirLines) {
  QTextEdit editor;
  LineasDeEditor e(editor);
  EXPECT_TRUE(e.Lineas().empty());
  e.Agregar("<b>no es marcado</b>");
  // An empty line in the middle counts as a line, hence the two breaks in a row in the plain text.
  e.Agregar("");
  e.Agregar("ñandú");
  EXPECT_EQ(e.Lineas(), (std::vector<std::string>{"<b>no es marcado</b>", "", "ñandú"}));
  EXPECT_EQ(editor.toPlainText(), QStringLiteral("<b>no es marcado</b>\n\nñandú"));
  e.FijarLineas({"a", "", ">>>"});
  EXPECT_EQ(e.Lineas(), (std::vector<std::string>{"a", "", ">>>"}));
  e.Limpiar();
  EXPECT_TRUE(e.Lineas().empty());

  QListWidget lista;
  LineasDeLista l(lista);
  l.Agregar("x");
  // Replaces the lines and does not append: "x" is gone afterwards.
  l.FijarLineas({"Alfa", "beta"});
  EXPECT_EQ(l.Lineas(), (std::vector<std::string>{"Alfa", "beta"}));
  l.Limpiar();
  EXPECT_EQ(lista.count(), 0);
}

}  // namespace r_window_controls_test
}  // namespace corvana

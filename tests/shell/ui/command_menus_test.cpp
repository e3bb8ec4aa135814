/*
 * Builds the main menu into a bare QMenuBar, without a main window, and checks what came out. One
 * test flattens the menu tree into lines of text and compares them with the expected listing, so a
 * change to a menu item has to be made in both places. The others look items up by object name to
 * check shortcuts, commands still waiting for a handler, and the mark that some actions carry.
 * Each test builds its own bar, while the command handlers are registered in a table outside the
 * bar.
 */
#include "shell/ui/command_menus.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <set>
#include <sstream>

#include "core/ui/menu_helpers.h"
#include "shell/analysis_commands.h"
#include "shell/command_table.h"
#include "shell/help_commands.h"
#include "shell/ui/analysis_launch.h"
#include "shell/ui/version_commands.h"
#include "tests/shell/ui/command_table_expected.h"

namespace corvana {
namespace command_menus_test {

// Walks the tree depth first and adds to one shared list, so each item's row comes right before
// those of its submenu. A row has seven fields and six tabs, and empty fields keep their tab:
// ActionAbrir gives "1", the name, "Abrir ....", "-128", "Ctrl+O" and then two empty fields.
void Describir(const QList<QAction*>& acciones, int nivel, std::vector<std::string>& filas) {
  for (QAction* a : acciones) {
    std::ostringstream s;
    // The portable form of the shortcut reads the same on every platform, such as "Ctrl+N", where
    // the native form could use other symbols or translated key names and break the comparison.
    s << nivel << '\t' << a->objectName().toStdString() << '\t' << a->text().toStdString() << '\t'
      << TagDe(a) << '\t' << a->shortcut().toString(QKeySequence::PortableText).toStdString()
      << '\t' << (a->isVisible() ? "" : "oculto") << '\t' << a->statusTip().toStdString();
    filas.push_back(s.str());
    if (a->menu()) Describir(a->menu()->actions(), nivel + 1, filas);
  }
}

// The line break that ends the last row yields no extra empty line, so the count equals the number
// of rows. An empty line in the middle would be kept and counted as a row.
std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> lineas;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) lineas.push_back(l);
  return lineas;
}

TEST(MenuPrincipal, EveryRowHasItsCaptionTagShortcutHintAndHiddenStateInMenuOrder) {
  QMenuBar barra;
  ConstruirMenus(barra);
  std::vector<std::string> filas;
  Describir(barra.actions(), 0, filas);
  const std::vector<std::string> esperadas = Lineas(prueba::kMenuEsperado);
  // Fatal on purpose: the loop below uses one index for both lists and would read past the end of
  // the shorter one. Inside the loop the checks are not fatal, so one run reports every row that
  // differs.
  ASSERT_EQ(filas.size(), esperadas.size());
  for (size_t i = 0; i < filas.size(); ++i) EXPECT_EQ(filas[i], esperadas[i]) << "row " << i;
}

TEST(MenuPrincipal, NoKeyIsHeldByTwoItems) {
  QMenuBar barra;
  ConstruirMenus(barra);
  std::set<QString> vistas;
  // The search goes down through all descendants, so keys are compared across different menus and
  // not just within one. Items without a key are skipped, as otherwise their empty texts would
  // count as duplicates; insert reports false in second when the key was already taken.
  for (QAction* a : barra.findChildren<QAction*>()) {
    if (a->shortcut().isEmpty()) continue;
    EXPECT_TRUE(vistas.insert(a->shortcut().toString()).second) << a->objectName().toStdString();
  }
  // Its neighbour ItemGuardarGrafico holds F11 in the expected menu; the "como" variant must stay
  // without a key.
  EXPECT_TRUE(barra.findChild<QAction*>("ItemGuardarGraficoComo")->shortcut().isEmpty());
}

// The three registrations come first because the test asserts that a handler is absent: without
// them that check would pass for any name. Once a pending command gets its handler, this fails
// until the name is taken off the pending list.
TEST(MenuPrincipal, PendingCommandsAreItemsOfTheTableAndHaveNoHandlerYet) {
  RegistrarComandosDeAnalisis();
  RegistrarComandosDeVersion();
  RegistrarComandosDeAyuda();
  QMenuBar barra;
  ConstruirMenus(barra);
  for (std::string_view nombre : ComandosPendientes()) {
    // A string_view need not end in a null character, so its length is passed along with the
    // pointer.
    const auto* item = barra.findChild<QAction*>(QString::fromUtf8(nombre.data(), nombre.size()));
    // Both lookups are fatal when they fail, because the next check dereferences the row found
    // through this item.
    ASSERT_NE(item, nullptr) << nombre;
    ASSERT_NE(FilaDe(item), nullptr);
    EXPECT_EQ(FilaDe(item)->clase, ClaseDeFila::Comando) << nombre;
    EXPECT_EQ(ManejadorDe(std::string(nombre)), nullptr)
        << nombre << " is registered: remove it from the pending commands";
  }
}

TEST(MenuPrincipal, ActionsOfTheActionListAreMarked) {
  QMenuBar barra;
  ConstruirMenus(barra);
  for (const char* accion : {"ActionAbrir", "ItemMLGMEstimacion", "ItemMLMExploracion",
                             "ItemMLGMExploracion", "ItemAsignarEstructuraMicromatrices"})
    EXPECT_TRUE(EsAccionDeLista(barra.findChild<QAction*>(accion))) << accion;
  // The counterexample: without it, a function that answered true for every item would pass.
  EXPECT_FALSE(EsAccionDeLista(barra.findChild<QAction*>("ItemMedidasResumen")));
}

}  // namespace command_menus_test
}  // namespace corvana

/*
 * Checks the helpers that walk menus: enabling or disabling a branch according to item tags,
 * firing the actions that own submenus, building an item's path, and filling a references submenu
 * from a folder. Barra supplies a small menu tree with tagged items for most tests. The reference
 * tests also set the global DirectorioReferencias to a scratch folder and clear it at the end, so
 * that later tests do not look into it.
 */
#include "core/ui/menu_helpers.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <filesystem>

#include "core/services/globals.h"
#include "core/ui/reference_menu.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace menu_helpers_test {

// Archivo > (Abrir, Ayuda -128, Oculto -1, Exportar > (Texto, Siempre -128)); Ayuda > Acerca.
struct Barra {
  // Members are initialised in the order they are declared, so the bar comes first and each menu
  // precedes its entries.
  QMenuBar barra;
  QMenu* archivo = barra.addMenu("&Archivo");
  QAction* abrir = archivo->addAction("Abrir");
  QAction* ayudaItem = archivo->addAction("Ayuda de archivo");
  QAction* oculto = archivo->addAction("Oculto");
  QMenu* exportar = archivo->addMenu("Exportar");
  QAction* texto = exportar->addAction("Texto");
  QAction* siempre = exportar->addAction("Siempre");
  QMenu* ayuda = barra.addMenu("&Ayuda");
  QAction* acerca = ayuda->addAction("Acerca");

  Barra() {
    // Tag -128 keeps an item enabled when its branch is switched off; tag -1 keeps it disabled
    // when the branch is switched on.
    FijarTag(ayudaItem, -128);
    FijarTag(oculto, -1);
    FijarTag(siempre, -128);
  }
};

TEST(MenuHelpers, TagRuleOnQtMenus) {
  Barra b;
  ActivarDesactivarMenu(false, b.archivo->menuAction());
  EXPECT_TRUE(b.archivo->menuAction()->isEnabled());  // the parent is left alone
  EXPECT_FALSE(b.abrir->isEnabled());
  EXPECT_TRUE(b.ayudaItem->isEnabled());
  EXPECT_FALSE(b.exportar->menuAction()->isEnabled());
  EXPECT_FALSE(b.texto->isEnabled());
  // The walk goes on into a submenu it has just disabled and applies the tag rule again to each
  // entry there.
  EXPECT_TRUE(b.siempre->isEnabled());
  ActivarDesactivarMenu(true, b.archivo->menuAction());
  EXPECT_TRUE(b.abrir->isEnabled());
  EXPECT_FALSE(b.oculto->isEnabled());
  EXPECT_TRUE(b.texto->isEnabled());
}

TEST(MenuHelpers, ClickActionsAndPaths) {
  Barra b;
  std::vector<std::string> clicks;
  for (QAction* a :
       {b.archivo->menuAction(), b.abrir, b.exportar->menuAction(), b.ayuda->menuAction()})
    QObject::connect(a, &QAction::triggered,
                     [&clicks, a] { clicks.push_back(a->text().toStdString()); });
  // "Abrir" is connected too but must not fire, because it opens no submenu. The order is that of
  // the tree: "Exportar" comes after its parent and before the next menu of the bar.
  AccionarSelectivamenteOkClickMenus(b.barra);
  EXPECT_EQ(clicks, (std::vector<std::string>{"&Archivo", "Exportar", "&Ayuda"}));

  std::string path;
  std::string result;
  menupath(path, b.texto, result);
  EXPECT_EQ(result, "&Archivo\\Exportar\\Texto\\");
  QMenu suelto("Emergente");
  QAction* item = suelto.addAction("Copiar");
  // The path is emptied before it is used for another item, whereas result is overwritten by the
  // call.
  path.clear();
  menupath(path, item, result);
  EXPECT_EQ(result, "Copiar\\");  // the popup menu itself is the root
}

TEST(ReferenceMenu, OneItemPerEntryUnderRef) {
  prueba::CarpetasDePrueba c;
  DirectorioReferencias = c.Raiz() + "Referencias/";
  Barra b;
  QObject duenio;
  AgregarMenuReferencias(
      b.barra, [](QAction*) {}, &duenio);  // no folder: nothing
  // Only "Acerca" is there: a folder that does not exist adds no "Ref" entry.
  EXPECT_EQ(b.ayuda->actions().size(), 1);

  std::filesystem::create_directories(c.Ruta("Referencias/Suelos"));
  c.Escribir("Referencias/Conover.pdf", "%PDF");
  // A name with a leading dot gets no entry, so the three names in the folder give two items.
  c.Escribir("Referencias/.indice", "");
  std::vector<QAction*> elegidos;
  AgregarMenuReferencias(
      b.barra, [&](QAction* a) { elegidos.push_back(a); }, &duenio);
  ASSERT_EQ(b.ayuda->actions().size(), 2);
  QAction* ref = b.ayuda->actions().back();
  EXPECT_EQ(ref->text(), "Ref");
  EXPECT_EQ(TagDe(ref), -128);
  EXPECT_EQ(ref->property("GroupIndex").toInt(), 3);
  ASSERT_NE(ref->menu(), nullptr);
  const auto items = ref->menu()->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), "Conover.pdf");
  EXPECT_EQ(items[1]->text(), "Suelos");
  EXPECT_EQ(TagDe(items[1]), -128);
  EXPECT_EQ(items[1]->property("GroupIndex").toInt(), 3);
  // The tag -128 on "Ref" and its items is what exempts them here.
  ActivarDesactivarMenu(false, b.ayuda->menuAction());  // references stay enabled
  EXPECT_TRUE(items[0]->isEnabled());
  // A subfolder is an ordinary entry: triggering it hands its own action to the callback.
  items[1]->trigger();
  EXPECT_EQ(elegidos, std::vector<QAction*>{items[1]});
  DirectorioReferencias.clear();
}

TEST(ReferenceMenu, WithoutAHelpMenuNothingHappens) {
  prueba::CarpetasDePrueba c;
  DirectorioReferencias = c.Raiz() + "Referencias/";
  c.Escribir("Referencias/Conover.pdf", "%PDF");
  QMenuBar barra;
  barra.addMenu("Archivo");
  QObject duenio;
  AgregarMenuReferencias(
      barra, [](QAction*) {}, &duenio);
  // The entries go under an existing "Ayuda" menu; without one, none is created and the bar keeps
  // its single menu.
  EXPECT_EQ(barra.actions().size(), 1);
  DirectorioReferencias.clear();
}

}  // namespace menu_helpers_test
}  // namespace corvana

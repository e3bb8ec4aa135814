// The Help menu's own rules: the items that need the network, an R road or an installed R
// without a running connector; and the menu-font submenu, whose open checks the item of the
// menu font's size and whose items store a size that the next start applies.
#include "shell/ui/help_menu_state.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/services/startup.h"
#include "core/ui/menu_font.h"
#include "shell/child_windows.h"
#include "shell/help_commands.h"
#include "shell/ui/analysis_launch.h"
#include "shell/ui/command_menus.h"
#include "shell/ui/menu_font_size.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace help_menu_state_test {

// Looks the action up by object name anywhere under the bar. The result is dereferenced at once,
// so the name has to belong to an action that ConstruirMenus has already put there.
bool Habilitado(QMenuBar& barra, const char* nombre) {
  return barra.findChild<QAction*>(QLatin1String(nombre))->isEnabled();
}

// Each case builds its own menu bar, so an item switched off by one state cannot carry over into
// the next.
TEST(MenuAyuda, ItemsFollowTheNetworkAndR) {
  struct Caso {
    // The four flags are the expected enabled states, in the order in which the loop checks them.
    EstadoDeAyuda e;
    bool novedades, instalarR, librerias, puerto;
  };
  // Fields not named in a case keep their defaults. The first two flags follow enLinea, librerias
  // follows hayCaminoR, and puerto needs rInstalado without conectorEnMarcha: the third case has R
  // alone and gives true, the fourth adds the running connector and gives false.
  const Caso casos[] = {
      {{.enLinea = true}, true, true, false, false},
      {{.enLinea = false, .hayCaminoR = true}, false, false, true, false},
      {{.rInstalado = true}, false, false, false, true},
      {{.hayCaminoR = true, .rInstalado = true, .conectorEnMarcha = true},
       false,
       false,
       true,
       false},
  };
  for (const Caso& k : casos) {
    QMenuBar barra;
    ConstruirMenus(barra);
    AplicarEstadoDeAyuda(*barra.findChild<QMenu*>(QStringLiteral("MenuAyuda")), k.e);
    EXPECT_EQ(Habilitado(barra, "ItemNovedades"), k.novedades);
    EXPECT_EQ(Habilitado(barra, "ItemComoInstalarR"), k.instalarR);
    EXPECT_EQ(Habilitado(barra, "ItemInstalarLibreriasREspecializadas"), k.librerias);
    EXPECT_EQ(Habilitado(barra, "ItemHabilitarPuertoR"), k.puerto);
    // These three stay enabled in all four states, including the one without a network.
    for (const char* siempre : {"ItemManual", "ItemCambiarApariencia", "ItemCopiarAlPortapapeles"})
      EXPECT_TRUE(Habilitado(barra, siempre)) << siempre;
  }
}

// Builds the menus afresh for each test and guards the process-wide state that the tests change:
// the application's QMenu font, MainMenuFont, the window registry and the preferences. TearDown
// puts the first three back and leaves the preferences empty.
class TamanioDelMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    menu_ = QApplication::font("QMenu");
    principal_ = MainMenuFont;
    preferencias.clear();
    ConstruirMenus(barra);
    submenu = barra.findChild<QMenu*>(QStringLiteral("ItemTamanioTipografiaMenu"));
    // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
    // submenu without checking it.
    ASSERT_NE(submenu, nullptr);
  }
  void TearDown() override {
    RegistroDeVentanas() = registro_;
    QApplication::setFont(menu_, "QMenu");
    MainMenuFont = principal_;
    preferencias.clear();
  }
  // Returns the checked sizes in menu order, read from the item texts. It gives a list rather than
  // one number so that no check, or two at once, shows up in a comparison.
  std::vector<int> Marcados() const {
    std::vector<int> marcados;
    for (QAction* a : submenu->actions())
      if (a->isChecked()) marcados.push_back(a->text().toInt());
    return marcados;
  }
  QMenuBar barra;
  // Owned by the object tree of barra, so it is valid only as long as barra is.
  QMenu* submenu = nullptr;

 private:
  // Copied while the fixture is constructed, before SetUp, so it holds the registry as it was
  // before the test touched it.
  RegistroDeLaVentanaPrincipal registro_ = RegistroDeVentanas();
  QFont menu_, principal_;
};

TEST_F(TamanioDelMenu, OpeningChecksExactlyTheMenuFontsSize) {
  QStringList titulos;
  for (QAction* a : submenu->actions()) titulos << a->text();
  EXPECT_EQ(titulos, (QStringList{"8", "9", "10", "11", "12", "13", "14", "16", "18"}));
  struct Caso {
    int tamanio;
    std::vector<int> marcados;
  };
  // Going from 8 to 18 shows that the old check is cleared. 15 is not among the offered sizes, so
  // nothing may be checked, and 9 then shows that a check returns after an empty state.
  for (const Caso& k : {Caso{8, {8}}, Caso{18, {18}}, Caso{15, {}}, Caso{9, {9}}}) {
    MainMenuFont.setPointSize(k.tamanio);
    MarcarTamanioDeTipografia(*submenu);
    EXPECT_EQ(Marcados(), k.marcados) << k.tamanio;
  }
}

TEST_F(TamanioDelMenu, ChoosingASizeStoresItAndTheNextStartAppliesIt) {
  prueba::CarpetasDePrueba c;
  prueba::UiDePrueba ui;
  InicializarModulo();
  InicializarAplicacion("Corvana");
  RegistrarComandosDeAyuda();
  // The second pass starts with 8 already stored, so 18 has to replace a value and not just add
  // one.
  for (int tamanio : {8, 18}) {
    SCOPED_TRACE(tamanio);
    // The message list is compared whole below, so the text from the previous pass must go first.
    ui.ui.mensajes.clear();
    // The object name carries the size: 8 gives ItemTamanio8.
    QAction* item = barra.findChild<QAction*>(QString("ItemTamanio%1").arg(tamanio));
    (*ManejadorDe(item->objectName().toStdString()))(item);
    EXPECT_EQ(MainMenuFont.pointSize(), tamanio);
    EXPECT_EQ(BuscarEnListaparametros(preferencias, "pfrTheMainMenuFontSize").Rotulo,
              std::to_string(tamanio));
    EXPECT_EQ(ui.ui.Textos(), std::vector<std::string>{"Los cambios tendrán efecto una vez que "
                                                       "reinicie la aplicación"});
    MarcarTamanioDeTipografia(*submenu);
    EXPECT_EQ(Marcados(), std::vector<int>{tamanio});

    // The restart: the preferences from their file, the menu font from them.
    ASSERT_TRUE(GrabarPreferencias());
    preferencias.clear();
    // 11 is neither of the chosen sizes, so a match after reading can only come from the saved
    // file and not from a font left over in memory.
    QApplication::setFont(QFont(QApplication::font("QMenu").family(), 11), "QMenu");
    MainMenuFont.setPointSize(11);
    leerpreferencias();
    leerpreferenciastipograficas();
    EXPECT_EQ(QApplication::font("QMenu").pointSize(), tamanio);
    EXPECT_EQ(MainMenuFont.pointSize(), tamanio);
  }
  EliminarCarpetaTemporal();
}

}  // namespace help_menu_state_test
}  // namespace corvana

// The documents of the Help menu and of the "Tutorial" items, through their registered
// handlers: what reaches the desktop's opener, a missing document reported by the opening
// of documents, the news page, and the references submenu, whose items open the document of
// their caption.
#include "shell/help_menu_documents.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/services/globals.h"
#include "shell/child_windows.h"
#include "shell/help_commands.h"
#include "shell/program_settings.h"
#include "shell/ui/analysis_launch.h"
#include "shell/ui/command_menus.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace help_menu_documents_test {

using prueba::AperturaRegistrada;

// Points the program and references folders at scratch ones and registers the help commands, so a
// test can run a menu item by name and read from the desktop double what would have been opened.
class DocumentosDeAyuda : public ::testing::Test {
 protected:
  void SetUp() override {
    defaultPath_ = DefaultPath;
    referencias_ = DirectorioReferencias;
    DefaultPath = c.Raiz();
    DirectorioReferencias = c.Ruta("Referencias/");
    RegistrarComandosDeAyuda();
  }
  void TearDown() override {
    RegistroDeVentanas() = registro_;
    DefaultPath = defaultPath_;
    DirectorioReferencias = referencias_;
  }
  // The assertion returns only from this helper, which keeps a missing handler from being
  // dereferenced; the test itself goes on after the failure.
  static void Ejecutar(const char* item) {
    const ManejadorDeComando* manejador = ManejadorDe(item);
    ASSERT_NE(manejador, nullptr) << item;
    (*manejador)(nullptr);
  }
  prueba::CarpetasDePrueba c;
  prueba::UiDePrueba ui;
  prueba::EscritorioDePrueba escritorio{true};

 private:
  // Copied when the fixture is constructed, before SetUp registers the commands, so TearDown can
  // bring back the registry as it was.
  RegistroDeLaVentanaPrincipal registro_ = RegistroDeVentanas();
  std::string defaultPath_, referencias_;
};

TEST_F(DocumentosDeAyuda, EachItemOpensItsDocumentOfTheHelpFolder) {
  struct Caso {
    const char* item;
    const char* documento;
  };
  // The MLM and MNLM tutorials share one document.
  const Caso casos[] = {
      {"ItemAyudaTecnica", "GRILLA.html"},        {"ItemManual", "Manual_corvana_esp.pdf"},
      {"ItemMLMTutorial", "TutorialMM_esp.pdf"},  {"ItemMLGMTutorial", "TutorialMLGM_esp.pdf"},
      {"ItemMNLMTutorial", "TutorialMM_esp.pdf"},
  };
  const std::string ayuda = c.Raiz() + "Ayuda/";
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.item);
    c.Escribir(std::string("Ayuda/") + k.documento, "%PDF-1.4\n");
    // Leaves only this item's opening in the record, so the comparison also catches an item that
    // opens twice.
    escritorio.aperturas.clear();
    Ejecutar(k.item);
    // An opening is recorded as the document's full path and the folder passed with it, here the
    // help folder.
    EXPECT_EQ(escritorio.aperturas,
              (std::vector<AperturaRegistrada>{{ayuda + k.documento, ayuda}}));
  }
  EXPECT_TRUE(ui.ui.Textos().empty());
}

TEST_F(DocumentosDeAyuda, AMissingDocumentIsReportedAndNothingIsOpened) {
  // No document is written in this test, so both are missing; the expected messages below follow
  // the order of this loop.
  for (const char* item : {"ItemManual", "ItemAyudaTecnica"}) Ejecutar(item);
  EXPECT_TRUE(escritorio.aperturas.empty());
  const std::string ayuda = c.Raiz() + "Ayuda/";
  EXPECT_EQ(ui.ui.Textos(),
            (std::vector<std::string>{
                "El archivo Manual_corvana_esp.pdf no se encuentra en la carpeta " + ayuda,
                "El archivo GRILLA.html no se encuentra en la carpeta " + ayuda}));
}

TEST_F(DocumentosDeAyuda, NewsOpenTheNewsPageInTheBrowser) {
  Ejecutar("ItemNovedades");
  // A web page is opened with an empty folder, unlike the documents.
  EXPECT_EQ(escritorio.aperturas,
            (std::vector<AperturaRegistrada>{{std::string(DireccionDeNovedades), ""}}));
}

TEST_F(DocumentosDeAyuda, TheReferencesSubmenuListsTheFolderAndOpensTheItemsDocument) {
  // The names bring in a non-ASCII letter, spaces and an "&", which Qt menus treat as a shortcut
  // mark.
  c.Escribir("Referencias/Diseño de experimentos.pdf", "%PDF-1.4\n");
  c.Escribir("Referencias/Muestreo & encuestas.pdf", "%PDF-1.4\n");
  QMenuBar barra;
  // The menus must exist first, because the references submenu is then looked up inside
  // "MenuAyuda".
  ConstruirMenus(barra);
  ASSERT_TRUE(RegistroDeVentanas().AgregarMenuReferencias);
  RegistroDeVentanas().AgregarMenuReferencias(&barra);
  QMenu* ayuda = barra.findChild<QMenu*>(QStringLiteral("MenuAyuda"));
  ASSERT_NE(ayuda, nullptr);
  // Relies on the references entry being the last one of the help menu; an entry added after it
  // would break this lookup.
  QMenu* referencias = ayuda->actions().back()->menu();
  ASSERT_NE(referencias, nullptr);
  std::vector<std::string> titulos;
  for (QAction* a : referencias->actions()) titulos.push_back(a->text().toStdString());
  // Sorted so that the check does not depend on the order in which the folder was listed.
  std::sort(titulos.begin(), titulos.end());
  ASSERT_EQ(titulos,
            (std::vector<std::string>{"Diseño de experimentos.pdf", "Muestreo & encuestas.pdf"}));
  for (QAction* a : referencias->actions()) {
    escritorio.aperturas.clear();
    a->trigger();
    // The expected path is built from the item's caption, so the caption has to remain the exact
    // file name; a doubled "&" would already fail the title check above.
    EXPECT_EQ(escritorio.aperturas,
              (std::vector<AperturaRegistrada>{
                  {DirectorioReferencias + a->text().toStdString(), DirectorioReferencias}}));
  }
  EXPECT_TRUE(ui.ui.Textos().empty());
}

}  // namespace help_menu_documents_test
}  // namespace corvana

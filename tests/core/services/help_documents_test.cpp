/*
 * Drives the functions that open manuals and documents with a scratch folder on disk, a desktop
 * double and a UI double. Each opening is recorded as a pair of target and folder, and an address
 * has an empty folder. A test calls the function, then compares the recorded openings and the
 * message texts, since both together tell which branch was taken. The double's enLinea and
 * resultado fields can be changed between calls to steer the next one. Paths that are not
 * arguments come from globals, which the tests set first and clear afterwards.
 */
#include "core/services/help_documents.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/services/globals.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace help_documents_test {

using prueba::AperturaRegistrada;

// A program folder with a help folder holding one manual and one loose PDF, and a web help.
class Ayuda : public ::testing::Test {
 protected:
  // The help folder and the web address reach AbrirHelp through globals, so both must be set
  // before the first call. Only Regresion has a local manual; Anova is left out on purpose so that
  // it takes the web branch.
  void SetUp() override {
    DefaultPath = c.Raiz();
    DireccionAyudaWEB = "https://ayuda.example.org/";
    c.Escribir("Ayuda/Regresion_esp.pdf", "%PDF");
    c.Escribir("Ayuda/Tablas.PDF", "%PDF");
  }
  // The globals outlive the fixture, and DefaultPath names this test's own scratch folder, so they
  // are emptied before another test can read them.
  void TearDown() override {
    DefaultPath.clear();
    DireccionAyudaWEB.clear();
  }
  // Expected folder of a local opening, with its final "/". Raiz() already ends in a separator, so
  // none is added before "Ayuda/".
  std::string Carpeta() const { return c.Raiz() + "Ayuda/"; }

  prueba::CarpetasDePrueba c;
  prueba::UiDePrueba ui;
};

// The topic is a bare name: "Regresion" becomes "Regresion_esp.pdf" in the help folder. The
// desktop is online here, so a web opening was possible and the local file had to win.
TEST_F(Ayuda, LocalManualOpensEvenWhenOnline) {
  prueba::EscritorioDePrueba escritorio(true);
  AbrirHelp("Regresion");
  ASSERT_EQ(escritorio.aperturas.size(), 1u);
  EXPECT_EQ(escritorio.aperturas[0],
            (AperturaRegistrada{Carpeta() + "Regresion_esp.pdf", Carpeta()}));
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST_F(Ayuda, MissingManualGoesToTheWebOrSaysThereIsNoConnection) {
  {
    // Each block builds its own desktop, so its list of openings starts empty. The UI belongs to
    // the fixture and keeps its messages from one block to the next.
    prueba::EscritorioDePrueba escritorio(false);
    AbrirHelp("Anova");
    EXPECT_TRUE(escritorio.aperturas.empty());
    EXPECT_EQ(ui.ui.Textos(), std::vector<std::string>{
                                  "No hay una conexión a Internet disponible para esta operación"});
  }
  // Without this the offline message would still be there and the next block's check for no
  // messages would fail.
  ui.ui.mensajes.clear();
  {
    prueba::EscritorioDePrueba escritorio(true);
    AbrirHelp("Anova");
    EXPECT_EQ(escritorio.aperturas,
              (std::vector<AperturaRegistrada>{{"https://ayuda.example.org/Anova_esp.pdf", ""}}));
    EXPECT_TRUE(ui.ui.mensajes.empty());
  }
  {
    prueba::EscritorioDePrueba escritorio(true);
    // Online, but the desktop refuses the address. The failure is reported as a manual missing
    // from the web, and the message gives the file name, not the whole address.
    escritorio.resultado = escritorio::ErrorSinProgramaAsociado;
    AbrirHelp("Anova");
    EXPECT_EQ(ui.ui.Textos(),
              std::vector<std::string>{
                  "No fue posible encontrar Anova_esp.pdf en el repositorio WEB de ayudas"});
  }
}

TEST_F(Ayuda, PdfTopicOpensFromTheHelpFolderOrTheWebBaseAddress) {
  prueba::EscritorioDePrueba escritorio(true);
  AbrirHelp("Tablas.PDF");  // the extension in any letter case
  // A PDF topic missing from the folder opens the base address alone, without the file name,
  // unlike a bare topic such as "Anova", whose file name is added to it.
  AbrirHelp("Ausente.pdf");
  AbrirHelp("");  // nothing
  EXPECT_EQ(escritorio.aperturas,
            (std::vector<AperturaRegistrada>{{Carpeta() + "Tablas.PDF", Carpeta()},
                                             {"https://ayuda.example.org/", ""}}));
}

TEST_F(Ayuda, WebTopicsAndTheEnglishManuals) {
  // With this pair the web names end in "_eng" although the second field says "esp"; the local
  // manual is still looked up as "_esp".
  const IdiomaDeAyuda ingles{"English", "esp"};
  prueba::EscritorioDePrueba escritorio(true);
  // A full address is opened as it is except for its ending: "guia_esp.pdf" becomes
  // "guia_eng.pdf".
  AbrirHelp("http://www.example.org/guia_esp.pdf", ingles);
  AbrirHelp("Anova", ingles);
  AbrirHelp("Regresion", ingles);  // the local manual still comes first
  EXPECT_EQ(escritorio.aperturas,
            (std::vector<AperturaRegistrada>{{"http://www.example.org/guia_eng.pdf", ""},
                                             {"https://ayuda.example.org/Anova_eng.pdf", ""},
                                             {Carpeta() + "Regresion_esp.pdf", Carpeta()}}));
  escritorio.aperturas.clear();
  // The same double goes offline, so an address now has nowhere to fall back to: nothing opens and
  // the connection message is shown.
  escritorio.enLinea = false;
  AbrirHelp("http://www.example.org/guia_esp.pdf");
  EXPECT_TRUE(escritorio.aperturas.empty());
  EXPECT_EQ(ui.ui.Textos().back(), "No hay una conexión a Internet disponible para esta operación");
}

TEST(EsDireccionWeb, TheMarkersInTheirSpellings) {
  for (const char* s : {"www.x.org", "WWW.X.ORG", "http://x", "HTTP://X", "https://x", "HTTPs://x"})
    EXPECT_TRUE(EsDireccionWeb(s)) << s;
  for (const char* s : {"Www.x.org", "Https://x", "manual.pdf", "ftp://x"})
    EXPECT_FALSE(EsDireccionWeb(s)) << s;
}

TEST(AbrirDocumento, OpensFromTheFolderAndReportsFailures) {
  prueba::CarpetasDePrueba c;
  prueba::UiDePrueba ui;
  // Offline from the start, which shows that a document in a folder needs no connection.
  prueba::EscritorioDePrueba escritorio(false);
  c.Escribir("docs/Guia.pdf", "%PDF");
  const std::string carpeta = c.Raiz() + "docs/";
  AbrirDocumento("  Guia.pdf ", c.Raiz() + "/docs");  // trimmed; "//" reduced, "/" added
  EXPECT_EQ(escritorio.aperturas,
            (std::vector<AperturaRegistrada>{{carpeta + "Guia.pdf", carpeta}}));
  // A missing file is noticed before the desktop is asked, so the count of openings stays at one
  // and the message names both the file and the folder.
  AbrirDocumento("Falta.pdf", carpeta);
  EXPECT_EQ(escritorio.aperturas.size(), 1u);
  EXPECT_EQ(ui.ui.Textos().back(), "El archivo Falta.pdf no se encuentra en la carpeta " + carpeta);

  struct Caso {
    int resultado;
    std::string mensaje;  // empty: no message
  };
  // Result codes the desktop may return and the text each must give. Some codes share a text, as 5
  // and 27 do, and 32 still counts as an error while 33 is silent.
  const Caso casos[] = {
      {2, "El documento Guia.pdf no fue encontrado"},
      {3, "El directorio " + carpeta + " no fue encontrado"},
      {5, "Acceso denegado al documento Guia.pdf"},
      {27, "Acceso denegado al documento Guia.pdf"},
      {8, "No hoy suficiente memoria para esta operación"},
      {11, "Ocurrió un error de formato"},
      {26, "Ocurrió un error inespecífico"},
      {32, "Ocurrió un error inespecífico"},
      {31, "Ud necesita Acrobar Reader instalado para leer este manual"},
      {0, ""},
      {33, ""},
  };
  for (const Caso& caso : casos) {
    // Textos() must hold this call's message alone; one left by the row before would break the
    // comparison, above all in the silent rows.
    ui.ui.mensajes.clear();
    escritorio.resultado = caso.resultado;
    AbrirDocumento("Guia.pdf", carpeta);
    EXPECT_EQ(ui.ui.Textos(), caso.mensaje.empty() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{caso.mensaje})
        << caso.resultado;
  }
}

// Online, the trimmed address is opened and the folder is ignored. Offline, the same text is
// treated as a file name in the folder, so the message is the one for a missing file, with "/"
// added to "/nada".
TEST(AbrirDocumento, HttpsNamesOpenOnlineOnly) {
  prueba::UiDePrueba ui;
  prueba::EscritorioDePrueba escritorio(true);
  AbrirDocumento(" https://cran.r-project.org/manuals.html", "/nada");
  EXPECT_EQ(escritorio.aperturas,
            (std::vector<AperturaRegistrada>{{"https://cran.r-project.org/manuals.html", ""}}));
  escritorio.enLinea = false;
  AbrirDocumento("https://cran.r-project.org/manuals.html", "/nada");
  EXPECT_EQ(escritorio.aperturas.size(), 1u);
  EXPECT_EQ(ui.ui.Textos().back(),
            "El archivo https://cran.r-project.org/manuals.html no se encuentra en la carpeta "
            "/nada/");
}

// The three sources are tried in order: the address if online, then the named document, then
// Help.pdf in the folder. Each call takes away the source used before it, so the three openings
// show the order, and the fourth call adds none.
TEST(AbrirHelpRGenerico, AddressThenDocumentThenTheFoldersHelp) {
  prueba::CarpetasDePrueba c;
  prueba::UiDePrueba ui;
  c.Escribir("R/doc/Help.pdf", "%PDF");
  c.Escribir("R/doc/lm.pdf", "%PDF");
  const std::string carpeta = c.Raiz() + "R/doc/";
  prueba::EscritorioDePrueba escritorio(true);
  AbrirHelpRGenerico("https://r.example.org/lm", "lm.pdf", carpeta);
  escritorio.enLinea = false;
  AbrirHelpRGenerico("https://r.example.org/lm", "lm.pdf", carpeta);
  AbrirHelpRGenerico("https://r.example.org/lm", "", carpeta);
  AbrirHelpRGenerico("", "", "");  // nothing to open
  EXPECT_EQ(escritorio.aperturas,
            (std::vector<AperturaRegistrada>{{"https://r.example.org/lm", ""},
                                             {carpeta + "lm.pdf", carpeta},
                                             {carpeta + "Help.pdf", carpeta}}));
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST(NombresDeReferencias, EntriesWithoutDotNamesSubfoldersIncluded) {
  prueba::CarpetasDePrueba c;
  // The folder does not exist yet, and listing it must give an empty result rather than an error.
  DirectorioReferencias = c.Raiz() + "Referencias/";
  EXPECT_TRUE(NombresDeReferencias().empty());  // no folder
  // This also creates Referencias itself. The subfolder is listed by its name like a file, and
  // ".git" is left out for its leading dot.
  std::filesystem::create_directories(c.Ruta("Referencias/Suelos"));
  std::filesystem::create_directories(c.Ruta("Referencias/.git"));
  EXPECT_EQ(NombresDeReferencias(), std::vector<std::string>{"Suelos"});
  c.Escribir("Referencias/Bibliografia.pdf", "%PDF");
  c.Escribir("Referencias/.oculto", "");
  // The comparison depends on order: Bibliografia.pdf was created after Suelos but must come
  // before it.
  EXPECT_EQ(NombresDeReferencias(), (std::vector<std::string>{"Bibliografia.pdf", "Suelos"}));
  // Clears the global for later tests. The checks above are EXPECT, which do not leave the
  // function on failure, so this line is still reached.
  DirectorioReferencias.clear();
}

}  // namespace help_documents_test
}  // namespace corvana

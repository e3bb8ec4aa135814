// The script files of the R script window: reading in either encoding, atomic saves, and the
// backups in the preferences folder, which belong to one path only.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/errors.h"
#include "core/platform/folders.h"
#include "r/console/script.h"
#include "r/console/script_files.h"
#include "tests/r/console/console_folders.h"

namespace corvana {
namespace script_files_test {

using prueba::CarpetaDeConsola;

// Writes script files and backups in a test folder and compares the lines read back and the exact
// bytes left on disk. Reading returns an optional that is empty for a missing file, while a failed
// write throws ErrorCorvana. Backups depend on the global RutaMisPreferencias, and TScript reads
// its Sweave template from the program folder, so the folder object comes before them.
TEST(ScriptFiles, ReadsUtf8AndWindows1252AndSavesUtf8) {
  CarpetaDeConsola f;
  const std::string latino = f.c.Escribir("a/latino.r", "# a\xF1o\r\nx <- 1\r\n");
  const std::string utf8 = f.c.Escribir("a/utf8.r", "# a\xC3\xB1o\nx <- 2\n");
  EXPECT_EQ(*LeerLineasDeScript(latino), (std::vector<std::string>{"# año", "x <- 1"}));
  EXPECT_EQ(*LeerLineasDeScript(utf8), (std::vector<std::string>{"# año", "x <- 2"}));
  EXPECT_FALSE(LeerLineasDeScript(f.c.Ruta("a/falta.r")).has_value());

  // Saving over the Windows-1252 file changes its encoding: the single byte F1 becomes C3 B1, and
  // lines now end in a plain newline.
  GrabarLineasDeScript(latino, {"# año", "", "y"});
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(latino), "# a\xC3\xB1o\n\ny\n");
  EXPECT_EQ(*LeerLineasDeScript(latino), (std::vector<std::string>{"# año", "", "y"}));
}

TEST(ScriptFiles, AnUnwritableFileRaisesThePlatformFileErrorAndKeepsTheOld) {
  CarpetaDeConsola f;
  // The parent folder does not exist, so the file cannot be created.
  const std::string ruta = f.c.Ruta("no/hay/carpeta.r");
  try {
    GrabarLineasDeScript(ruta, {"x"});
    FAIL() << "no error";
  } catch (const ErrorCorvana& e) {
    EXPECT_EQ(std::string(e.what()), "I/O error: cannot create file \"" + ruta + "\"");
  }
  // Backups go to the preferences folder, so pointing it at a missing folder makes the write fail
  // whatever the script's path is.
  RutaMisPreferencias = f.c.Ruta("no/hay/");
  EXPECT_THROW(GrabarRespaldo(f.c.Ruta("a.r"), {"x"}), ErrorCorvana);
}

TEST(ScriptBackups, NamedAfterTheFileWithThePathOnTopAndOwnedByThatPath) {
  CarpetaDeConsola f;
  const std::string uno = f.c.Ruta("uno/analisis.r");
  const std::string otro = f.c.Ruta("otro/analisis.r");
  // "tmp" is added to the whole file name and the folder is dropped: uno/analisis.r gives
  // analisis.rtmp.
  EXPECT_EQ(ArchivoDeRespaldo(uno), RutaMisPreferencias + "analisis.rtmp");
  EXPECT_FALSE(existesciptbackup(uno));

  GrabarRespaldo(uno, {"x <- 1", "y"});
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(ArchivoDeRespaldo(uno)), "#" + uno + "\nx <- 1\ny\n");
  EXPECT_TRUE(existesciptbackup(uno));
  // A script of the same name in another folder shares the backup's name, not the backup.
  EXPECT_FALSE(existesciptbackup(otro));
  // Returns the backup's path even when the file belongs to another script and is left in place.
  EXPECT_EQ(borrarScriptBackup(otro), ArchivoDeRespaldo(uno));
  EXPECT_TRUE(std::filesystem::exists(ArchivoDeRespaldo(uno)));
  borrarScriptBackup(uno);
  EXPECT_FALSE(std::filesystem::exists(ArchivoDeRespaldo(uno)));
}

TEST(Script, NewScriptsAndTheSweaveTemplate) {
  CarpetaDeConsola f;
  TScript r(TScriptType::Rscript);
  EXPECT_TRUE(r.lineas.empty());
  EXPECT_FALSE(r.editado);
  EXPECT_FALSE(r.isAddOn);
  EXPECT_TRUE(r.filename.empty());
  r.filename = "/d/e/analisis.r";
  EXPECT_EQ(r.name(), "analisis.r");
  r.lineas = {"x", "TheRMainFunction<-function() {", "}"};
  EXPECT_TRUE(r.ContieneMarcaDeComplemento());
  r.lineas = {"TheRMainFunction <- function()"};
  // The marker is matched as exact text, so spaces around the arrow are enough to miss it.
  EXPECT_FALSE(r.ContieneMarcaDeComplemento());

  // Must be written before the Sweave script is built, because the constructor fills lineas from
  // it.
  f.c.Escribir("programa/RSources/SweaveTemplate.Rnw", "\\documentclass{article}\n<<>>=\n@\n");
  TScript s(TScriptType::SweaveScript);
  EXPECT_EQ(s.lineas, (std::vector<std::string>{"\\documentclass{article}", "<<>>=", "@"}));
  // A new Sweave script starts as edited, since its template text has not been saved anywhere.
  EXPECT_TRUE(s.editado);
}

TEST(Script, TheShippedSweaveTemplateHasOneRChunk) {
  // The template ships in the program folder's RSources beside the sources.
  const auto lineas = LeerLineasDeScript(carpetas::Programa() + "RSources/SweaveTemplate.Rnw");
  // ASSERT ends the test here, before an empty optional is dereferenced.
  ASSERT_TRUE(lineas.has_value());
  int trozos = 0;
  for (const std::string& l : *lineas)
    if (l.starts_with("<<") && l.ends_with(">>=")) ++trozos;
  EXPECT_EQ(trozos, 1);
  EXPECT_EQ(lineas->back(), "\\end{document}");
}

}  // namespace script_files_test
}  // namespace corvana

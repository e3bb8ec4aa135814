// Batch runs of the installed R: the argument list as given, batch scripts and logs in folders
// with blanks, the wait, and absent R.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/platform/file_system.h"
#include "core/services/globals.h"
#include "core/services/text_helpers.h"
#include "r/r_session.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace r_batch_test {

using prueba::CarpetasDePrueba;

class BatchRun : public ::testing::Test {
 protected:
  void TearDown() override { InstalarBusquedaDeR({}); }
  // A stand-in R: a shell script, found by the R lookup.
  void RFalso(const std::string& script) {
    const std::string r = c.Escribir("bin/R", "#!/bin/sh\n" + script);
    std::filesystem::permissions(r, std::filesystem::perms::owner_all);
    InstalarBusquedaDeR([r] { return std::optional<std::string>(r); });
  }
  prueba::UiDePrueba ui;
  CarpetasDePrueba c;
};

TEST_F(BatchRun, ArgumentsReachRUnchangedAndTheRunIsWaitedForWhateverItsExitCode) {
  const std::string registro = c.Ruta("argumentos.txt");
  RFalso("sleep 0.3\nprintf '%s\\n' \"$@\" > \"" + registro + "\"\nexit 7\n");
  // Quotes and blanks in the arguments are not re-read: each argument arrives whole.
  EXPECT_TRUE(StartRAndWait({"--vanilla", "a b", "\"x\" y'z"}));
  EXPECT_EQ(CarpetasDePrueba::Leer(registro), "--vanilla\na b\n\"x\" y'z\n");
  EXPECT_EQ(ui.ui.cursorOcupado, 0);
}

TEST_F(BatchRun, ABatchRunKeepsPathsWithBlanksWholeAndLogsOutputAndErrors) {
  RFalso("printf '%s\\n' \"$@\"\necho error >&2\n");
  const std::string script = c.Ruta("a b/\"x\" y.R");
  // An older log is replaced, not added to.
  const std::string registro = c.Escribir("s a'l.Rout", "an older log\n");
  EXPECT_TRUE(StartRAndWait({"CMD", "BATCH", script, registro}));
  EXPECT_EQ(CarpetasDePrueba::Leer(registro),
            "-f\n" + script + "\n--restore\n--save\n--no-readline\nerror\n");
}

TEST_F(BatchRun, AbsentRGivesFalse) {
  InstalarBusquedaDeR([] { return std::nullopt; });
  EXPECT_FALSE(StartRAndWait({"CMD", "BATCH", "a.R", "a.Rout"}));
  const std::string perdido = c.Ruta("no/R");
  InstalarBusquedaDeR([perdido] { return std::optional<std::string>(perdido); });
  EXPECT_FALSE(StartRAndWait({"CMD", "BATCH", "a.R", "a.Rout"}));
}

TEST_F(BatchRun, TheInstalledRRunsAScriptOfTheWorkingFolderWithItsTemporaryFolderThere) {
  // A working folder with a blank, which R's own batch script would split.
  const std::string carpeta = c.Ruta("temporal de R/");
  const std::string anterior = RUTATEMPORAL;
  RUTATEMPORAL = carpeta;
  const std::string script = c.Escribir(
      "temporal de R/corrida.R", "writeLines(c(sprintf('%.17g', qnorm(0.975)), tempdir()), '" +
                                carpeta + "resultado.txt')\nq(save = 'no')\n");
  const bool corrio = StartRAndWait({"CMD", "BATCH", script, carpeta + "corrida.Rout"});
  RUTATEMPORAL = anterior;
  ASSERT_TRUE(corrio);
  const std::vector<std::string> lineas =
      PartirEnLineas(CarpetasDePrueba::Leer(carpeta + "resultado.txt"));
  ASSERT_EQ(lineas.size(), 2u);
  // R: sprintf("%.17g", qnorm(0.975)) is "1.9599639845400536".
  EXPECT_EQ(lineas[0], "1.9599639845400536");
  EXPECT_TRUE(fs::Existe(carpeta + "corrida.Rout"));
  // R's own temporary folder was in the working folder, and went with the run.
  EXPECT_EQ(lineas[1].rfind(carpeta + "Rbatch/", 0), 0u) << lineas[1];
  EXPECT_FALSE(fs::Existe(carpeta + "Rbatch"));
}

}  // namespace r_batch_test
}  // namespace corvana

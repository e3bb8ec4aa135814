// The R code of the script window's runs without widgets: the capture and working-folder
// commands, the run-line cut and the next code line, the output width and font steps, and
// the names of a Sweave run's files.
#include <gtest/gtest.h>

#include "core/platform/platform_random.h"
#include "core/services/globals.h"
#include "r/console/output_settings.h"
#include "r/console/script_run.h"
#include "r/console/sweave_run.h"

namespace corvana {
namespace script_run_test {

TEST(ScriptRun, TheCaptureCommandQuotesBothPathsAsRLiterals) {
  EXPECT_EQ(ComandoDeCaptura("/t/myRtempComp7.txt", "/t/misRResultados3.txt"),
            "capture.output(source(\"/t/myRtempComp7.txt\",print.eval=TRUE),"
            "file=\"/t/misRResultados3.txt\",append=FALSE)");
  // A quote or a backslash stays inside the literal, which keeps "/" separators.
  EXPECT_EQ(ComandoDeCaptura("/t/a\"b\\c.txt", "/r\").txt"),
            "capture.output(source(\"/t/a\\\"b/c.txt\",print.eval=TRUE),"
            "file=\"/r\\\").txt\",append=FALSE)");
  EXPECT_EQ(ComandoSetwd("/dos \"c\"/x"), "setwd(\"/dos \\\"c\\\"/x\")");
}

TEST(ScriptRun, CodeFilesAreNumberedFrom0To99999InTheTemporaryFolder) {
  const std::string temporal = RUTATEMPORAL;
  RUTATEMPORAL = "/tmp/t/";
  // Seeds whose next state is the highest and the lowest: (s * 134775813 + 1) mod 2^32 is
  // 0xFFFFFFFF and 0 (0xD94FA8CD is 134775813's inverse mod 2^32).
  const std::uint32_t semilla = PlatformRandom::Semilla();
  PlatformRandom::FijarSemilla(0x4D60AE66u);
  const std::string alto = NuevoArchivoDeCodigo();
  PlatformRandom::FijarSemilla(0x26B05733u);
  const std::string bajo = NuevoArchivoDeCodigo();
  PlatformRandom::FijarSemilla(semilla);
  RUTATEMPORAL = temporal;
  EXPECT_EQ(alto, "/tmp/t/myRtempComp99999.txt");
  EXPECT_EQ(bajo, "/tmp/t/myRtempComp0.txt");
}

TEST(ScriptRun, TheCaretLineIsCutAtItsFirstHash) {
  const std::pair<const char*, const char*> casos[] = {
      {"x <- 1   # nota", "x <- 1   "},
      {"# solo comentario", ""},
      {"  # sangrado", "  "},
      {"y <- \"a#b\"", "y <- \"a"},  // also inside a string
      {"sin comentario", "sin comentario"},
      {"", ""},
  };
  for (const auto& [linea, codigo] : casos) EXPECT_EQ(CodigoDeLaLinea(linea), codigo) << linea;
}

TEST(ScriptRun, TheNextCodeLineSkipsEmptyAndCommentLinesAndStopsAtTheLast) {
  const std::vector<std::string> lineas = {"a <- 1",   "b <- 2", "c <- 3", "",
                                           "  # nota", "d <- 4", "",       "# fin"};
  const std::pair<int, int> casos[] = {{2, 5}, {0, 1}, {5, 7}, {7, 7}, {6, 7}};
  for (const auto& [desde, hacia] : casos)
    EXPECT_EQ(SiguienteLineaDeCodigo(lineas, desde), hacia) << desde;
  EXPECT_EQ(SiguienteLineaDeCodigo({"x"}, 0), 0);
}

TEST(OutputSettings, TheWidthAnswerIsTruncatedAndRaisedTo80AndNoNumberGivesNothing) {
  const std::pair<const char*, std::optional<int>> casos[] = {
      {"50", 80},
      {"120", 120},
      {" 95 ", 95},
      {"100.7", 100},
      {"80", 80},
      {"-5", 80},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"12a", std::nullopt},
      {"1e30", std::nullopt},
      {"1e3", 1000},
  };
  for (const auto& [texto, ancho] : casos) EXPECT_EQ(AnchoDeSalidaPedido(texto), ancho) << texto;
  EXPECT_EQ(ComandoAnchoDeSalida(120), "options(width=120)");
}

TEST(OutputSettings, TheFontStepsStopAt4And96) {
  const std::tuple<int, int, int> casos[] = {{10, 1, 11}, {10, -1, 9}, {96, 1, 96},
                                             {95, 1, 96}, {4, -1, 4},  {5, -1, 4}};
  for (const auto& [tamanio, paso, esperado] : casos)
    EXPECT_EQ(TamanioDeLetraDeSalida(tamanio, paso), esperado) << tamanio << " " << paso;
}

TEST(SweaveFiles, TheTexAndPdfNamesReplaceTheLastExtension) {
  struct Caso {
    const char* script;
    const char* copia;
    const char* tex;
    const char* pdf;
  };
  const Caso casos[] = {
      {"/d/my.report.Rnw", "/d/tmpmy.report.Rnw", "/d/my.report.tex", "my.report.pdf"},
      {"/d/informe.Snw", "/d/tmpinforme.Snw", "/d/informe.tex", "informe.pdf"},
      {"/d.x/sin", "/d.x/tmpsin", "/d.x/sin.tex", "sin.pdf"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(CopiaDeSeguridadSweave(c.script), c.copia) << c.script;
    EXPECT_EQ(ArchivoTexDeSweave(c.script), c.tex) << c.script;
    EXPECT_EQ(NombrePdfDeSweave(c.script), c.pdf) << c.script;
  }
  // A failure leaves R's condition text (base R has no trim()); the name is one literal.
  EXPECT_EQ(ComandoTexi2dvi("a\"b.tex"),
            "tryCatch(texi2dvi(file=\"a\\\"b.tex\", pdf=T,clean =F),error=function(e)"
            "{ReportFileName<<-paste(\"not generated (\",conditionMessage(e),\")\",sep=\"\")},"
            "finally= setwd(mypresentwd))");
}

}  // namespace script_run_test
}  // namespace corvana

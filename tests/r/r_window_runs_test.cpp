// The R script window's runs on the real connector run by R: the output pane shows what R's
// capture.output(source(...)) gives for the same text, errors reach the error pane, a failing
// line keeps the caret, a restart loses the objects but not the script, and a Sweave document
// becomes its PDF (R with TeX) while the file on disk stays as it was.
#include <Qsci/qsciscintilla.h>

#include <gtest/gtest.h>
#include <QtGui/QAction>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>

#include <filesystem>

#include "core/platform/folders.h"
#include "core/services/r_string_literal.h"
#include "r/console/script_files.h"
#include "r/console/sweave_run.h"
#include "r/console/ui/r_script_window.h"
#include "r/r_connector.h"
#include "r/r_package_installation.h"
#include "r/r_session.h"
#include "r/ui/text_lines_qt.h"
#include "tests/r/console/console_folders.h"
#include "tests/r/r_session_fixture.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace r_window_runs_test {

std::vector<std::string> LineasDe(QTextEdit& editor) { return LineasDeEditor(editor).Lineas(); }

class RWindowRuns : public prueba::SesionDeR {
 protected:
  void Activar() {
    InstalarConector(prueba::PuertoLibre());
    ASSERT_TRUE(ActivarR()) << Log();
  }
  void Ejecutar(TFEjecutarComandoSR& v, const char* comando) {
    AccionDeVentanaR(v, comando)->trigger();
  }
  // What R's capture.output(source(f, print.eval = TRUE)) gives for the text.
  std::vector<std::string> SalidaDeR(const std::string& texto) {
    const std::string archivo = c.Escribir("referencia.R", texto);
    return RCon->getStringVector("capture.output(source(" + LiteralDeR(archivo) +
                                 ", print.eval = TRUE))");
  }

  prueba::CarpetaDeConsola consola;
  prueba::UiDePrueba ui;
};

TEST_F(RWindowRuns, ScriptsAndLinesShowRsOwnOutputAndErrorsAndARestartKeepsTheScript) {
  Activar();
  if (HasFatalFailure()) return;
  TFEjecutarComandoSR v;

  // F9: exactly the lines of capture.output(source(...)); messages stay out.
  const std::string texto =
      "x <- c(3, 1, 2)\nprint(sort(x))\nsummary(x)\nmessage('aviso')\ncat('uno\\ndos\\n')\n"
      "invisible(7)\nlist(a = 1, b = 'ñ')\n";
  v.MemoR->setText(QString::fromStdString(texto));
  Ejecutar(v, "ActionEjecutarScrip");
  std::vector<std::string> esperado = SalidaDeR(texto);
  ASSERT_FALSE(esperado.empty());
  esperado.insert(esperado.end(), {"", ">>>", ""});
  EXPECT_EQ(LineasDe(*v.MemoOutput0), esperado);
  EXPECT_EQ(v.ReErrors->toPlainText().toStdString(), "");

  // An error: R's text in the error pane, the output before it still shown.
  v.MemoR->setText("y <- 5\nprint(y)\nstop('alto aqui')\nprint(99)\n");
  Ejecutar(v, "ActionEjecutarScrip");
  EXPECT_EQ(LineasDe(*v.MemoOutput0), (std::vector<std::string>{"[1] 5", "", ">>>", ""}));
  EXPECT_NE(v.ReErrors->toPlainText().toStdString().find("alto aqui"), std::string::npos);

  // Ctrl+R: a line that runs moves the caret on, a failing one keeps it and shows R's error.
  v.MemoR->setText("a <- 1 # uno\nb <- a + 'z'\nc3 <- 3");
  v.MemoR->setCursorPosition(0, 0);
  Ejecutar(v, "ActionEjecutarLinea");
  int fila = -1, columna = -1;
  v.MemoR->getCursorPosition(&fila, &columna);
  EXPECT_EQ(fila, 1);
  EXPECT_EQ(RCon->doubleEvaluate("a"), 1.0);
  Ejecutar(v, "ActionEjecutarLinea");
  v.MemoR->getCursorPosition(&fila, &columna);
  EXPECT_EQ(fila, 1);
  const std::string error =
      RCon->stringEvaluate("tryCatch(a + 'z', error = function(e) conditionMessage(e))");
  EXPECT_NE(v.ReErrors->toPlainText().toStdString().find(error), std::string::npos)
      << v.ReErrors->toPlainText().toStdString();
  EXPECT_FALSE(RCon->booleanEvaluate("exists('b')"));

  // The texi2dvi call of a Sweave run only notes a failure, in R's own words.
  ASSERT_TRUE(InstalarPaquete("tools"));
  const std::string carpeta = RCon->stringEvaluate("getwd()");
  RCon->ENR("mypresentwd=getwd()");
  RCon->ENR(ComandoTexi2dvi("no_existe.tex"));
  EXPECT_TRUE(RCon->stringEvaluate("ReportFileName").starts_with("not generated ("))
      << RCon->stringEvaluate("ReportFileName");
  EXPECT_EQ(RCon->stringEvaluate("getwd()"), carpeta);

  // Restart: the objects go, the script stays.
  RCon->ENR("antes <- 1");
  v.MemoR->setText("queda");
  v.TabSet1->setCurrentIndex(2);
  ui.ui.respuestas = {Respuesta::Si};
  Ejecutar(v, "ActionCancel");
  ASSERT_TRUE(R_present) << Log();
  EXPECT_FALSE(RCon->booleanEvaluate("exists('antes')"));
  EXPECT_EQ(v.MemoR->text().toStdString(), "queda");
  EXPECT_EQ(v.TabSet1->currentIndex(), 0);
  EXPECT_TRUE(v.MemoR->isEnabled());
}

TEST_F(RWindowRuns, SweaveMakesThePdfOfTheEditorsTextAndLeavesTheFileOnDisk) {
  Activar();
  if (HasFatalFailure()) return;
  prueba::EscritorioDePrueba escritorio(false);
  std::filesystem::create_directories(DefaultPath + "RSources");
  std::filesystem::copy_file(carpetas::Programa() + "RSources/SweaveTemplate.Rnw",
                             PlantillaSweave());
  const std::string enDisco = "\\documentclass{article}\r\n% viejo \xF1\r\n";
  const std::string script = c.Escribir("in forme/my.report.Rnw", enDisco);
  const std::string carpeta = c.Ruta("in forme/");
  TFEjecutarComandoSR v;
  v.CargarPrograma(script, TScriptType::SweaveScript);
  // The editor holds the shipped template, which must compile.
  const TScript plantilla(TScriptType::SweaveScript);
  ASSERT_FALSE(plantilla.lineas.empty());
  QStringList lineas;
  for (const std::string& l : plantilla.lineas) lineas << QString::fromStdString(l);
  v.MemoR->setText(lineas.join('\n'));
  Ejecutar(v, "ActionEjecutarScrip");
  EXPECT_TRUE(std::filesystem::exists(carpeta + "my.report.tex"));
  EXPECT_TRUE(std::filesystem::exists(carpeta + "my.report.pdf")) << ui.ui.Textos().size();
  EXPECT_EQ(escritorio.aperturas,
            (std::vector<prueba::AperturaRegistrada>{{carpeta + "my.report.pdf", carpeta}}));
  EXPECT_FALSE(RCon->booleanEvaluate("exists('ReportFileName')"));
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(script), enDisco);
  EXPECT_FALSE(std::filesystem::exists(carpeta + "tmpmy.report.Rnw"));

  // With a selection the selection runs as R code.
  v.MemoR->setText("<<>>=\nz <- 21 * 2\n@");
  v.MemoR->setSelection(1, 0, 1, 11);
  Ejecutar(v, "ActionEjecutarScrip");
  EXPECT_EQ(RCon->doubleEvaluate("z"), 42.0);

  // When the script cannot be put back, its text stays in the safety copy and a message says
  // where (here the document's code makes the script's path a folder).
  v.MemoR->setText(QString::fromStdString(
      "\\documentclass{article}\n\\begin{document}\n<<>>=\nf <- " + LiteralDeR(script) +
      "\nunlink(f); dir.create(f); writeLines('x', file.path(f, 'x'))\n@\n\\end{document}"));
  const std::size_t mensajes = ui.ui.mensajes.size();
  Ejecutar(v, "ActionEjecutarScrip");
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(carpeta + "tmpmy.report.Rnw"), enDisco);
  ASSERT_EQ(ui.ui.mensajes.size(), mensajes + 1);
  EXPECT_EQ(ui.ui.mensajes.back().texto, "No se pudo restituir el script [ " + script +
                                             " ]; su texto quedó en la copia de seguridad [ " +
                                             carpeta + "tmpmy.report.Rnw ].");
}

}  // namespace r_window_runs_test
}  // namespace corvana

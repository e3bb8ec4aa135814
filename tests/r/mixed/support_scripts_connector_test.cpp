// The R support scripts reached through the real connector as the model dialogs reach them:
// sourced from the program folder's RSources/ by name, a missing one failing with the
// connector's error, and the graphics stand-ins of the start-up running without a display.
#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>
#include <optional>
#include <string>

#include "core/errors.h"
#include "core/platform/folders.h"
#include "core/platform/process_control.h"
#include "core/services/text_helpers.h"
#include "r/mixed/mixed_session_cleanup.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "tests/r/r_session_fixture.h"

namespace corvana {
namespace support_scripts_connector_test {

class SupportScriptsThroughTheConnector : public prueba::SesionDeR {
 protected:
  void SetUp() override {
    SesionDeR::SetUp();
    // The connector's R inherits the environment: no display, as on a build machine.
    if (qEnvironmentVariableIsSet("DISPLAY")) display_ = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
  }
  void TearDown() override {
    const std::uint32_t id = RCon ? RCon->procID() : 0;
    RCon.reset();
    EXPECT_FALSE(id != 0 && existsProcessByID(id));
    if (display_) qputenv("DISPLAY", *display_);
    SesionDeR::TearDown();
  }
  // The command by which a dialog sources a support script.
  static std::string Fuente(const std::string& script) {
    return "source(\"" + WinPathToRPath(DefaultPath) + "RSources/" + script + "\")";
  }

 private:
  std::optional<QByteArray> display_;
};

TEST_F(SupportScriptsThroughTheConnector, ScriptsAnswerByNameAndAMissingOneFailsWithItsCommand) {
  // The installed program's data folder, whose RSources/ ships the scripts.
  DefaultPath = carpetas::Programa();
  InstalarConector(prueba::PuertoLibre());
  ASSERT_TRUE(ActivarR()) << Log();
  TRConnector& r = *RCon;

  // The stand-ins of the start-up: a dendrogram's window, drawn off screen.
  r.ENR("windows(width = 4, height = 4, xpos = 30, pointsize = 10)");
  r.ENR("bringToTop(stay = T)");
  EXPECT_EQ(r.stringEvaluate("names(dev.cur())"), "pdf");

  for (const char* script : {"lsmeans.r", "type3anova.r", "lmeDGC.r", "BackwardElimination.r"})
    EXPECT_NO_THROW(r.ENR(Fuente(script))) << script;
  r.ENR("D<-warpbreaks");
  r.ENR("m<-lm(breaks~wool*tension,na.action=na.omit,data=D)");
  r.ENR("indicesComp=validCases(m,D)");
  EXPECT_EQ(r.intEvaluate("length(indicesComp)"), 54);
  r.ENR("._.matrizM._.<-CalculateMmatrix(m,D[indicesComp,],NULL)");
  r.ENR(
      "MDE=MatrizDeDiferenciasDeMediasEstandarizadas(m,D[indicesComp,],\"wool:tension\","
      "._.matrizM._.,0.05)");
  r.ENR("tabla<-lmeDGC(MDE,2.5,showplot=TRUE,Title=\"wool:tension\")");
  EXPECT_EQ(r.intEvaluate("nrow(tabla)"), 6);
  r.ENR("tabla<-type3anova(m,D)");
  EXPECT_EQ(r.stringEvaluate("colnames(tabla)[ncol(tabla)]"), "Pr(>F)");
  r.ENR("m=BackwardElimination(m)");
  EXPECT_EQ(r.stringEvaluate("class(m)[1]"), "lm");
  r.ENR("dev.off()");

  // The clean-up after the support objects leaves the session's own objects.
  EXPECT_NO_THROW(RemoverObjetosDeLaLibreriaLSMeans());
  r.ENR("rm(MDE)");
  EXPECT_EQ(r.stringEvaluate("paste(ls(),collapse=\",\")"), "D,m");

  // A program folder without the scripts: the source command fails as the connector's error.
  DefaultPath = c.Ruta("programa/");
  const std::string orden = Fuente("lsmeans.r");
  try {
    r.ENR(orden);
    ADD_FAILURE() << "a missing script was sourced";
  } catch (const ErrorCorvana& e) {
    EXPECT_EQ(std::string(e.what()), "Error (" + orden + ")");
  }
}

}  // namespace support_scripts_connector_test
}  // namespace corvana

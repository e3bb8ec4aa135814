// The R workspace prepared by the start-up and driven by the command wrappers, on the real
// connector run by R. Each test starts one connector in a scratch folder and stops it.
#include <gtest/gtest.h>

#include "core/platform/process_control.h"
#include "r/r_commands.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "tests/r/memory_lines.h"
#include "tests/r/r_session_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace r_workspace_test {

using prueba::LineasEnMemoria;

class RWorkspace : public prueba::SesionDeR {
 protected:
  void Activar() {
    InstalarConector(prueba::PuertoLibre());
    ASSERT_TRUE(ActivarR()) << Log();
    ASSERT_TRUE(R_present);
  }
  void TearDown() override {
    const std::uint32_t id = RCon ? RCon->procID() : 0;
    RCon.reset();
    EXPECT_FALSE(id != 0 && existsProcessByID(id));
    SesionDeR::TearDown();
  }
  prueba::UiDePrueba ui;
};

TEST_F(RWorkspace, FolderVariablesHoldTheFoldersExactlyEvenWithQuotes) {
  // R form turns "\\" into "/"; a quote, "$" and ");" stay part of the names.
  DefaultPath = c.Ruta("pro\"gr\\ama');x(/");
  RUTATEMPORAL = c.Ruta("te\"mp $HOME\");y(/");
  std::filesystem::create_directories(RUTATEMPORAL);
  Activar();
  if (HasFatalFailure()) return;
  TRConnector& r = *RCon;
  EXPECT_EQ(r.stringEvaluate("getwd()") + "/", RUTATEMPORAL);
  EXPECT_EQ(r.stringEvaluate(".myApplicationTemporaryDirectory"), RUTATEMPORAL);
  EXPECT_EQ(r.stringEvaluate(".myApplicationRSourcesDirectory"),
            c.Ruta("pro\"gr/ama');x(/RSources/"));
  EXPECT_EQ(r.stringEvaluate(".myApplicationResourcesDirectory"),
            c.Ruta("pro\"gr/ama');x(/recursos/"));
  EXPECT_EQ(r.intEvaluate("getOption('width')"), 512);
  EXPECT_EQ(r.intEvaluate("getOption('max.print')"), 200);
}

TEST_F(RWorkspace, OneCommandReportsRsOwnErrorTextAndCleansUpAfterSuccess) {
  Activar();
  if (HasFatalFailure()) return;
  LineasEnMemoria mensajes({"anterior"});
  EXPECT_FALSE(Ejecutar_ComandoR("x <- 1; log(-1:1, base = 'a')", &mensajes, nullptr));
  // R's own text (in R's language), as conditionMessage gives it.
  const std::string texto = RCon->stringEvaluate(
      "tryCatch(log(-1:1, base = 'a'), error = function(e) conditionMessage(e))");
  ASSERT_EQ(mensajes.lineas.size(), 1u);
  EXPECT_EQ(mensajes.lineas.front(), "Error in log(-1:1, base = \"a\"): " + texto);
  EXPECT_EQ(RCon->doubleEvaluate("x"), 1.0);  // what ran before the error stays done

  EXPECT_TRUE(Ejecutar_ComandoR("y <- sqrt(16)", &mensajes, nullptr));
  EXPECT_TRUE(mensajes.lineas.empty());
  EXPECT_EQ(RCon->doubleEvaluate("y"), 4.0);
  EXPECT_FALSE(RCon->booleanEvaluate("exists('.comandoR.result')"));
  EXPECT_EQ(ui.ui.cursorOcupado, 0);

  // Without an editor the error text is shown in a message box.
  EXPECT_FALSE(Ejecutar_ComandoR("stop('falta la columna')", nullptr, nullptr));
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
  EXPECT_NE(ui.ui.mensajes[0].texto.find("falta la columna"), std::string::npos);
}

TEST_F(RWorkspace, SeveralCommandsStopAtTheFirstThatFails) {
  Activar();
  if (HasFatalFailure()) return;
  LineasEnMemoria mensajes;
  EXPECT_TRUE(Ejecutar_ComandosR({}, &mensajes, nullptr));
  EXPECT_FALSE(Ejecutar_ComandosR({"a <- 1", "b <- a + 'z'", "c3 <- 3"}, &mensajes, nullptr));
  EXPECT_TRUE(RCon->booleanEvaluate("exists('a') && !exists('b') && !exists('c3')"));
  const std::string texto =
      RCon->stringEvaluate("tryCatch(a + 'z', error = function(e) conditionMessage(e))");
  ASSERT_EQ(mensajes.lineas.size(), 1u);
  EXPECT_NE(mensajes.lineas.front().find(texto), std::string::npos) << mensajes.lineas.front();
  EXPECT_TRUE(Ejecutar_ComandosR({"b <- a + 1", "c3 <- b * 3"}, &mensajes, nullptr));
  EXPECT_TRUE(mensajes.lineas.empty());
  EXPECT_EQ(RCon->doubleEvaluate("c3"), 6.0);

  // The output of the commands that ran is shown also when a later one failed.
  LineasEnMemoria salida;
  EXPECT_FALSE(
      EjecutarComandosR({"sink('" + misRresultados + "'); print(c3); sink()", "stop('no')"},
                        &mensajes, &salida, nullptr));
  EXPECT_EQ(salida.lineas, (std::vector<std::string>{"[1] 6", "", ">>>", ""}));
}

TEST_F(RWorkspace, TheObjectListFollowsRsOrderAndTheOutputComesBack) {
  Activar();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Ejecutar_ComandoR("rm(list = ls())", nullptr, nullptr));
  LineasEnMemoria objetos({"viejo"});
  LineasEnMemoria mensajes;
  LineasEnMemoria salida({"antes"});
  // The caller's code prints into the results file.
  const std::string codigo =
      "zeta <- 1:3; Alfa <- 2; beta <- 'b'; sink('" + misRresultados + "'); print(zeta); sink()";
  EXPECT_TRUE(EjecutarComandoR(codigo, &mensajes, &salida, &objetos));
  // ls() sorts in the locale's collation: Alfa, beta, zeta.
  EXPECT_EQ(objetos.lineas, (std::vector<std::string>{"Alfa", "beta", "zeta"}));
  EXPECT_EQ(salida.lineas, (std::vector<std::string>{"[1] 1 2 3", "", ">>>", "", "antes"}));

  R_present = false;
  LineasEnMemoria sinR({"queda"});
  CargarListaObjetos(sinR);
  EXPECT_EQ(sinR.lineas, std::vector<std::string>{"queda"});
}

}  // namespace r_workspace_test
}  // namespace corvana

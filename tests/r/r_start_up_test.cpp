// Preparing R at start, against a stand-in connector: what is sent, in which order, and
// what every failure leaves.
#include <gtest/gtest.h>


#include "core/platform/file_system.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "tests/r/fake_connector.h"
#include "tests/r/r_session_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace r_start_up_test {

using prueba::RespuestaGuionada;

class RStartUp : public prueba::SesionDeR {
 protected:
  // The stand-in serves; its replies follow the start's first request (the progress bar).
  void Servir(std::vector<RespuestaGuionada> respuestas) {
    respuestas.insert(respuestas.begin(), RespuestaGuionada{});
    servidor.Responder(std::move(respuestas));
    c.Escribir("RCorvana/config.xml", prueba::ArchivoDePuertos(servidor.Puerto()));
    LanzadorQueSirve();
  }
  // The R code of the requests after the progress bar.
  std::vector<std::string> Enviado() const {
    std::vector<std::string> codigo;
    for (std::size_t i = 1; i < servidor.Pedidos().size(); ++i)
      codigo.push_back(prueba::CodigoDePedido(servidor.Pedidos()[i]));
    return codigo;
  }
  std::vector<std::string> Carpetas() const {
    const std::string t = RUTATEMPORAL;
    const std::string p = DefaultPath;
    return {"setwd(\"" + t + "\")", ".myApplicationRSourcesDirectory=\"" + p + "RSources/\"",
            ".myApplicationTemporaryDirectory=\"" + t + "\"",
            ".myApplicationResourcesDirectory=\"" + p + "recursos/\""};
  }

  prueba::UiDePrueba ui;
  prueba::ConectorFalso servidor;
};

TEST_F(RStartUp, NotAllowedToConnectLeavesRPresentAsItWas) {
  noconectarconR = true;
  LanzadorQueSirve();
  for (const bool antes : {true, false}) {
    R_present = antes;
    EXPECT_FALSE(ActivarR());
    EXPECT_EQ(R_present, antes);
  }
  EXPECT_FALSE(fs::Existe(RutaRoaming + "logs"));  // no start was tried
  EXPECT_EQ(RCon, nullptr);
}

TEST_F(RStartUp, WithoutAnInstalledRNothingStartsWhileTheInstalledRIsWanted) {
  InstalarBusquedaDeR([] { return std::nullopt; });
  R_present = true;
  EXPECT_FALSE(estaRinstalado());
  EXPECT_FALSE(ActivarR());
  EXPECT_FALSE(R_present);
  EXPECT_FALSE(fs::Existe(RutaRoaming + "logs"));
}

TEST_F(RStartUp, AnAnsweringConnectorGetsTheFoldersThenThePrintOptions) {
  Servir({{200, R"({"result":true})"}});
  EXPECT_TRUE(ActivarR());
  EXPECT_TRUE(R_present);
  ASSERT_NE(RCon, nullptr);
  std::vector<std::string> esperado = {"TRUE"};
  for (const std::string& linea : Carpetas()) esperado.push_back(linea);
  esperado.push_back("options(width=512)");
  esperado.push_back("options(max.print =200)");
  EXPECT_EQ(Enviado(), esperado);
  EXPECT_EQ(ui.ui.cursorOcupado, 0);
}

TEST_F(RStartUp, TheGraphicsStandInsAreSourcedLastWhenTheProgramShipsThem) {
  c.Escribir("programa/RSources/graphics_window.r", "# stand-ins\n");
  Servir({{200, R"({"result":true})"}});
  EXPECT_TRUE(ActivarR());
  std::vector<std::string> esperado = {"TRUE"};
  for (const std::string& linea : Carpetas()) esperado.push_back(linea);
  esperado.push_back("options(width=512)");
  esperado.push_back("options(max.print =200)");
  esperado.push_back("source(\"" + DefaultPath +
                     "RSources/graphics_window.r\",encoding=\"UTF-8\")");
  EXPECT_EQ(Enviado(), esperado);

  // A stand-in script that R cannot run fails the start like any other request.
  std::vector<RespuestaGuionada> respuestas(8, RespuestaGuionada{200, R"({"result":true})"});
  respuestas[7] = {500, "{}"};
  Servir(respuestas);
  EXPECT_FALSE(ActivarR());
  EXPECT_EQ(RCon, nullptr);
}

TEST_F(RStartUp, AFalseFirstAnswerStillSetsTheFoldersButNoOptions) {
  R_present = true;
  Servir({{200, R"({"result":false})"}});
  EXPECT_FALSE(ActivarR());
  EXPECT_FALSE(R_present);
  std::vector<std::string> esperado = {"TRUE"};
  for (const std::string& linea : Carpetas()) esperado.push_back(linea);
  EXPECT_EQ(Enviado(), esperado);
}

TEST_F(RStartUp, FolderNamesAreSentAsRStringLiterals) {
  DefaultPath = c.Ruta("pro\"gr\\ama/");
  RUTATEMPORAL = c.Ruta("te\"mp/");
  Servir({{200, R"({"result":true})"}});
  EXPECT_TRUE(ActivarR());
  const std::vector<std::string> enviado = Enviado();
  ASSERT_GE(enviado.size(), 3u);
  EXPECT_EQ(enviado[1], "setwd(\"" + c.Ruta("te\\\"mp/") + "\")");
  // In R form the backslash is already a slash.
  EXPECT_EQ(enviado[2],
            ".myApplicationRSourcesDirectory=\"" + c.Ruta("pro\\\"gr/ama/") + "RSources/\"");
}

TEST_F(RStartUp, AnyFailureReleasesTheClientAndGivesFalseWithoutRaising) {
  // The failing request: the first evaluation, the working folder, the first option.
  for (const std::size_t falla : {1u, 2u, 6u}) {
    SCOPED_TRACE(falla);
    std::vector<RespuestaGuionada> respuestas(8, RespuestaGuionada{200, R"({"result":true})"});
    respuestas[falla - 1] = {500, "{}"};
    Servir(respuestas);
    R_present = true;
    bool resultado = true;
    EXPECT_NO_THROW(resultado = ActivarR());
    EXPECT_FALSE(resultado);
    EXPECT_FALSE(R_present);
    EXPECT_EQ(RCon, nullptr);
    EXPECT_EQ(ui.ui.cursorOcupado, 0);
  }
  // A missing connector is a failure too; R need not be installed when it is not used.
  useInstalledR = false;
  InstalarBusquedaDeR([] { return std::nullopt; });
  std::filesystem::remove(RutaRoaming + "RCorvana");
  std::filesystem::remove_all(RutaRoaming + "logs");
  EXPECT_FALSE(ActivarR());
  EXPECT_EQ(RCon, nullptr);
  EXPECT_TRUE(fs::Existe(RutaRoaming + "logs"));  // the start was tried
}

}  // namespace r_start_up_test
}  // namespace corvana

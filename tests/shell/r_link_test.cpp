// The R road registered with the main window: start, R's version for the analyses, stop.
#include "shell/r_link.h"

#include <gtest/gtest.h>

#include <regex>

#include "analysis/r_version.h"
#include "core/errors.h"
#include "core/platform/process_control.h"
#include "r/r_connector.h"
#include "shell/child_windows.h"
#include "tests/r/fake_connector.h"
#include "tests/r/r_session_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace r_link_test {

class RLink : public prueba::SesionDeR {
 protected:
  void SetUp() override {
    SesionDeR::SetUp();
    guardado_ = RegistroDeVentanas();
  }
  void TearDown() override {
    RegistroDeVentanas() = guardado_;
    InstalarConsultaDeVersionDeR({});
    SesionDeR::TearDown();
  }
  prueba::UiDePrueba ui;
  prueba::ConectorFalso servidor;

 private:
  RegistroDeLaVentanaPrincipal guardado_;
};

TEST_F(RLink, AStartedConnectorAnswersTheVersionUntilAStartFailsAndIsStoppedAtTheEnd) {
  RegistrarR();
  RegistroDeLaVentanaPrincipal& registro = RegistroDeVentanas();
  ASSERT_TRUE(registro.ActivarR && registro.cerrarConectorR && registro.AgregarMenuR);
  const std::string carpeta = RUTATEMPORAL;
  ASSERT_EQ(misRresultados.rfind(carpeta, 0), 0u) << misRresultados;
  EXPECT_TRUE(std::regex_match(misRresultados.substr(carpeta.size()),
                               std::regex("misRResultados[0-9]{1,3}\\.txt")))
      << misRresultados;

  // Progress bar, TRUE, four folders, two options, then the version.
  std::vector<prueba::RespuestaGuionada> respuestas(8, {200, R"({"result":true})"});
  respuestas.push_back({200, R"({"result":"4.2.2"})"});
  servidor.Responder(respuestas);
  c.Escribir("RCorvana/config.xml", prueba::ArchivoDePuertos(servidor.Puerto()));
  LanzadorQueSirve();
  ASSERT_TRUE(registro.ActivarR());
  EXPECT_EQ(VersionDeR(), "4.2.2");
  EXPECT_NE(servidor.Pedidos().back().cuerpo.find(
                R"(enc2utf8(as.character(paste(version$major,version$minor,sep=\".\"))))"),
            std::string::npos);

  // A start that is not allowed keeps the running connector and its answer.
  noconectarconR = true;
  EXPECT_FALSE(registro.ActivarR());
  ASSERT_NE(RCon, nullptr);
  const std::uint32_t id = RCon->procID();
  registro.cerrarConectorR();
  EXPECT_FALSE(existsProcessByID(id));

  // A failed start leaves no version to ask for.
  noconectarconR = false;
  useInstalledR = false;
  std::filesystem::remove(RutaRoaming + "RCorvana");
  EXPECT_FALSE(registro.ActivarR());
  EXPECT_THROW(VersionDeR(), ErrorCorvana);
}

}  // namespace r_link_test
}  // namespace corvana

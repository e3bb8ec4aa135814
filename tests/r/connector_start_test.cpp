#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <regex>
#include <sstream>

#include "core/errors.h"
#include "core/platform/file_system.h"
#include "core/platform/process_control.h"
#include "core/platform/user.h"
#include "tests/r/connector_folder.h"
#include "tests/r/fake_connector.h"

namespace corvana {
namespace connector_start_test {

using prueba::CarpetasDePrueba;

// Starts of the client with stand-in launchers: what it logs, starts, waits for and stops.
class ConnectorStart : public prueba::CarpetaDelConector {
 protected:
  // The subdomain that the log declares.
  std::string SubdominioDelLog() const {
    // The match keeps iterators into the searched string, so the log is held in a named local
    // until m[1] has been copied out. Without a match the result is an empty string, which the
    // format check in the first test rejects.
    std::smatch m;
    const std::string log = Log();
    return std::regex_search(log, m, std::regex("\nSubdominio=(SBD[0-9]+)\n")) ? m[1].str() : "";
  }
};

TEST_F(ConnectorStart, AMissingLauncherRaisesAfterTheDeclarationsAreLogged) {
  try {
    TRConnector::Create(true);
    ADD_FAILURE() << "no exception";
  } catch (const ErrorCorvana& e) {
    EXPECT_STREQ(e.what(), "RConnector not installed");
  }
  const std::string subdominio = SubdominioDelLog();
  // Zero, or one to six digits without a leading zero: SBD0 and SBD999999 pass, SBD007 does not.
  EXPECT_TRUE(std::regex_match(subdominio, std::regex("SBD(0|[1-9][0-9]{0,5})"))) << subdominio;
  // Comparing the whole log also fixes where it stops: the command line heading is its last text,
  // so the error is raised before anything else is logged.
  EXPECT_EQ(Log(), FechaDeHoy() + "\n\n###### DECLARACIONES #########\n\nSubdominio=" + subdominio +
                       "\nuserName=" + NombreDelEquipo() + "\nexeName=RCorvana.exe\nexePath=" +
                       RutaRoaming + "RCorvana\nconfigXml=" + RutaRoaming +
                       "config.xml\n\n###### EJECUTA LINEA DE COMANDOS #########\n");
}

// The launcher ends at once. The port file names 8080, yet that number must reach neither the log
// nor the global port.
TEST_F(ConnectorStart, AProcessGoneAtOnceIsLoggedAndStillGivesAClient) {
  Lanzador("exit 0\n");
  c.Escribir("RCorvana/config.xml", prueba::ArchivoDePuertos(8080));
  const auto cliente = TRConnector::Create(false);
  ASSERT_NE(cliente, nullptr);
  const std::string log = Log();
  EXPECT_NE(log.find("###### EJECUTA LINEA DE COMANDOS #########\n\n"
                     "###### ESPERA QUE RCorvana ESTE ACTIVO #########\n\n\n"
                     "###### INTENTA ABRIR PUERTOS #########\n\n"
                     "Exception class name = corvana::ErrorCorvana\n"
                     "Exception message = Something went wrong. maybe ports are locked\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("Port="), std::string::npos);
  EXPECT_TRUE(port.empty());
  // A client without a port still exists but cannot evaluate. Closing it must not throw, even the
  // second time.
  EXPECT_THROW(cliente->booleanEvaluate("TRUE"), ErrorCorvana);
  EXPECT_NO_THROW(cliente->close());
  EXPECT_NO_THROW(cliente->close());
}

TEST_F(ConnectorStart, TheTokenTravelsInTheEnvironmentOnlyAndIsNeverLogged) {
  ActualizarPreferencias("prf_RConnectorToken", "otroSecreto9");
  // Keeps the wait for a port file that is not renewed down to 300 ms; the same number has to
  // appear in the logged message.
  ActualizarPreferencias("prf_RConnectorStartWaitMs", 300);
  // The script writes to a temporary name and renames it, so the polling loop below cannot read
  // half a file. The final exec turns the shell into sleep under the same process id, which leaves
  // a live process for the checks on procID.
  Lanzador(
      "d=$(dirname \"$0\")\nprintf '%s\\n' \"$RCORVANA_TOKEN\" \"$RCORVANA_SUBDOMAIN\" > "
      "\"$d/entorno.tmp\"\nprintf '%s\\n' \"$@\" >> \"$d/entorno.tmp\"\n"
      "mv \"$d/entorno.tmp\" \"$d/entorno.txt\"\nexec sleep 30\n");
  c.Escribir("RCorvana/config.xml", prueba::ArchivoDePuertos(8080));
  auto cliente = TRConnector::Create(true);
  const std::uint32_t id = cliente->procID();
  ASSERT_TRUE(existsProcessByID(id));
  // The port file was never renewed: the client does not guess a port, so sends nothing.
  EXPECT_NE(Log().find("Exception message = The R connector did not state its port within 300 ms"),
            std::string::npos)
      << Log();
  EXPECT_TRUE(port.empty());
  // The stand-in writes what it was given at its own pace, which the client's short wait
  // does not cover on a busy machine; the file appears whole (it is renamed into place).
  QElapsedTimer reloj;
  reloj.start();
  while (!fs::Existe(RutaRoaming + "entorno.txt") && reloj.elapsed() < 30000) QThread::msleep(10);
  // One line for the token, one for the subdomain, then one per command line argument. The single
  // "true" at the end shows that the token is not among the arguments.
  EXPECT_EQ(CarpetasDePrueba::Leer(RutaRoaming + "entorno.txt"),
            "otroSecreto9\n" + SubdominioDelLog() + "\ntrue\n");
  EXPECT_EQ(Log().find("otroSecreto9"), std::string::npos);
  // Releasing the client stops the process it started.
  cliente.reset();
  EXPECT_FALSE(existsProcessByID(id));
}

TEST_F(ConnectorStart, TheFirstRequestClosesAProgressBarOnTheConnectorsPort) {
  prueba::ConectorFalso servidor;
  c.Escribir("RCorvana/config.xml", prueba::ArchivoDePuertos(servidor.Puerto()));
  LanzadorQueSirve();
  const auto cliente = TRConnector::Create(false);
  const std::string subdominio = SubdominioDelLog();
  // The global holds the port number, a slash and the subdomain, for example 8080/SBD12.
  EXPECT_EQ(port, std::to_string(servidor.Puerto()) + "/" + subdominio);
  EXPECT_NE(Log().find("\nPort=" + port + "\n"), std::string::npos) << Log();
  ASSERT_EQ(servidor.Pedidos().size(), 1u);
  EXPECT_EQ(servidor.Pedidos()[0].destino, "/" + subdominio + "/evaluateNoResult");
  // The second raw literal has its own delimiter because the JSON contains a parenthesis followed
  // by a quote, which would end a plain one too early.
  EXPECT_EQ(servidor.Pedidos()[0].cuerpo,
            R"({"token":"trOvelKindaXu","expresion":"wpb<- winProgressBar(title=\"w\", min = 0,  )"
            R"j(max =1, width = 50);close(wpb);rm(wpb)"})j");
}

TEST_F(ConnectorStart, ASecondClientHasItsOwnSubdomainAndStopsTheFirstsProcess) {
  prueba::ConectorFalso servidor;
  c.Escribir("RCorvana/config.xml", prueba::ArchivoDePuertos(servidor.Puerto()));
  LanzadorQueSirve();
  RCon = TRConnector::Create(false);
  const std::string primero = SubdominioDelLog();
  const std::uint32_t id = RCon->procID();
  // The right side is built before the assignment releases the old client, so the second start
  // runs while the first client is still alive.
  RCon = TRConnector::Create(false);
  // The search returns the first declaration in the log, so this value can differ from primero
  // only if the second start's line comes first by now.
  const std::string segundo = SubdominioDelLog();
  EXPECT_NE(primero, segundo);
  EXPECT_FALSE(existsProcessByID(id));
  const std::size_t antes = servidor.Pedidos().size();
  RCon->booleanEvaluate("TRUE");
  RCon->setSource("x.R");
  ASSERT_EQ(servidor.Pedidos().size(), antes + 2);
  // Request 0 came from the first client. From request 1 on, the paths must start with the second
  // client's subdomain.
  for (std::size_t i = 1; i < servidor.Pedidos().size(); ++i) {
    EXPECT_EQ(servidor.Pedidos()[i].destino.rfind("/" + segundo + "/", 0), 0u);
    // The slash ends the name, so that SBD1 is not found inside SBD12.
    EXPECT_EQ(servidor.Pedidos()[i].destino.find(primero + "/"), std::string::npos);
  }
}

}  // namespace connector_start_test
}  // namespace corvana

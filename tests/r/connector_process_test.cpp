// The client against the real connector, run by R. Each test starts one connector on a free
// loopback port in a scratch folder, and stops it.
#include <gtest/gtest.h>

#include <QtNetwork/QTcpSocket>
#include <filesystem>
#include <limits>

#include "core/errors.h"
#include "core/missing_value.h"
#include "core/platform/process_control.h"
#include "core/services/r_port.h"
#include "r/connector_settings.h"
#include "r/http_exchange.h"
#include "tests/r/connector_folder.h"

namespace corvana {
namespace connector_process_test {

using prueba::CarpetasDePrueba;

class RealConnector : public prueba::CarpetaDelConector {
 protected:
  void Arrancar(int puerto) {
    InstalarConector(puerto);
    cliente = TRConnector::Create(false);
    ASSERT_TRUE(existsProcessByID(cliente->procID())) << Log();
    ASSERT_FALSE(port.empty()) << Log();
  }
  void TearDown() override {
    if (cliente) {
      const std::uint32_t id = cliente->procID();
      cliente.reset();
      EXPECT_FALSE(existsProcessByID(id));
    }
    CarpetaDelConector::TearDown();
  }
  int PuertoActual() const { return std::stoi(port.substr(0, port.find('/'))); }
  std::string Subdominio() const { return port.substr(port.find('/') + 1); }

  std::unique_ptr<TRConnector> cliente;
};

TEST_F(RealConnector, KeepsOneWorkspaceAndMovesValuesBothWays) {
  Arrancar(prueba::PuertoLibre());
  TRConnector& r = *cliente;
  const double inf = std::numeric_limits<double>::infinity();

  EXPECT_TRUE(r.booleanEvaluate("TRUE"));
  // Numbers come back exactly: 1.9599639845400536 is sprintf("%.17g", qnorm(0.975)) in R.
  EXPECT_EQ(r.doubleEvaluate("qnorm(0.975)"), 1.9599639845400536);
  r.ENR("x <- c(2.5, NA, Inf, -Inf, NaN, 1e-300)");
  const std::vector<double> x = r.getDoubleVector("x");
  ASSERT_EQ(x.size(), 6u);
  EXPECT_EQ(x[0], 2.5);
  EXPECT_EQ(x[1], MissingValue);
  EXPECT_EQ(x[2], inf);
  EXPECT_EQ(x[3], -inf);
  EXPECT_EQ(x[4], MissingValue);
  EXPECT_EQ(x[5], 1e-300);
  r.setDoubleVector("d", {0.1, MissingValue, 1.0 / 3, inf});
  EXPECT_TRUE(r.booleanEvaluate("identical(d, c(0.1, NA, 1/3, Inf))"));
  EXPECT_EQ(r.getDoubleVector("d")[2], 1.0 / 3);
  EXPECT_EQ(r.doubleEvaluate("d[2]"), MissingValue);

  r.setIntVector("v", {1, 2, 3});
  EXPECT_TRUE(r.booleanEvaluate("is.integer(v)"));
  EXPECT_EQ(r.intEvaluate("sum(v)"), 6);
  EXPECT_EQ(r.getIntVector("rev(v)"), (std::vector<std::int32_t>{3, 2, 1}));
  EXPECT_EQ(r.getIntVector("5L"), (std::vector<std::int32_t>{5}));  // one element: an array
  EXPECT_EQ(r.intEvaluate("NA_integer_"), 0);
  r.setBooleanVector("b", {true, false, true});
  EXPECT_EQ(r.intEvaluate("sum(b)"), 2);
  EXPECT_EQ(r.getBooleanVector("b"), (std::vector<bool>{true, false, true}));
  r.setIntVector("vacio", {});
  EXPECT_EQ(r.intEvaluate("length(vacio)"), 0);
  EXPECT_TRUE(r.getDoubleVector("numeric(0)").empty());

  const std::vector<std::string> textos{"ñandú", "comillas \" y \\", "línea\nnueva", ""};
  r.setStringVector("s", textos);
  EXPECT_EQ(r.getStringVector("s"), textos);
  EXPECT_EQ(r.getStringVector("s[1]"), (std::vector<std::string>{"ñandú"}));
  EXPECT_EQ(r.stringEvaluate("s[1]"), "ñandú");
  EXPECT_EQ(r.intEvaluate("nchar(s[1])"), 5);
  EXPECT_EQ(r.getStringVar("paste(s[1], 'y')"), "ñandú y");
  EXPECT_FALSE(r.booleanEvaluate("exists('my.utf8.converted.var.wopk.name')"));
  r.setStringVar("t", "a+b c&d=ñ");
  EXPECT_EQ(r.stringEvaluate("t"), "a+b c&d=ñ");

  const std::string trabajo = c.Ruta("trabajo con blancos");
  std::filesystem::create_directories(trabajo);
  r.setWorkingDirectory(trabajo);
  EXPECT_EQ(r.getWorkingDirectory(), trabajo);
  EXPECT_EQ(r.stringEvaluate("getwd()"), trabajo);
  c.Escribir("trabajo con blancos/fuente.R", "desde.fuente <- 'ñ'\nf <- function(a) a * 2\n");
  r.setSource("fuente.R");
  EXPECT_EQ(r.doubleEvaluate("f(21)"), 42.0);
  EXPECT_EQ(r.stringEvaluate("desde.fuente"), "ñ");

  // Analyses may clear the workspace; the progress-bar stand-ins stay.
  EXPECT_NO_THROW(
      r.ENR("rm(list = ls()); wpb <- winProgressBar(title = 'p', min = 0, max = 10, width = 300); "
            "setWinProgressBar(wpb, 5); close(wpb)"));
  EXPECT_EQ(r.intEvaluate("length(ls())"), 1);
}

TEST_F(RealConnector, AnRErrorIsAServerErrorThatEveryOperationRaises) {
  Arrancar(prueba::PuertoLibre());
  TRConnector& r = *cliente;
  for (const char* codigo : {"stop('falla')", "1 +", "no.existe + 1"}) {
    const RespuestaHttp respuesta = IntercambioHttp(
        MetodoHttp::Post, "http://127.0.0.1:" + port + "/evaluateNoResult",
        R"({"token":")" + TokenDelConector() + R"(","expresion":")" + codigo + "\"}", 0);
    EXPECT_TRUE(respuesta.contestada);
    EXPECT_GE(respuesta.estado, 500) << codigo;
    try {
      r.ENR(codigo);
      ADD_FAILURE() << codigo;
    } catch (const ErrorCorvana& e) {
      EXPECT_EQ(e.what(), "Error (" + std::string(codigo) + ")");
    }
  }
  EXPECT_THROW(r.booleanEvaluate("stop('x')"), ErrorCorvana);
  EXPECT_THROW(r.getStringVector("stop('x')"), ErrorCorvana);
  EXPECT_THROW(r.setSource(c.Ruta("no-existe.R")), ErrorCorvana);
  EXPECT_TRUE(r.booleanEvaluate("TRUE"));  // the connector goes on serving

  // The log tells the port and never the token; close ends the process, twice is harmless.
  EXPECT_NE(Log().find("\nPort=" + port + "\n"), std::string::npos) << Log();
  EXPECT_EQ(Log().find(TokenDelConector()), std::string::npos);
  const std::uint32_t id = r.procID();
  r.close();
  EXPECT_FALSE(existsProcessByID(id));
  EXPECT_NO_THROW(r.close());
}

TEST_F(RealConnector, ABusyPortIsReplacedByAFreeOneThatThePortFileStates) {
  QTcpServer ocupado;
  ASSERT_TRUE(ocupado.listen(QHostAddress::LocalHost, 0));
  Arrancar(ocupado.serverPort());
  EXPECT_NE(PuertoActual(), ocupado.serverPort());
  EXPECT_EQ(getRPort(), std::to_string(PuertoActual()));
  EXPECT_EQ(CarpetasDePrueba::Leer(RutaRoaming + "config.xml"),
            prueba::ArchivoDePuertos(PuertoActual()));
  EXPECT_TRUE(cliente->booleanEvaluate("TRUE"));
  EXPECT_FALSE(ocupado.hasPendingConnections());  // nothing was sent to the busy port
  // The main window's test for a running connector finds it by the Windows name.
  EXPECT_TRUE(processExists("rcorvana.exe"));
}

// A raw request, so that the test chooses every header; the status of the answer.
int Estado(int puerto, const std::string& pedido) {
  QTcpSocket s;
  s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(puerto));
  if (!s.waitForConnected(5000)) return -1;
  s.write(QByteArray::fromStdString(pedido));
  QByteArray respuesta;
  while (!respuesta.contains("\r\n") && s.waitForReadyRead(10000)) respuesta += s.readAll();
  const QList<QByteArray> primera = respuesta.left(respuesta.indexOf("\r\n")).split(' ');
  return primera.size() > 1 ? primera[1].toInt() : -1;
}

TEST_F(RealConnector, RefusesRequestsFromElsewhereAndRunsNothingOfThem) {
  Arrancar(prueba::PuertoLibre());
  const std::string p = std::to_string(PuertoActual());
  const std::string sub = Subdominio();
  const std::string token = TokenDelConector();
  const std::string local = "Host: 127.0.0.1:" + p + "\r\n";
  const auto post = [&](const std::string& subdominio, const std::string& encabezados,
                        const std::string& tokenEnviado, const std::string& variable) {
    const std::string cuerpo =
        R"({"token":")" + tokenEnviado + R"(","expresion":")" + variable + " <- TRUE\"}";
    return "POST /" + subdominio + "/evaluateNoResult HTTP/1.1\r\n" + encabezados +
           "Content-Type: application/json\r\nContent-Length: " + std::to_string(cuerpo.size()) +
           "\r\nConnection: close\r\n\r\n" + cuerpo;
  };
  const auto get = [&](const std::string& encabezados, const std::string& consulta) {
    return "GET /" + sub + "/setStringVar?" + consulta + " HTTP/1.1\r\n" + encabezados +
           "Connection: close\r\n\r\n";
  };
  struct Caso {
    std::string nombre;
    std::string pedido;
  };
  const Caso rechazados[] = {
      {"wrong token", post(sub, local, token + "x", "ajeno1")},
      {"no token", post(sub, local, "", "ajeno2")},
      {"wrong subdomain", post(sub + "9", local, token, "ajeno3")},
      {"foreign host", post(sub, "Host: ejemplo.com:" + p + "\r\n", token, "ajeno4")},
      {"other port in host", post(sub, "Host: 127.0.0.1:1\r\n", token, "ajeno5")},
      {"origin", post(sub, local + "Origin: http://127.0.0.1:" + p + "\r\n", token, "ajeno6")},
      {"get with origin",
       get(local + "Origin: http://ejemplo.com\r\n", "varName=ajeno7&value=1&token=" + token)},
      {"get without token", get(local, "varName=ajeno8&value=1")},
  };
  for (const Caso& caso : rechazados)
    EXPECT_EQ(Estado(PuertoActual(), caso.pedido), 403) << caso.nombre;
  EXPECT_EQ(Estado(PuertoActual(), post(sub, local, token, "propio1")), 200);
  EXPECT_EQ(Estado(PuertoActual(), get(local, "varName=propio2&value=1&token=" + token)), 200);
  EXPECT_EQ(cliente->getStringVector("sort(ls())"),
            (std::vector<std::string>{"propio1", "propio2"}));
}

}  // namespace connector_process_test
}  // namespace corvana

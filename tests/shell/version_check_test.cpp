// The check for a newer version against a local server on a port of its own: the version
// document read as its first digits and compared with the program's update date, the
// document's name and the redirect followed, and the failures (a refused connection, a
// server that never answers, an HTTP error) reported with the reply's error text; the silent
// server is left by the transfer timeout, without which the test would never end.
#include "shell/version_check.h"

#include <gtest/gtest.h>

#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/services/date_conversion.h"
#include "shell/program_settings.h"

namespace corvana {
namespace {

// A server on 127.0.0.1 that answers each request by `respuesta`, given the request line;
// an empty answer leaves the connection open and silent.
class ServidorLocal {
 public:
  explicit ServidorLocal(std::function<std::string(const std::string&)> respuesta)
      : respuesta_(std::move(respuesta)) {
    EXPECT_TRUE(servidor_.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&servidor_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = servidor_.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::readyRead, [this, s] {
          pedido_ += s->readAll().toStdString();
          if (pedido_.find("\r\n\r\n") == std::string::npos) return;
          const std::string linea = pedido_.substr(0, pedido_.find("\r\n"));
          pedido_.clear();
          lineas.push_back(linea);
          const std::string r = respuesta_(linea);
          if (!r.empty()) s->write(r.data(), static_cast<qint64>(r.size()));
        });
      }
    });
  }
  std::string Base() const {
    return "http://127.0.0.1:" + std::to_string(servidor_.serverPort()) + "/";
  }
  std::vector<std::string> lineas;  // the request lines received

 private:
  QTcpServer servidor_;
  std::function<std::string(const std::string&)> respuesta_;
  std::string pedido_;
};

std::string Respuesta(int estado, const std::string& cuerpo, const std::string& extra = {}) {
  return "HTTP/1.1 " + std::to_string(estado) + (estado == 200 ? " OK" : " Other") +
         "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(cuerpo.size()) +
         "\r\nConnection: close\r\n" + extra + "\r\n" + cuerpo;
}

// Points the check at the test's server for one test, then gives the settings back.
class Verificacion : public ::testing::Test {
 protected:
  ~Verificacion() override { ServidorDeVersiones() = anterior_; }
  void Apuntar(const std::string& base, int plazoMs = 5000) {
    ServidorDeVersiones() = {base, plazoMs};
  }

 private:
  TServidorDeVersiones anterior_ = ServidorDeVersiones();
};

TEST_F(Verificacion, TheDocumentGivesANewerDateOr0) {
  struct Caso {
    std::string documento;
    double resultado;
  };
  const Caso casos[] = {
      {"44000", 44000},
      {"<html>44000</html>", 44000},
      {"43951", 0},  // the program's own date is not newer
      {"100", 0},
      {"sin cifras", 0},
      {"x 43960.5", 43960},
      {"43960,9 y 50000", 43960},
      {"", 0},
  };
  for (const Caso& c : casos) {
    ServidorLocal servidor([&c](const std::string&) { return Respuesta(200, c.documento); });
    Apuntar(servidor.Base());
    EXPECT_EQ(CheckForNewVersion(), c.resultado) << c.documento;
    ASSERT_EQ(servidor.lineas.size(), 1u);
    EXPECT_EQ(servidor.lineas[0], "GET /CorvanaCurrentVersion.htm HTTP/1.1");
  }
}

TEST_F(Verificacion, TheUpdateDateAndTheNewerDocumentsDay) {
  // as.Date(43951, origin = "1899-12-30") is 2020-04-30 and 44000 is 2020-06-18 in R.
  EXPECT_EQ(FechaUltimaActualizacion,
            RtlFormat::CodificarFecha(AnioDeActualizacion, MesDeActualizacion,
                                      DiaDeActualizacion));
  EXPECT_EQ(RtlFormat::CodificarFecha(2020, 6, 18), 44000);
}

TEST_F(Verificacion, ARedirectIsFollowed) {
  ServidorLocal servidor([](const std::string& linea) {
    if (linea.find("/CorvanaCurrentVersion.htm") != std::string::npos)
      return Respuesta(302, "", "Location: /otra/version.htm\r\n");
    return Respuesta(200, "44001");
  });
  Apuntar(servidor.Base());
  EXPECT_EQ(CheckForNewVersion(), 44001);
  ASSERT_EQ(servidor.lineas.size(), 2u);
  EXPECT_EQ(servidor.lineas[1], "GET /otra/version.htm HTTP/1.1");
}

TEST_F(Verificacion, FailuresThrowTheRepliesTextWithinTheTimeout) {
  // A port nobody listens on: a server's own port, once it has closed.
  std::string cerrado;
  {
    ServidorLocal efimero([](const std::string&) { return std::string(); });
    cerrado = efimero.Base();
  }
  ServidorLocal mudo([](const std::string&) { return std::string(); });
  ServidorLocal ausente([](const std::string&) { return Respuesta(404, "no"); });
  struct Caso {
    const char* que;
    std::string base;
  };
  const Caso casos[] = {{"refused", cerrado}, {"silent", mudo.Base()}, {"404", ausente.Base()}};
  for (const Caso& c : casos) {
    Apuntar(c.base, 1000);
    try {
      CheckForNewVersion();
      ADD_FAILURE() << c.que << ": no failure";
    } catch (const std::runtime_error& e) {
      EXPECT_FALSE(std::string(e.what()).empty()) << c.que;
    }
  }
}

}  // namespace
}  // namespace corvana

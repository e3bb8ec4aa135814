// The check for a newer version against a local server on a port of its own: the version
// document read as its first digits and compared with the program's update date, the
// document's name and the redirect followed, the failures (a refused connection, a server
// that never answers, an HTTP error) reported with the reply's error text, and what the check
// command tells the user of each; the silent server is left by the transfer timeout, without
// which the test would never end. Then the writing of the version document.
#include "shell/version_check.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/services/date_conversion.h"
#include "core/services/format_settings.h"
#include "core/services/globals.h"
#include "shell/program_settings.h"
#include "tests/shell/local_http_server.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace version_check_test {

using prueba::RespuestaHttp;
using prueba::ServidorLocal;

// Points the check at the test's server for one test, with the default date format, then
// gives the settings back.
class Verificacion : public ::testing::Test {
 protected:
  Verificacion() { MisFormatingSettings = RtlFormat::FormatSettings{}; }
  ~Verificacion() override {
    ServidorDeVersiones() = anterior_;
    MisFormatingSettings = formato_;
  }
  void Apuntar(const std::string& base, int plazoMs = 5000) {
    ServidorDeVersiones() = {base, plazoMs};
  }

 private:
  TServidorDeVersiones anterior_ = ServidorDeVersiones();
  RtlFormat::FormatSettings formato_ = MisFormatingSettings;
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
      // Past 31/12/9999 a number is no date that could be shown.
      {"2958465", 2958465},
      {"2958466", 0},
      {std::string(400, '9'), 0},
  };
  for (const Caso& c : casos) {
    ServidorLocal servidor([&c](const std::string&) { return RespuestaHttp(200, c.documento); });
    Apuntar(servidor.Base());
    EXPECT_EQ(CheckForNewVersion(), c.resultado) << c.documento;
    ASSERT_EQ(servidor.lineas.size(), 1u);
    EXPECT_EQ(servidor.lineas[0], "GET /CorvanaCurrentVersion.htm HTTP/1.1");
  }
}

TEST_F(Verificacion, TheUpdateDateAndTheNewerDocumentsDay) {
  // The serials as R dates (version_check_reference.R).
  const RtlFormat::FechaCivil propia = RtlFormat::DecodificarFecha(FechaUltimaActualizacion);
  EXPECT_EQ(propia.anio, 2020);
  EXPECT_EQ(propia.mes, 4);
  EXPECT_EQ(propia.dia, 30);
  EXPECT_EQ(RtlFormat::CodificarFecha(2020, 6, 18), 44000);
  EXPECT_EQ(RtlFormat::CodificarFecha(9999, 12, 31), 2958465);
}

TEST_F(Verificacion, ARedirectIsFollowed) {
  ServidorLocal servidor([](const std::string& linea) {
    if (linea.find("/CorvanaCurrentVersion.htm") != std::string::npos)
      return RespuestaHttp(302, "", "Location: /otra/version.htm\r\n");
    return RespuestaHttp(200, "44001");
  });
  Apuntar(servidor.Base());
  EXPECT_EQ(CheckForNewVersion(), 44001);
  ASSERT_EQ(servidor.lineas.size(), 2u);
  EXPECT_EQ(servidor.lineas[1], "GET /otra/version.htm HTTP/1.1");
}

TEST_F(Verificacion, TheCommandTellsUpToDateOrOffersTheNewerVersion) {
  struct Caso {
    std::string documento;
    Respuesta respuesta;  // to the offer, when one is made
    std::string informacion;
    std::string pregunta;
    bool abreElSitio;
  };
  const std::string alDia = "Esta versión (30/04/2020) está actualizada";
  const std::string oferta =
      "Hay una nueva version actualizada al 18/06/2020,¿la quiere descargar?";
  const Caso casos[] = {
      {"44000", Respuesta::Si, "", oferta, true},
      {"44000", Respuesta::No, "", oferta, false},
      {"43951", Respuesta::Si, alDia, "", false},
      {"100", Respuesta::Si, alDia, "", false},
      {"no es una version", Respuesta::Si, alDia, "", false},
      {"", Respuesta::Si, alDia, "", false},
      {"99999999", Respuesta::Si, alDia, "", false},
  };
  for (const Caso& c : casos) {
    prueba::UiDePrueba ui;
    ui.ui.respuestas = {c.respuesta};
    prueba::EscritorioDePrueba escritorio(true);
    ServidorLocal servidor([&c](const std::string&) { return RespuestaHttp(200, c.documento); });
    Apuntar(servidor.Base());
    VerificarSiHayUnaNuevaVersion();
    const std::string que = c.documento + (c.respuesta == Respuesta::Si ? " Si" : " No");
    if (c.pregunta.empty()) {
      EXPECT_TRUE(ui.ui.preguntas.empty()) << que;
      ASSERT_EQ(ui.ui.mensajes.size(), 1u) << que;
      EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Informacion) << que;
      EXPECT_EQ(ui.ui.mensajes[0].texto, c.informacion) << que;
    } else {
      EXPECT_TRUE(ui.ui.mensajes.empty()) << que;
      EXPECT_EQ(ui.ui.preguntas, std::vector<std::string>{c.pregunta}) << que;
    }
    const std::vector<prueba::AperturaRegistrada> sitio = {{std::string(SitioWebDelPrograma), ""}};
    EXPECT_EQ(escritorio.aperturas,
              c.abreElSitio ? sitio : std::vector<prueba::AperturaRegistrada>{})
        << que;
  }
}

TEST_F(Verificacion, FailuresEndWithinTheTimeoutInOneErrorBoxWithTheRepliesText) {
  ServidorLocal mudo([](const std::string&) { return std::string(); });
  ServidorLocal ausente([](const std::string&) { return RespuestaHttp(404, "no"); });
  struct Caso {
    const char* que;
    std::string base;
  };
  const Caso casos[] = {
      {"refused", prueba::BaseSinServidor()}, {"silent", mudo.Base()}, {"404", ausente.Base()}};
  for (const Caso& c : casos) {
    Apuntar(c.base, 1000);
    std::string texto;
    try {
      CheckForNewVersion();
      ADD_FAILURE() << c.que << ": no failure";
    } catch (const std::runtime_error& e) {
      texto = e.what();
    }
    EXPECT_FALSE(texto.empty()) << c.que;

    prueba::UiDePrueba ui;
    prueba::EscritorioDePrueba escritorio(true);
    VerificarSiHayUnaNuevaVersion();
    EXPECT_TRUE(ui.ui.preguntas.empty()) << c.que;
    ASSERT_EQ(ui.ui.mensajes.size(), 1u) << c.que;
    EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Error) << c.que;
    EXPECT_EQ(ui.ui.mensajes[0].texto, texto) << c.que;
    EXPECT_TRUE(escritorio.aperturas.empty()) << c.que;
  }
  EXPECT_EQ(mudo.conexiones, 2);
}

// The version document goes into the program folder and holds the update date's serial.
class DocumentoDeVersion : public ::testing::Test {
 protected:
  ~DocumentoDeVersion() override { DefaultPath = anterior_; }
  prueba::CarpetasDePrueba carpetas;
  prueba::UiDePrueba ui;

 private:
  std::string anterior_ = DefaultPath;
};

TEST_F(DocumentoDeVersion, IsWrittenIntoTheProgramFolderAndNamed) {
  DefaultPath = carpetas.Raiz();
  GenerarArchivoVersion_htm();
  const std::string archivo = carpetas.Ruta("CorvanaCurrentVersion.htm");
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(archivo), "43951\r\n");
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Informacion);
  EXPECT_EQ(ui.ui.mensajes[0].texto, archivo + " generada");
  // What it writes is what the check reads as this build's own date.
  EXPECT_EQ(LeerDocumentoDeVersion(prueba::CarpetasDePrueba::Leer(archivo)),
            FechaUltimaActualizacion);
}

TEST_F(DocumentoDeVersion, AFolderThatCannotBeWrittenGivesTheWriteErrorOnly) {
  DefaultPath = carpetas.Ruta("no/existe");
  GenerarArchivoVersion_htm();
  const std::string archivo = carpetas.Ruta("no/existe/CorvanaCurrentVersion.htm");
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Error);
  EXPECT_EQ(ui.ui.mensajes[0].texto, "No se puede crear el archivo " + archivo);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(carpetas.Ruta("no"))));
}

}  // namespace version_check_test
}  // namespace corvana

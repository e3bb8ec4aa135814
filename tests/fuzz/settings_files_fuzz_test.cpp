// The program's own settings files on damaged copies: the preferences file, read and looked
// up as the program does at start-up, and the connector's port file (config.xml).
#include <gtest/gtest.h>

#include "analysis/result_document.h"
#include "core/errors.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/menu_font.h"
#include "r/connector_port_file.h"
#include "r/connector_settings.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace settings_files_fuzz_test {

using prueba::CarpetasDePrueba;

// A preferences file as the program leaves it, in the code page, and the same in UTF-16
// with its byte-order mark.
const std::string kPreferencias =
    "prf_MaximoTamanoStringEnTablasDeResultados=40\r\n"
    "pfrTheMainMenuFontSize=11\r\n"
    "pfrTheMainMenuFontName=DejaVu Sans\r\n"
    "pfrTheMainMenuFontStypefsBold=0\r\n"
    "prf_RConnectorStartWaitMs=20000\r\n"
    "prf_RConnectorToken=trOvelKindaXu\r\n"
    "prf_AppearanceName=Clara\r\n"
    "prf_myOwnRScripsFolder=/home/ana/Año/scripts\r\n"
    "prf_decimales=3;4\r\n"
    "DataDescription=una\r\n"
    "dos\r\n" +
    std::string(1, '\0') + "\r\n";

std::string EnUtf16(const std::string& latin) {
  std::string s = "\xFF\xFE";
  for (const char c : latin) {
    s += c;
    s += '\0';
  }
  return s;
}

TEST(ArchivosDeAjustesBajoFuzz, LasPreferenciasSeLeenYSeConsultanSinFallar) {
  prueba::UiDePrueba ui;
  CarpetasDePrueba carpeta;
  const std::string anterior = RutaMisPreferencias;
  RutaMisPreferencias = carpeta.Ruta("config/");
  const auto variantes = prueba::VariantesDe(
      {{"preferencias.txt", kPreferencias}, {"preferencias-utf16.txt", EnUtf16(kPreferencias)}});
  const auto informe = prueba::ProbarVariantes(
      "preferencias", ".txt", variantes, [&](const prueba::Variante& v) {
        carpeta.Escribir("config/preferencias.txt", v.bytes);
        return prueba::SoloErroresClaros([&] {
          leerpreferencias();
          leerpreferenciastipograficas();
          // Every entry looked up as a number, a text and a flag, as its readers do.
          for (const std::string& linea : std::vector<std::string>(preferencias))
            (void)BuscarEnListaparametros(preferencias, linea.substr(0, linea.find('=')));
          (void)TokenDelConector();
          if (EsperaDelConector() <= 0) return std::string("a wait of no time");
          TResultado resultado;
          if (resultado.MaximoTamamoStrings < 25)
            return "string cells cut at " + std::to_string(resultado.MaximoTamamoStrings);
          return std::string();
        });
      });
  RutaMisPreferencias = anterior;
  preferencias.clear();
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 3000u);
}

TEST(ArchivosDeAjustesBajoFuzz, ElArchivoDePuertosDaCuatroPuertosOSuError) {
  CarpetasDePrueba carpeta;
  const auto variantes = prueba::VariantesDe(
      {{"config.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ports>\n  <currentPort>8080</currentPort>\n"
        "  <port1>8081</port1>\n  <port2>8082</port2>\n  <port3>8083</port3>\n</ports>\n"}});
  const auto informe = prueba::ProbarVariantes(
      "config", ".xml", variantes, [&](const prueba::Variante& v) {
        const std::string ruta = carpeta.Escribir("config.xml", v.bytes);
        return prueba::SoloErroresClaros([&] {
          Tconfig config;
          config.setPorts(ruta);
          // The port goes into the connector's address: it must be a port and nothing else.
          std::string puerto = config.getCurrentPort();
          while (!puerto.empty() && puerto.front() == ' ') puerto.erase(0, 1);
          while (!puerto.empty() && puerto.back() == ' ') puerto.pop_back();
          const bool digitos = !puerto.empty() && puerto.size() <= 5 &&
                               puerto.find_first_not_of("0123456789") == std::string::npos;
          if (!digitos || std::stoi(puerto) < 1 || std::stoi(puerto) > 65535)
            return "accepted \"" + config.getCurrentPort() + "\" as the connector's port";
          return std::string();
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 2000u);
}

}  // namespace settings_files_fuzz_test
}  // namespace corvana

// The name line of a result document and the name of its rendering cache file, with and
// without an active table, with R and with a failing connector.
#include <gtest/gtest.h>

#include <regex>

#include "analysis/r_version.h"
#include "analysis/result_document.h"
#include "core/errors.h"
#include "core/services/globals.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace result_name_line_test {

// Checks how the name line and the cache file name follow from state outside the document: the
// main window, the active table in lastdata, R_present and the installed query for the R version.
// The fixture saves RUTATEMPORAL and R_present before changing anything, and its destructor
// restores them, removes the query and clears lastdata. Tests that need a window create it before
// the document.
class LineaDeNombre : public ::testing::Test {
 protected:
  LineaDeNombre() {
    RUTATEMPORAL = "/tmp/corvana-prueba/";
    tabla->FFileName = "/datos/ensayo.cdb2";
    tabla->FNombreTabla = "ensayo";
  }
  ~LineaDeNombre() override {
    RUTATEMPORAL = rutaGuardada;
    R_present = rGuardado;
    InstalarConsultaDeVersionDeR({});
    // The destructor's body runs before the members go, so the global is cleared while the table
    // it may point to still exists.
    lastdata = nullptr;
  }
  // "date - time" of the document, the time as the pattern of the long time format.
  static std::string FechaYHora(const TResultado& r) {
    return RtlFormat::FechaATexto(r.GetFecha(), ConfiguracionRegional) + " - \\d\\d:\\d\\d:\\d\\d";
  }

  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
  std::string rutaGuardada = RUTATEMPORAL;
  bool rGuardado = R_present;
};

TEST_F(LineaDeNombre, SinVentanaPrincipalNoHayLinea) {
  TResultado r;
  EXPECT_EQ(r.GetName(), "");
}

TEST_F(LineaDeNombre, SinTablaActiva) {
  prueba::VentanaPrincipalDePrueba ventana;
  TResultado r;
  EXPECT_TRUE(std::regex_match(r.GetName(), std::regex("XXXX: " + FechaYHora(r)))) << r.GetName();
  EXPECT_TRUE(
      std::regex_match(r.GetSwapName(), std::regex("/tmp/corvana-prueba/XXXX[0-9.]+_\\.RTF")))
      << r.GetSwapName();
}

TEST_F(LineaDeNombre, ConTablaActivaYVersionDeR) {
  prueba::VentanaPrincipalDePrueba ventana;
  lastdata = tabla.tabla.get();
  InstalarConsultaDeVersionDeR([] { return std::string("4.2.2"); });
  const std::string base = "/datos/ensayo\\.cdb2 : ";
  const std::string version = " - \\[Versión : 30/04/2020\\]";

  TResultado r;
  EXPECT_TRUE(std::regex_match(r.GetName(), std::regex(base + FechaYHora(r) + version)))
      << r.GetName();
  EXPECT_TRUE(
      std::regex_match(r.GetSwapName(), std::regex("/tmp/corvana-prueba/ensayo[0-9.]+_\\.RTF")));

  R_present = false;  // no connector road: no R part even for an R output
  // SetROutput is called again after each change of R_present or of the query, so that the name
  // line is checked under the new values.
  r.SetROutput(true);
  EXPECT_TRUE(std::regex_match(r.GetName(), std::regex(base + FechaYHora(r) + version)));
  EXPECT_TRUE(r.GetROutput());

  R_present = true;
  r.SetROutput(true);
  EXPECT_TRUE(std::regex_match(r.GetName(),
                               std::regex(base + FechaYHora(r) + version + " - \\[R 4\\.2\\.2\\]")))
      << r.GetName();

  // The error does not reach the caller; the name line shrinks to the table's file path, without
  // date or version. The lambda needs its written return type, as a body that only throws would be
  // deduced as void.
  InstalarConsultaDeVersionDeR([]() -> std::string { throw ErrorCorvana("sin respuesta"); });
  r.SetROutput(true);
  EXPECT_EQ(r.GetName(), "/datos/ensayo.cdb2");
}

TEST_F(LineaDeNombre, ElNombreDeLaTablaNoSacaElArchivoDeLaCarpetaTemporal) {
  prueba::VentanaPrincipalDePrueba ventana;
  lastdata = tabla.tabla.get();
  // The slash, the backslash and the control character each become an underscore. The two dots
  // stay, but with no separator after them they are only part of a file name.
  tabla->FNombreTabla = "../Medias/por\\grupo\x01";
  TResultado r;
  EXPECT_TRUE(std::regex_match(
      r.GetSwapName(), std::regex("/tmp/corvana-prueba/\\.\\._Medias_por_grupo_[0-9.]+_\\.RTF")))
      << r.GetSwapName();
}

}  // namespace result_name_line_test
}  // namespace corvana

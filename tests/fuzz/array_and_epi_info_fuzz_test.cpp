// The Epi Info, GAL and MEV readers on damaged copies of the committed sample files: a table
// no larger than the file can hold, or the reader's clear failure, nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/platform/folders.h"
#include "data/formats/array_files_reader.h"
#include "data/formats/epi_info_reader.h"
#include "data/formats/line_reader.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "tests/fuzz/table_verdict.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace {

using prueba::CarpetasDePrueba;
using prueba::TablaDePrueba;

std::vector<std::pair<std::string, std::string>> Muestra(const std::string& nombre) {
  const std::string bytes = CarpetasDePrueba::Leer(carpetas::Programa() + "tests/fixtures/" + nombre);
  EXPECT_FALSE(bytes.empty()) << nombre;
  return {{nombre, bytes}};
}

// Every cell of what was read can be reached, and the table is no larger than the file can
// hold (a row per line, a column per byte at most) or than the new table it was given.
std::string Juzgar(const TGrilla& t, const std::string& bytes) {
  const long long filas = t.LeerNroRegistros();
  const long long columnas = t.LeerNroCampos();
  const long long lineas = static_cast<long long>(LectorDeLineas(bytes).LineasRestantes());
  if (filas > std::max(lineas, 1LL) || columnas > std::max<long long>(bytes.size(), 2))
    return "read as a table of " + std::to_string(filas) + " rows by " + std::to_string(columnas) +
           " columns from " + std::to_string(lineas) + " lines";
  return prueba::CeldasAlcanzables(t);
}

class LectoresDeArchivosBajoFuzz : public ::testing::Test {
 protected:
  prueba::UiDePrueba ui;
  prueba::EntornoDeVentanaDeDatos entorno;
  CarpetasDePrueba carpeta;

  template <class Leer>
  void Probar(const std::string& lector, const std::string& muestra, const std::string& extension,
              Leer leer) {
    const auto variantes = prueba::VariantesDe(Muestra(muestra));
    const std::string nombre = "variante" + extension;
    const std::string ruta = carpeta.Ruta(nombre);
    const auto informe = prueba::ProbarVariantes(
        lector, extension, variantes, [&](const prueba::Variante& v) {
          carpeta.Escribir(nombre, v.bytes);
          return prueba::SoloErroresClaros([&] {
            TablaDePrueba t(2, 1);  // the new table the main window opens first
            const std::string fallo = leer(*t, ruta);
            return fallo.empty() ? Juzgar(*t, v.bytes) : fallo;
          });
        });
    EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
    EXPECT_GT(informe.probadas, 2000u);
  }
};

TEST_F(LectoresDeArchivosBajoFuzz, EpiInfoDaUnaTablaOElResultado3) {
  Probar("epi_info", "muestra_epi_info.rec", ".rec", [](TGrilla& t, const std::string& ruta) {
    const int resultado = LeerTablaEpiInfo(t, ruta);
    return resultado == 1 || resultado == 3 ? std::string() : "returned " + std::to_string(resultado);
  });
}

TEST_F(LectoresDeArchivosBajoFuzz, GalDaUnaTablaOLaDejaVacia) {
  Probar("gal", "muestra.gal", ".gal", [](TGrilla& t, const std::string& ruta) {
    LeerArchivosGAL(ruta, t);
    return std::string();
  });
}

TEST_F(LectoresDeArchivosBajoFuzz, MevDaUnaTablaOLaDejaVacia) {
  Probar("mev", "muestra.mev", ".mev", [](TGrilla& t, const std::string& ruta) {
    LeerArchivosMEV(ruta, t);
    return std::string();
  });
}

}  // namespace
}  // namespace corvana

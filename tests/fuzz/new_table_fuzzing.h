// The fuzzing of readers that fill the new table a data window opens first from one file of
// tests/fixtures: the variants, the verdict on what was read, and the run.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/platform/folders.h"
#include "data/formats/line_reader.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "tests/fuzz/table_verdict.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana::prueba {

// The one sample file tests/fixtures/<nombre>, as the mutator takes its samples.
inline std::vector<std::pair<std::string, std::string>> MuestraDeFixtures(const std::string& nombre) {
  const std::string bytes = CarpetasDePrueba::Leer(carpetas::Programa() + "tests/fixtures/" + nombre);
  EXPECT_FALSE(bytes.empty()) << nombre;
  return {{nombre, bytes}};
}

// Every cell of what was read can be reached, and the table is no larger than the file can
// hold (a row per line, a column per byte at most) or than the new table it was given.
inline std::string TablaQueCabeEnElArchivo(const TGrilla& t, const std::string& bytes) {
  const long long filas = t.LeerNroRegistros();
  const long long columnas = t.LeerNroCampos();
  const long long lineas = static_cast<long long>(LectorDeLineas(bytes).LineasRestantes());
  if (filas > std::max(lineas, 1LL) || columnas > std::max<long long>(bytes.size(), 2))
    return "read as a table of " + std::to_string(filas) + " rows by " + std::to_string(columnas) +
           " columns from " + std::to_string(lineas) + " lines";
  return CeldasAlcanzables(t);
}

// Runs a reader that fills the new table of a data window on every variant of one sample
// file under tests/fixtures.
class LectorDeTablaNuevaBajoFuzz : public ::testing::Test {
 protected:
  UiDePrueba ui;
  EntornoDeVentanaDeDatos entorno;
  CarpetasDePrueba carpeta;

  template <class Leer>
  void Probar(const std::string& lector, const std::string& muestra, const std::string& extension,
              Leer leer) {
    const auto variantes = VariantesDe(MuestraDeFixtures(muestra));
    const std::string nombre = "variante" + extension;
    const std::string ruta = carpeta.Ruta(nombre);
    const auto informe = ProbarVariantes(
        lector, extension, variantes, [&](const Variante& v) {
          carpeta.Escribir(nombre, v.bytes);
          return SoloErroresClaros([&] {
            TablaDePrueba t(2, 1);  // the new table the main window opens first
            const std::string fallo = leer(*t, ruta);
            return fallo.empty() ? TablaQueCabeEnElArchivo(*t, v.bytes) : fallo;
          });
        });
    EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
    EXPECT_GT(informe.probadas, 2000u);
  }
};

}  // namespace corvana::prueba

// The table file reader (".CDB2" and the sibling products' extensions) on damaged copies of
// a shipped table and of tables the writer made: a table or result 3, nothing else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/platform/folders.h"
#include "data/formats/cdb2_file.h"
#include "data/formats/line_reader.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "tests/fuzz/table_verdict.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace cdb2_fuzz_test {

using prueba::CarpetasDePrueba;
using prueba::TablaDePrueba;

// A table of every cell type, with a description, colours and an inactive row, as the
// writer leaves it in a file of the given extension.
std::string TablaEscrita(const CarpetasDePrueba& carpeta, const std::string& extension) {
  TablaDePrueba t(4, 3);
  const std::vector<TTipoDato> tipos{tdReal, tdEntero, tdfecha, tdCategoria};
  const std::vector<std::vector<std::string>> celdas{
      {"1.5", "-2", "", "3e4"}, {"7", "", "12", "0"}, {"01/02/2020", "", "29/02/2024", ""},
      {"a", "b;c", "ñandú", ""}};
  for (int j = 1; j <= 4; ++j) {
    t->GrabarTipoDato(j, tipos[j - 1]);
    t->GrabarEtiqueta(j, "V" + std::to_string(j));
    for (int i = 1; i <= 3; ++i) t->LeerColumnas(j)->SetString(i, celdas[j - 1][i - 1]);
  }
  t->GragarDescripcion(2, "una\r\ndescripción");
  t->Description = "a;b\r\nsegunda línea";
  t->SetFilaSeleccionada(2, false);
  t->SetColorFila(3, 255);
  t->Setcolor(1, 1, 65280);
  const std::string ruta = carpeta.Ruta("escrita" + extension);
  EXPECT_TRUE(t->GuardarComoTablaCDB2(ruta));
  return CarpetasDePrueba::Leer(ruta);
}

// What a read left: result 3, or a table no larger than the file can hold whose every
// column and cell can be reached.
std::string Juzgar(const TGrilla& t, int resultado, const std::string& bytes) {
  if (resultado == cdb2::TablaNoLeida) return {};
  if (resultado != cdb2::TablaLeida) return "returned " + std::to_string(resultado);
  const std::size_t lineas = LectorDeLineas(bytes).LineasRestantes();
  const long long filas = t.LeerNroRegistros();
  const long long columnas = t.LeerNroCampos();
  if (filas < 1 || columnas < 1 || static_cast<std::size_t>(filas * columnas) > lineas)
    return "read as a table of " + std::to_string(filas) + " rows by " + std::to_string(columnas) +
           " columns from " + std::to_string(lineas) + " lines";
  return prueba::CeldasAlcanzables(t);
}

TEST(LectorCDB2BajoFuzz, CadaVarianteDaUnaTablaOElResultado3) {
  prueba::UiDePrueba ui;
  CarpetasDePrueba carpeta;
  const std::vector<std::pair<std::string, std::string>> muestras{
      {"variedades.cdb2", CarpetasDePrueba::Leer(carpetas::Programa() +
                                                  "tests/fixtures/variedades.cdb2")},
      {"escrita.cdb2", TablaEscrita(carpeta, ".cdb2")},
      {"escrita.PVDB", TablaEscrita(carpeta, ".PVDB")}};
  ASSERT_FALSE(muestras[0].second.empty());
  const auto variantes = prueba::VariantesDe(muestras);
  const std::string ruta = carpeta.Ruta("variante.cdb2");
  const auto informe = prueba::ProbarVariantes(
      "cdb2", ".cdb2", variantes, [&](const prueba::Variante& v) {
        carpeta.Escribir("variante.cdb2", v.bytes);
        return prueba::SoloErroresClaros([&] {
          TablaDePrueba t(0, 1);
          const int resultado = t->leertablaCDB2DesdeUnArchivo(ruta);
          return Juzgar(*t, resultado, v.bytes);
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 6000u);
}

}  // namespace cdb2_fuzz_test
}  // namespace corvana

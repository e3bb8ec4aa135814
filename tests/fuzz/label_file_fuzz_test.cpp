// Label files on damaged copies: each read either labels the visible columns or is refused
// with the program's message, and leaves a table whose labels are present and distinct.
#include <gtest/gtest.h>

#include <set>

#include "data/table/grilla.h"
#include "data/window/label_file.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/fuzz/table_verdict.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace label_file_fuzz_test {

// Three visible columns and a hidden one; one line per visible column.
const std::string kEtiquetas = "Parcela\r\nPeso=peso seco en kg\r\nA\xF1o=a\xF1o de siembra\r\n";
const std::string kUtf8 = "a\nb=weight in kg\nc=caña\n";

std::string Juzgar(const TGrilla& t) {
  if (t.LeerNroCampos() != 4 || t.LeerNroRegistros() != 2)
    return "the table changed shape: " + std::to_string(t.LeerNroCampos()) + " columns";
  std::set<std::string> vistas;
  for (const std::string& e : prueba::Etiquetas(t)) {
    if (e.empty()) return "a column lost its label";
    if (!vistas.insert(e).second) return "two columns labelled " + e;
  }
  return prueba::CeldasAlcanzables(t);
}

TEST(ArchivosDeEtiquetasBajoFuzz, EtiquetanLasColumnasOSeRechazanConSuMensaje) {
  prueba::UiDePrueba ui;
  prueba::CarpetasDePrueba carpeta;
  const auto variantes = prueba::VariantesDe({{"etiquetas.txt", kEtiquetas}, {"utf8.txt", kUtf8}},
                                             {.bitsVolteados = 600, .bytesInvalidos = 150,
                                              .lineasCambiadas = 100});
  const auto informe = prueba::ProbarVariantes(
      "etiquetas", ".txt", variantes, [&](const prueba::Variante& v) {
        const std::string ruta = carpeta.Escribir("variante.txt", v.bytes);
        return prueba::SoloErroresClaros([&] {
          prueba::TablaDePrueba t(4, 2);
          prueba::LlenarConRotulos(*t);
          t->SetVisible(4, false);
          LeerEtiquetasDesdeArchivo(*t, ruta);
          return Juzgar(*t);
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 1000u);
}

}  // namespace label_file_fuzz_test
}  // namespace corvana

// Sample-name files of the Agilent reader on damaged copies: whatever a file holds, the names
// are at most one per array file, none empty, none holding a tab or blanks at its ends, and
// each one taken from a line that names its file.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/platform/text_file.h"
#include "data/table/label_text.h"
#include "stats/genomics/agilent_file_lists.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace agilent_sample_names_fuzz_test {

const std::vector<std::string> kArchivos = {"arr1.txt", "ARR2.TXT", "arr3.txt"};
const std::string kNombres =
    "arr1.txt\tuno\tmas\r\nArr2.txt\t\t dos \r\nOTRO.txt\tnada\r\narr3.txt\ttres\r\n";

std::string Juzgar(const std::vector<std::string>& lineas) {
  const std::vector<std::string> nombres = NombresDeMuestras(lineas, kArchivos);
  if (nombres.size() > kArchivos.size()) return "more names than files";
  for (const std::string& n : nombres) {
    if (n.empty() || n != RecortarBlancos(n) || n.find('\t') != std::string::npos)
      return "a name that is empty, untrimmed or holds a tab: [" + n + "]";
    bool deUnaLinea = false;
    for (const std::string& linea : lineas)
      deUnaLinea = deUnaLinea || linea.find(n) != std::string::npos;
    if (!deUnaLinea) return "a name no line holds: [" + n + "]";
  }
  return "";
}

TEST(NombresDeMuestrasBajoFuzz, NuncaMasQueArchivosNiNombresVacios) {
  prueba::CarpetasDePrueba carpeta;
  const auto variantes = prueba::VariantesDe({{"nombres.txt", kNombres}}, {.bitsVolteados = 200,
                                                                           .bytesInvalidos = 60,
                                                                           .lineasCambiadas = 40,
                                                                           .numerosExtremos = 0,
                                                                           .lineasLargas = 1});
  const auto informe =
      prueba::ProbarVariantes("nombres", ".txt", variantes, [&](const prueba::Variante& v) {
        const std::string ruta = carpeta.Escribir("variante.txt", v.bytes);
        return prueba::SoloErroresClaros([&] {
          const std::optional<ArchivoDeTexto> texto = LeerArchivoDeTexto(ruta);
          return texto ? Juzgar(texto->lineas) : std::string();
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 250u);
}

}  // namespace agilent_sample_names_fuzz_test
}  // namespace corvana

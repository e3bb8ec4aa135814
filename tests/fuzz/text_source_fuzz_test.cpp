// The lines of a text file read in blocks, on damaged copies of text tables and table files:
// with small blocks and with the usual ones, the same lines as the whole file decoded at once.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/platform/codepage1252.h"
#include "data/formats/line_reader.h"
#include "data/formats/text_source.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace text_source_fuzz_test {

using prueba::CarpetasDePrueba;

std::vector<std::string> Lineas(FuenteDeTexto& fuente) {
  std::vector<std::string> lineas;
  std::string_view linea;
  while (fuente.Leer(linea)) lineas.emplace_back(linea);
  return lineas;
}

// What differs between the block reader and the whole decoded text: empty when nothing.
std::string Comparar(const std::string& ruta, const std::string& bytes, std::size_t bloque) {
  const std::string texto = CodePage1252::DecodificarArchivo(bytes);
  LectorDeLineas entero(texto);
  std::vector<std::string> esperadas;
  const std::size_t total = entero.LineasRestantes();
  std::string_view linea;
  while (entero.Leer(linea)) esperadas.emplace_back(linea);
  FuenteDeTexto fuente(ruta, bloque);
  const std::string donde = " with blocks of " + std::to_string(bloque);
  if (fuente.Tamanio() != bytes.size()) return "wrong size" + donde;
  if (fuente.EsUtf8() != CodePage1252::EsUtf8Valido(bytes)) return "wrong encoding" + donde;
  if (fuente.LineasRestantes() != total) return "wrong count of lines" + donde;
  if (Lineas(fuente) != esperadas) return "other lines" + donde;
  return {};
}

TEST(FuenteDeTextoBajoFuzz, LeeLasMismasLineasQueElArchivoEntero) {
  CarpetasDePrueba carpeta;
  const auto variantes = prueba::VariantesDe(
      {{"tabla.csv", "Peso,Lugar\r\n1.5,Córdoba\r\n2,\"San Luis\"\r\n\r\n-3e2,Río Cuarto\r"},
       {"ansi.txt", "A\xF1o\tLugar\n2020\tC\xF3rdoba\r2021\tSalta\n"},
       {"marca.cdb2", "\xEF\xBB\xBFVersion=4\r\nCols=1\r\nRows=2\r\n{columns data}\r\nñ\r\n"}},
      {.bitsVolteados = 400, .bytesInvalidos = 150, .lineasCambiadas = 100});
  const auto informe = prueba::ProbarVariantes(
      "fuente-de-texto", ".txt", variantes, [&](const prueba::Variante& v) {
        const std::string ruta = carpeta.Escribir("variante.txt", v.bytes);
        return prueba::SoloErroresClaros([&] {
          // Small blocks on the short variants; the long lines take the usual block.
          for (const std::size_t bloque : {std::size_t{5}, std::size_t{64}, FuenteDeTexto::BloquePorDefecto})
            if (bloque >= 64 || v.bytes.size() < 4096)
              if (std::string falla = Comparar(ruta, v.bytes, bloque); !falla.empty()) return falla;
          return std::string();
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 1000u);
}

}  // namespace text_source_fuzz_test
}  // namespace corvana

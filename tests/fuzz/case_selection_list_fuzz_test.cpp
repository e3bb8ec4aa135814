// The case selector's list files on damaged copies: each read gives one mark per category,
// checks only categories that some line names (letter case aside) and counts no more lines
// than the file has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/text_helpers.h"
#include "datamgmt/case_selection_lists.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace case_selection_list_fuzz_test {

// Runs the category list reader over damaged copies of two sample files and judges each result
// against invariants, not against an expected set of marks. VariantesDe derives the copies, each
// is written to a scratch file and read by LeerListaDeCategorias, and Juzgar answers with an empty
// string or the text of the first broken rule. The categories hold both M and m, so one line can
// justify two marks.
const std::vector<std::string> kCategorias = {"M", "F", "m", "Caña", "Año 2024"};
const std::string kLista = "M\r\nf\r\ncaña\r\nM\r\nNinguna\r\nAÑO 2024\r\n";
// The literal is split because a hex escape takes every hex digit after it: "\xF1a" would be read
// as one oversized character instead of the byte F1 followed by a.
const std::string kWindows1252 =
    "F\nCa\xF1"
    "a\nx\n";

std::string Juzgar(const ListaLeida& l) {
  if (l.marcas.marcadas.size() != kCategorias.size()) return "one mark per category is missing";
  if (l.marcas.encontradas < 0 || static_cast<std::size_t>(l.marcas.encontradas) > l.lineas.size())
    return "counted " + std::to_string(l.marcas.encontradas) + " of " +
           std::to_string(l.lineas.size()) + " lines";
  // The size check above makes indexing marcadas by k valid. The test runs one way: a mark needs a
  // line, but a line such as "Ninguna" needs no category.
  for (std::size_t k = 0; k < kCategorias.size(); ++k) {
    if (!l.marcas.marcadas[k]) continue;
    bool nombrada = false;
    for (const std::string& linea : l.lineas)
      nombrada = nombrada || MayusculasLatinas(linea) == MayusculasLatinas(kCategorias[k]);
    if (!nombrada) return "checked " + kCategorias[k] + " that no line names";
  }
  return {};
}

TEST(ListasDelSelectorDeCasosBajoFuzz, MarcanSoloLoQueNombran) {
  prueba::CarpetasDePrueba carpeta;
  const auto variantes = prueba::VariantesDe({{"lista.txt", kLista}, {"windows.txt", kWindows1252}},
                                             {.bitsVolteados = 300,
                                              .bytesInvalidos = 100,
                                              .lineasCambiadas = 60,
                                              .numerosExtremos = 8,
                                              .lineasLargas = 1});
  const auto informe =
      prueba::ProbarVariantes("lista", ".txt", variantes, [&](const prueba::Variante& v) {
        const std::string ruta = carpeta.Escribir("variante.txt", v.bytes);
        return prueba::SoloErroresClaros([&]() -> std::string {
          const std::optional<ListaLeida> l = LeerListaDeCategorias(ruta, kCategorias);
          // An empty optional is a failure here, since the variant was written just before the
          // read.
          return l ? Juzgar(*l) : "a written file could not be read";
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 400u);
}

}  // namespace case_selection_list_fuzz_test
}  // namespace corvana

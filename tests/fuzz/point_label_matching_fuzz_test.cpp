// The label matching of the find-points dialog on damaged pasted texts: whatever the lines,
// "Incluye" and "No incluye" split the labels between them, and an equal label also begins
// with and holds a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/point_label_matching.h"
#include "core/services/text_helpers.h"
#include "tests/fuzz/variant_runner.h"

namespace corvana {
namespace point_label_matching_fuzz_test {

// Four criteria are run over the same labels and the same pasted lines, and their answers are
// compared label by label, so no expected result has to be known for a damaged text. Each answer
// is a list of label positions counted from 0, and it must be in ascending order because
// membership is found by binary search.
bool Contiene(const std::vector<int>& v, int i) {
  return std::binary_search(v.begin(), v.end(), i);
}

TEST(BusquedaDeRotulosBajoFuzz, LosCriteriosSeRespetanEntreSi) {
  // The labels mix upper and lower case, outer spaces, an empty label and a byte, 0xFF, that
  // cannot occur in UTF-8.
  const std::vector<std::string> rotulos = {"Abeto", "roble",   " pino", "Ñandú", "",
                                            "a\xff", "lote-12", "HAYA ", "tala"};
  const auto variantes = prueba::VariantesDe({
      {"pegado", "abeto\r\n  pino\nÑAN\n\n12\t\nha"},
      {"columna", "roble\ntala\nlote-12\nhaya\n"},
  });
  const auto informe = prueba::ProbarVariantes(
      "busqueda de rotulos", ".txt", variantes, [&](const prueba::Variante& v) {
        return prueba::SoloErroresClaros([&]() -> std::string {
          const std::vector<std::string> textos = PartirEnLineas(v.bytes);
          const auto incluye = RotulosQueCoinciden(rotulos, textos, crIncluye);
          const auto noIncluye = RotulosQueCoinciden(rotulos, textos, crNoIncluye);
          const auto comienza = RotulosQueCoinciden(rotulos, textos, crComienzaCon);
          const auto igual = RotulosQueCoinciden(rotulos, textos, crIgual);
          // The loop goes over the labels and not over the answers, so a label that is absent from
          // both lists is noticed too.
          for (int i = 0; i < static_cast<int>(rotulos.size()); ++i) {
            // Equal answers are the failure: true twice means the label is in both lists, false
            // twice that it is in neither.
            if (Contiene(incluye, i) == Contiene(noIncluye, i))
              return "label " + std::to_string(i) + " is in both or neither of the two";
            // This holds in one direction only: "lote-12" may begin with "lote" without being
            // equal to it.
            if (Contiene(igual, i) && !Contiene(comienza, i))
              return "label " + std::to_string(i) + " equals a text it does not begin with";
            if (Contiene(comienza, i) && !Contiene(incluye, i))
              return "label " + std::to_string(i) + " begins with a text it does not hold";
          }
          return {};
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 3000u);
}

}  // namespace point_label_matching_fuzz_test
}  // namespace corvana

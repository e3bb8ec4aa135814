// The limit fields of the graph tools window's axis pages on damaged typed texts: a text
// gives a value only as a number or, on a date axis, as a date; a number keeps its text, a
// refused text is left as typed, and nothing escapes but the program's own errors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "charts/axis_fields.h"
#include "core/services/number_text.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace axis_limit_field_fuzz_test {

TEST(CampoDeLimiteBajoFuzz, SoloNumerosOFechasDanValor) {
  const prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  const auto variantes = prueba::VariantesDe({
      {"entero", "10"},
      {"real", "-1.25E+03"},
      {"coma", "1,5"},
      {"fecha", "01/02/2020"},
      {"fecha con guiones", "15-03-2020"},
  });
  const auto informe =
      prueba::ProbarVariantes("campo de límite", ".txt", variantes, [](const prueba::Variante& v) {
        return prueba::SoloErroresClaros([&]() -> std::string {
          for (const bool fechas : {false, true}) {
            std::string texto = v.bytes;
            const auto valor = LeerLimite(texto, fechas);
            if (!valor) {
              if (texto != v.bytes) return "a refused text was rewritten";
              continue;
            }
            if (std::isnan(*valor)) return "a value that is not a number";
            if (EsUnNumero(v.bytes)) {
              if (texto != v.bytes) return "a number's text was rewritten";
            } else if (!fechas) {
              return "a text that is no number gave a limit on an axis of numbers";
            }
          }
          return {};
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 2000u);
}

}  // namespace axis_limit_field_fuzz_test
}  // namespace corvana

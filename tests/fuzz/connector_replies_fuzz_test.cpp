// The records of the R connector's replies on damaged copies of real replies: a value, or the
// reader's error.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "r/connector_records.h"
#include "tests/fuzz/variant_runner.h"

namespace corvana {
namespace connector_replies_fuzz_test {

// Feeds damaged JSON replies to nine record readers and accepts a parsed value or an ErrorCorvana
// from each. The parsed values are dropped, so the test shows how the readers end, not that they
// read correctly. Every variant goes to all nine, which also exercises replies whose type does not
// match the record.
TEST(RespuestasDelConectorBajoFuzz, CadaRegistroDaSuValorOSuError) {
  // The undamaged samples already hold edge cases: both ends of the 32-bit integer range, nulls
  // inside vectors, infinities written as strings, and escaped characters.
  const auto variantes = prueba::VariantesDe({
      {"booleano.json", "{\"result\":true}"},
      {"entero.json", "{\"result\":[42]}"},
      {"real.json", "{\"result\":3.14159265358979}"},
      {"texto.json", "{\"result\":\"C:/Users/ana/Documents/Año\"}"},
      {"booleanos.json", "{\"result\":[true,false,null,true]}"},
      {"enteros.json", "{\"result\":[1,-2,null,2147483647,-2147483648]}"},
      {"reales.json", "{\"result\":[1.5,-2.25e-300,null,\"Inf\",\"-Inf\",1e308]}"},
      {"textos.json", "{\"result\":[\"a\",\"\",null,\"ñandú \\u00e9\\n\\\"x\\\"\"]}"},
      {"error.json", "{\"error\":\"Error in eval(expr): object 'x' not found\"}"},
  });
  const auto informe = prueba::ProbarVariantes(
      "respuestas", ".json", variantes, [](const prueba::Variante& v) {
        return prueba::SoloErroresClaros([&] {
          const std::string& t = v.bytes;
          // Each record on each reply: the client may read any reply with any of them.
          const auto cada = [&](auto leer) {
            // The catch sits around each single reader, so an error from one does not keep the
            // rest from seeing the variant. Other exception types are not caught here and leave
            // for SoloErroresClaros.
            try {
              leer();
            } catch (const ErrorCorvana&) {
            }
          };
          cada([&] { (void)EvaluateBooleanDTOResult::FromJson(t); });
          cada([&] { (void)EvaluateIntDTOResult::FromJson(t); });
          cada([&] { (void)EvaluateDoubleDTOResult::FromJson(t); });
          cada([&] { (void)EvaluateStringDTOResult::FromJson(t); });
          cada([&] { (void)RStringResult::FromJson(t); });
          cada([&] { (void)RBooleanVectorResult::FromJson(t); });
          cada([&] { (void)RIntVectorResult::FromJson(t); });
          cada([&] { (void)RDoubleVectorResult::FromJson(t); });
          cada([&] { (void)RStringVectorResult::FromJson(t); });
          // Reaching this line means that no reader let a foreign exception out; the empty string
          // reports no fault.
          return std::string();
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 9000u);
}

}  // namespace connector_replies_fuzz_test
}  // namespace corvana

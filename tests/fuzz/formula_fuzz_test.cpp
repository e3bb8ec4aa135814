// The formula parser on damaged formulas and user-function lines: a value, or the parser's
// error.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/formula/fat_expression.h"
#include "tests/fuzz/variant_runner.h"

namespace corvana {
namespace formula_fuzz_test {

TEST(FormulasBajoFuzz, CadaFormulaDaUnValorOSuError) {
  const auto variantes = prueba::VariantesDe({
      {"formula", "SIN([peso]) + 2*LOG(ABS(X)+1) - (3.5E2 / [altura en cm]) ^ 2"},
      {"condicion", "IF(([edad] >= 18) AND NOT([sexo] <> 1); 1; 0) OR 20!"},
      {"funciones", "HIP(3;4) + SQ(2) + DIF(HIP(1;1);SQ(0.5))"},
      // Repeated, it nests deeper and deeper without closing.
      {"abierta", "1+(2*(3-("},
  });
  const std::vector<std::string> funciones{"SQ(X)=X*X", "HIP(A;B)=(SQ(A)+SQ(B))^0.5",
                                           "DIF(A;B)=A-B"};
  const auto informe = prueba::ProbarVariantes(
      "formulas", ".txt", variantes, [&](const prueba::Variante& v) {
        return prueba::SoloErroresClaros([&] {
          TFatExpression e;
          e.Functions(funciones);
          e.OnVariable([](TFatExpression&, const std::string& nombre, double& valor, bool& hecho) {
            valor = static_cast<double>(nombre.size());
            hecho = true;
          });
          e.ParseString(v.bytes);
          (void)e.ParseValue();
          // The same text as a user function's definition.
          TFatExpression f;
          f.Functions({"F(X)=" + v.bytes, v.bytes});
          f.ParseString("F(2)");
          (void)f.ParseValue();
          return std::string();
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 7000u);
}

}  // namespace formula_fuzz_test
}  // namespace corvana

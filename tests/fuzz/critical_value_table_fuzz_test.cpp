// Critical-value tables on damaged copies: every read either gives the numbers of a line or
// is refused with the program's error, never another exception or a crash.
#include <gtest/gtest.h>

#include "core/numeric/real_vector.h"
#include "stats/models/critical_value_tables.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace critical_value_table_fuzz_test {

const std::string kTabla =
    "gl\t2\t3\t4\n1\t17.9693\t26.9755\t32.8187\n2\t6.0849\t8.3308\t9.7980\n"
    "3\t4.5007\t5.9096\t6.8245\n121\t2.8000\t3.3561\t3.6850\n";

TEST(TablasDeValoresCriticosBajoFuzz, DanLosValoresOSeRechazan) {
  prueba::CarpetasDePrueba carpeta;
  const auto variantes =
      prueba::VariantesDe({{"tabla.txt", kTabla}},
                          {.bitsVolteados = 600, .bytesInvalidos = 150, .lineasCambiadas = 100});
  const auto informe =
      prueba::ProbarVariantes("tabla", ".txt", variantes, [&](const prueba::Variante& v) {
        const std::string ruta = carpeta.Escribir("variante.txt", v.bytes);
        return prueba::SoloErroresClaros([&]() -> std::string {
          for (int gl : {0, 2, 150}) {
            TvectorReal q;
            LeerVectorDeCuantiles(ruta, q, gl);
            if (q.Count() == 0) return "a line was read without numbers";
          }
          const double t = buscarpercentildeQ(ruta, 3, 4);
          (void)t;
          return "";
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 500u);
}

}  // namespace critical_value_table_fuzz_test
}  // namespace corvana

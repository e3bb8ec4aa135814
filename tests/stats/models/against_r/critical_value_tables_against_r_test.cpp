// The shipped studentized range tables against R's qtukey and qt on a sample of cells, and
// the clustering threshold tables against a fresh run of their generator.
#include <gtest/gtest.h>

#include <string>

#include "core/platform/folders.h"
#include "tests/stats/models/against_r/rscript_output.h"

namespace corvana {
namespace critical_value_tables_against_r_test {

TEST(TablasDeValoresCriticos, StudentizedRangeTablesAgreeWithR) {
  const std::string raiz = carpetas::Programa();
  const std::string orden = "Rscript --vanilla '" + raiz +
                            "tests/stats/models/against_r/critical_value_tables_check.R' '" + raiz +
                            "recursos' '" + raiz +
                            "scripts/tables/studentized_range_tables.R' 2>&1";
  const prueba::SalidaDeOrden r = prueba::CorrerOrden(orden);
  EXPECT_EQ(r.estado, 0) << r.texto;
  const std::string& salida = r.texto;
  EXPECT_NE(salida.find("checked 264 cells"), std::string::npos) << salida;
}

}  // namespace critical_value_tables_against_r_test
}  // namespace corvana

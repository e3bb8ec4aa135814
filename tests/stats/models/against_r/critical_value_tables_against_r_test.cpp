// The shipped studentized range tables against R's qtukey and qt on a sample of cells, and
// the clustering threshold tables against a fresh run of their generator.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/platform/folders.h"

namespace corvana {
namespace critical_value_tables_against_r_test {

TEST(TablasDeValoresCriticos, StudentizedRangeTablesAgreeWithR) {
  const std::string raiz = carpetas::Programa();
  const std::string orden = "Rscript --vanilla '" + raiz +
                            "tests/stats/models/against_r/critical_value_tables_check.R' '" + raiz +
                            "recursos' '" + raiz +
                            "scripts/tables/studentized_range_tables.R' 2>&1";
  FILE* r = popen(orden.c_str(), "r");
  ASSERT_NE(r, nullptr);
  std::string salida;
  char bloque[4096];
  while (const std::size_t leidos = std::fread(bloque, 1, sizeof bloque, r))
    salida.append(bloque, leidos);
  EXPECT_EQ(pclose(r), 0) << salida;
  EXPECT_NE(salida.find("checked 264 cells"), std::string::npos) << salida;
}

}  // namespace critical_value_tables_against_r_test
}  // namespace corvana

// The benchmarks' table of 1,000,000 records in two groups, built once: column 1 the group
// ("a" or "b", alternating), column 2 values with two decimals, the second group shifted a
// little; and the R code that makes the same data (x the values, g the groups) with the
// timing helper `medir` (user + system seconds of an expression).
#pragma once

#include <cstdint>

#include "bench/support/headless_table.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"

namespace corvana::banco {

inline constexpr int kFilasDeDosGrupos = 1000000;

inline Tabla& TablaDeDosGrupos() {
  static Tabla t = [] {
    Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kFilasDeDosGrupos);
    tabla.AsignarColumna(1);
    tabla.AsignarColumna(2);
    tabla.LeerColumnas(1)->setTipoDato(tdCategoria);
    tabla.LeerColumnas(2)->setTipoDato(tdReal);
    tabla.LeerColumnas(2)->setDecimales(2);
    for (std::int64_t i = 1; i <= kFilasDeDosGrupos; ++i) {
      const bool b2 = i % 2 == 0;
      const double x = static_cast<double>((i * 7919) % 1000003) / 100 + (b2 ? 3 : 0);
      tabla.LeerColumnas(1)->SetString(static_cast<int>(i), b2 ? "b" : "a");
      tabla.LeerColumnas(2)->SetString(static_cast<int>(i), RtlFormat::EscribirFijo(x, 2, '.'));
    }
    return b;
  }();
  return t;
}

inline constexpr const char* CodigoRDeDosGrupos = R"(
i <- 1:1e6
b <- i %% 2 == 0
x <- round(((i * 7919) %% 1000003) / 100 + ifelse(b, 3, 0), 2)
g <- ifelse(b, "b", "a")
medir <- function(expr) { t <- system.time(expr); t[["user.self"]] + t[["sys.self"]] }
)";

}  // namespace corvana::banco

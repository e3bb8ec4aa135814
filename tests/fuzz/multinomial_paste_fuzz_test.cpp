// The multinomial calculator's paste on damaged clipboard texts: the fields land inside the
// grid's columns and within the text's lines, and every pasted cell reads as a value or as
// no value.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "stats/models/multinomial_goodness_of_fit.h"
#include "tests/fuzz/variant_runner.h"

namespace corvana {
namespace multinomial_paste_fuzz_test {

// Splits each damaged text into cells, checks their positions, rebuilds the grid rows from them
// and passes those rows to the multinomial test's reader. The position checks come first because
// the same numbers then index the rows. The reader must end with as many observed classes as there
// were rows.
TEST(PegadoMultinomialBajoFuzz, CeldasDentroDeLaGrillaYValoresLeidos) {
  const auto variantes = prueba::VariantesDe({
      {"planilla", "18\t1/4\r\n55\t0,5\r\n27\t0.25\r\n4\t(1+2)/12\r\n"},
      {"blancos", "18   0.25\n55 0.5\r27  1/4  extra campo\n"},
  });
  const auto informe = prueba::ProbarVariantes(
      "pegado multinomial", ".txt", variantes, [](const prueba::Variante& v) {
        return prueba::SoloErroresClaros([&]() -> std::string {
          const auto celdas = CeldasDelTextoPegado(v.bytes, 1, 1, 3);
          // An upper bound, not an exact count: each break character adds one, so a CRLF counts
          // twice and the first sample's four lines give 9.
          const int lineas =
              1 + static_cast<int>(std::count_if(v.bytes.begin(), v.bytes.end(), [](char c) {
                return c == '\n' || c == '\r' || c == '\v' || c == '\f';
              }));
          std::vector<TPruebaMultinomial::Fila> filas;
          for (const CeldaPegada& c : celdas) {
            if (c.columna < 1 || c.columna > 2)
              return "a field in column " + std::to_string(c.columna);
            if (c.fila < 1 || c.fila > lineas)
              return "a field in row " + std::to_string(c.fila) + " of a text of " +
                     std::to_string(lineas) + " lines";
            // Grows to the highest row seen; a row that received no cell stays empty but still
            // counts as a class below.
            if (static_cast<int>(filas.size()) < c.fila)
              filas.resize(static_cast<std::size_t>(c.fila));
            // Cell positions start at 1, so row 3, column 2 lands in filas[2][1].
            filas[static_cast<std::size_t>(c.fila - 1)][static_cast<std::size_t>(c.columna - 1)] =
                c.texto;
          }
          TPruebaMultinomial prueba;
          prueba.actualizargrilla(filas, ProporcionesEsperadas, true);
          if (prueba.o.size() != filas.size()) return "the reading lost classes";
          return {};
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 3000u);
}

}  // namespace multinomial_paste_fuzz_test
}  // namespace corvana

// The .xls reader on damaged copies of a workbook written by the program's own writer.
#include <gtest/gtest.h>

#include "data/formats/excel_sheet_output.h"
#include "tests/fuzz/excel_fuzzing.h"
#include "tests/fuzz/mutator.h"

namespace corvana {
namespace xls_reader_fuzz_test {

class LectorXlsBajoFuzz : public prueba::LectorExcelBajoFuzz {};

TEST_F(LectorXlsBajoFuzz, XlsDaUnaTablaOElResultado3) {
  const std::string sana = carpeta.Ruta("muestra.xls");
  {
    auto hoja = NuevaHojaXls(sana);
    CeldaDeSalida c;
    for (int r = 0; r < 6; ++r)
      for (int k = 0; k < 3; ++k) {
        c.fila = r;
        c.columna = k;
        c.relleno = (r + k) % 2 ? std::optional<TColor>(0x3366FFu * static_cast<unsigned>(r + 1)) : std::nullopt;
        if (r == 0 || k == 1) {
          c.clase = CeldaDeSalida::Clase::Texto;
          c.texto = "t" + std::to_string(r * 10 + k) + (k == 1 ? " ñandú" : "");
        } else {
          c.clase = CeldaDeSalida::Clase::Numero;
          c.numero = r * 1.5 - k;
        }
        hoja->Escribir(c);
      }
    ASSERT_TRUE(hoja->Cerrar());
  }
  // A damaged dimension record can make the library lay out, and the reader visit, the
  // largest grid a sheet may have (65,536 rows by 256 columns): seconds of work that ends,
  // not a hang, so these variants get more time than the default.
  prueba::LimitesDeVariante limites;
  limites.segundos = 10;
  const auto informe = Probar(
      "xls", ".xls", prueba::VariantesDe({{"muestra.xls", prueba::CarpetasDePrueba::Leer(sana)}}),
      limites);
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 2000u);
}

}  // namespace xls_reader_fuzz_test
}  // namespace corvana

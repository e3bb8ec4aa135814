// The Epi Info reader on damaged copies of the sample .REC file: a table no larger than the
// file can hold, or result 3, nothing else.
#include <gtest/gtest.h>

#include <string>

#include "data/formats/epi_info_reader.h"
#include "tests/fuzz/new_table_fuzzing.h"

namespace corvana {
namespace epi_info_reader_fuzz_test {

class LectorEpiInfoBajoFuzz : public prueba::LectorDeTablaNuevaBajoFuzz {};

TEST_F(LectorEpiInfoBajoFuzz, EpiInfoDaUnaTablaOElResultado3) {
  Probar("epi_info", "muestra_epi_info.rec", ".rec", [](TGrilla& t, const std::string& ruta) {
    const int resultado = LeerTablaEpiInfo(t, ruta);
    return resultado == 1 || resultado == 3 ? std::string() : "returned " + std::to_string(resultado);
  });
}

}  // namespace epi_info_reader_fuzz_test
}  // namespace corvana

// The GAL and MEV readers on damaged copies of the sample array files: a table no larger
// than the file can hold, or the table left empty with the reader's message, nothing else.
#include <gtest/gtest.h>

#include <string>

#include "data/formats/array_files_reader.h"
#include "tests/fuzz/new_table_fuzzing.h"

namespace corvana {
namespace array_files_reader_fuzz_test {

class LectoresDeMicromatricesBajoFuzz : public prueba::LectorDeTablaNuevaBajoFuzz {};

TEST_F(LectoresDeMicromatricesBajoFuzz, GalDaUnaTablaOLaDejaVacia) {
  Probar("gal", "muestra.gal", ".gal", [](TGrilla& t, const std::string& ruta) {
    LeerArchivosGAL(ruta, t);
    return std::string();
  });
}

TEST_F(LectoresDeMicromatricesBajoFuzz, MevDaUnaTablaOLaDejaVacia) {
  Probar("mev", "muestra.mev", ".mev", [](TGrilla& t, const std::string& ruta) {
    LeerArchivosMEV(ruta, t);
    return std::string();
  });
}

}  // namespace array_files_reader_fuzz_test
}  // namespace corvana

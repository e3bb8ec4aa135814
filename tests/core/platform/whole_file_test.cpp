// Whole-file writes on a disk that fills part-way: the write is reported as failed, the old
// file stays whole and no temporary file is left beside it.
#include "core/platform/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace {

TEST(EscribirArchivoAtomico, UnaEscrituraCortadaFallaYDejaElArchivoAnterior) {
  const prueba::CarpetasDePrueba carpeta;
  const std::string ruta = carpeta.Escribir("tabla.txt", "anterior");
  const std::string largo(5000, 'x');
  {
    const prueba::DiscoLleno lleno(64);
    EXPECT_FALSE(EscribirArchivoAtomico(ruta, largo));
    EXPECT_EQ(prueba::CarpetasDePrueba::Leer(ruta), "anterior");
    EXPECT_TRUE(EscribirArchivoAtomico(ruta, "corto"));
    EXPECT_FALSE(EscribirArchivoAtomico(carpeta.Ruta("nuevo.txt"), largo));
  }
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(ruta), "corto");
  EXPECT_FALSE(std::filesystem::exists(carpeta.Ruta("nuevo.txt")));
  std::size_t archivos = 0;
  for (const auto& e : std::filesystem::directory_iterator(carpeta.Raiz())) {
    (void)e;
    ++archivos;
  }
  EXPECT_EQ(archivos, 1u);
  EXPECT_TRUE(EscribirArchivoAtomico(ruta, largo));
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(ruta), largo);
}

}  // namespace
}  // namespace corvana

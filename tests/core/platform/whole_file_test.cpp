// Whole-file writes on a disk that fills part-way: the write is reported as failed, the old
// file stays whole and no temporary file is left beside it. Scratch files written in pieces
// and read where they are mapped.
#include "core/platform/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace whole_file_test {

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

// A scratch file takes its pieces in order over what it held; a piece that cannot be written
// fails, and so does every one after it. Its bytes read back whole where they are mapped.
TEST(EscrituraDeTrabajo, LasPiezasSeEscribenYSeLeenDondeEstan) {
  const prueba::CarpetasDePrueba carpeta;
  const std::string ruta = carpeta.Escribir("sgraph.tmp", std::string(100, 'v'));
  {
    EscrituraDeTrabajo escritura(ruta);
    EXPECT_TRUE(escritura.Escribir("uno\r\n"));
    EXPECT_TRUE(escritura.Escribir(""));
    EXPECT_TRUE(escritura.Escribir("dos\r\n"));
  }
  {
    const ArchivoProyectado proyectado(ruta);
    ASSERT_TRUE(proyectado.Abierto());
    EXPECT_EQ(proyectado.Bytes(), "uno\r\ndos\r\n");
  }
  EXPECT_FALSE(ArchivoProyectado(carpeta.Ruta("falta.tmp")).Abierto());

  const std::string vacio = carpeta.Escribir("vacio.tmp", "");
  const ArchivoProyectado nada(vacio);
  EXPECT_TRUE(nada.Abierto());
  EXPECT_EQ(nada.Bytes(), "");

  EscrituraDeTrabajo sinCarpeta(carpeta.Ruta("no/hay/carpeta.tmp"));
  EXPECT_FALSE(sinCarpeta.Escribir("uno\r\n"));
  EXPECT_FALSE(sinCarpeta.Escribir(""));
  {
    const std::string largo(5000, 'x');
    const prueba::DiscoLleno lleno(64);
    EscrituraDeTrabajo cortada(carpeta.Ruta("cortada.tmp"));
    EXPECT_FALSE(cortada.Escribir(largo));
    EXPECT_FALSE(cortada.Escribir("y"));
  }
}

}  // namespace whole_file_test
}  // namespace corvana

// Creating a file whose name nobody holds yet: only a name that is free is created, for this
// user only, with its bytes whole or not at all, and nothing a taken name points to is
// touched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/platform/file_system.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace new_file_test {

namespace stdfs = std::filesystem;

TEST(CrearArchivoNuevo, SoloUnNombreLibreSeCreaYNadaOcupadoSeToca) {
  const prueba::CarpetasDePrueba carpeta;
  const std::string ocupado = carpeta.Escribir("ocupado.tmp", "ajeno");
  stdfs::create_directories(carpeta.Ruta("carpeta.tmp"));
  stdfs::create_symlink(carpeta.Ruta("destino.txt"), carpeta.Ruta("enlace.tmp"));
  struct Caso {
    const char* nombre;
    bool creado;
  };
  for (const Caso& caso : {Caso{"libre.tmp", true}, Caso{"ocupado.tmp", false},
                           Caso{"carpeta.tmp", false}, Caso{"enlace.tmp", false},
                           Caso{"falta/dentro.tmp", false}, Caso{"ocupado.tmp/dentro", false}}) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(fs::CrearArchivoNuevo(carpeta.Ruta(caso.nombre)), caso.creado);
  }
  struct stat st {};
  ASSERT_EQ(::stat(carpeta.Ruta("libre.tmp").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, 0);
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(ocupado), "ajeno");
  EXPECT_FALSE(stdfs::exists(carpeta.Ruta("destino.txt")));

  EXPECT_TRUE(fs::CrearArchivoNuevo(carpeta.Ruta("lleno.tmp"), "registro"));
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(carpeta.Ruta("lleno.tmp")), "registro");
  {
    // The disk fills part-way: the name is left free.
    const prueba::DiscoLleno lleno(64);
    EXPECT_FALSE(fs::CrearArchivoNuevo(carpeta.Ruta("cortado.tmp"), std::string(5000, 'x')));
  }
  EXPECT_FALSE(stdfs::exists(carpeta.Ruta("cortado.tmp")));
}

}  // namespace new_file_test
}  // namespace corvana

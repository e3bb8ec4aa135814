// The start-up check of the program's data folder: a complete folder passes, and each thing
// the program reads by name, missing or damaged, is named with the folder in one message.
#include "shell/program_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/platform/folders.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace program_data_test {

namespace stdfs = std::filesystem;
using prueba::CarpetasDePrueba;

// A copy of the program's own data folders.
std::string CopiaDeLosDatos(const CarpetasDePrueba& c) {
  // The closing slash matters: names are appended directly, so "datos/" plus "Ayuda" gives
  // "datos/Ayuda".
  const std::string copia = c.Ruta("datos/");
  stdfs::create_directories(copia);
  for (const char* sub : {"recursos", "Ayuda", "RSources", "connector"})
    stdfs::copy(carpetas::Programa() + sub, copia + sub, stdfs::copy_options::recursive);
  return copia;
}

TEST(DatosDelPrograma, TheProgramsOwnFoldersAreComplete) {
  EXPECT_EQ(FaltanteEnLosDatos(carpetas::Programa()), std::nullopt);
  EXPECT_EQ(MensajeDeDatosIncompletos(carpetas::Programa()), std::nullopt);
}

TEST(DatosDelPrograma, WhatIsMissingOrDamagedIsNamedWithTheFolder) {
  // `danar` spoils one thing in the copy; `faltante` is the path expected back, relative to the
  // copy, with a closing slash for folders.
  struct Caso {
    const char* nombre;
    std::function<void(const std::string& copia)> danar;
    std::string faltante;
  };
  // remove_all takes files and folders alike and does not fail on an absent path, so a misspelled
  // name shows up only as a copy still found complete.
  const auto quitar = [](const char* relativa) {
    return [relativa](const std::string& copia) { stdfs::remove_all(copia + relativa); };
  };
  // Truncating replaces the whole table, so empty contents leave a file that exists with zero
  // bytes.
  const auto escribir = [](const char* relativa, const char* contenido) {
    return [relativa, contenido](const std::string& copia) {
      std::ofstream(copia + relativa, std::ios::binary | std::ios::trunc) << contenido;
    };
  };
  // With an empty `faltante` the data folder itself is gone, and the message then gives the same
  // path twice.
  const Caso casos[] = {
      {"no folder at all", quitar(""), ""},
      {"no recursos", quitar("recursos"), "recursos/"},
      {"no help", quitar("Ayuda"), "Ayuda/"},
      {"no R sources", quitar("RSources"), "RSources/"},
      {"no connector", quitar("connector"), "connector/"},
      {"no launcher", quitar("connector/RCorvana"), "connector/RCorvana"},
      {"no connector script", quitar("connector/RCorvana.R"), "connector/RCorvana.R"},
      {"no Tukey table", quitar("recursos/QTukey05.txt"), "recursos/QTukey05.txt"},
      {"Tukey table emptied", escribir("recursos/QTukey01.txt", ""), "recursos/QTukey01.txt"},
      {"header only", escribir("recursos/Duncan10.txt", "gl\t2\t3\n"), "recursos/Duncan10.txt"},
      {"row with no number", escribir("recursos/DGC05.txt", "r\tm\n2\tx\n"), "recursos/DGC05.txt"},
  };
  // Each case damages a fresh copy, so damage never adds up and the program's own folders stay
  // untouched.
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    CarpetasDePrueba c;
    const std::string copia = CopiaDeLosDatos(c);
    // The copy must pass before it is damaged; otherwise a fault already there could be taken for
    // the case's own.
    ASSERT_EQ(FaltanteEnLosDatos(copia), std::nullopt);
    caso.danar(copia);
    // An empty optional differs from one holding "", so the first case still requires a fault to
    // be reported.
    EXPECT_EQ(FaltanteEnLosDatos(copia), caso.faltante);
    // For "Ayuda/" in a copy at /t/datos/, the parentheses hold /t/datos/Ayuda/.
    EXPECT_EQ(MensajeDeDatosIncompletos(copia), "Faltan datos del programa en la carpeta " + copia +
                                                    " (" + copia + caso.faltante +
                                                    "). Vuelva a instalar Corvana.");
  }
}

}  // namespace program_data_test
}  // namespace corvana

/*
 * Checks two round trips: recent file paths saved to a scratch folder and read back, and colours
 * turned into text lines and back.
 */
#include "shell/recent_files.h"

#include <gtest/gtest.h>

#include "core/services/globals.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace recent_files_test {

TEST(ArchivosRecientes, SeGuardanLosCuatroPrimerosYSeLeenIgual) {
  prueba::CarpetasDePrueba carpetas;
  RutaMisPreferencias = carpetas.Raiz();
  EXPECT_TRUE(LeerArchivosRecientes().empty());
  // Saving cuts the caller's own list from five paths to four, so the read below is compared with
  // the shortened list.
  std::vector<std::string> lista = {"/a/1.cdb2", "/a/2.cdb2", "/a/ñ 3.txt", "/a/4.xls",
                                    "/a/5.cdb2"};
  ASSERT_TRUE(GrabarArchivosRecientes(lista));
  EXPECT_EQ(lista.size(), 4u);
  EXPECT_EQ(LeerArchivosRecientes(), lista);
  RutaMisPreferencias.clear();
}

TEST(ColoresPersonalizados, LineasDeIdaYVuelta) {
  const std::vector<TColor> colores = {0x0000FF, 0xFFFFFF, 0x123456};
  const std::vector<std::string> lineas = LineasDeColores(colores);
  EXPECT_EQ(lineas, (std::vector<std::string>{"ColorA=0000FF", "ColorB=FFFFFF", "ColorC=123456"}));
  std::vector<TColor> leidos(3, 0);
  ColoresDeLineas(lineas, leidos);
  EXPECT_EQ(leidos, colores);
  // Bad lines and slots beyond the list leave the colours as they were.
  std::vector<TColor> otros(2, 7);
  // "zz" is no hexadecimal number and ColorZ lies past the two slots, so {7, 7} becomes {7,
  // 0x00FF00}.
  ColoresDeLineas({"ColorA=zz", "ColorZ=000000", "basura", "ColorB=00FF00"}, otros);
  EXPECT_EQ(otros, (std::vector<TColor>{7, 0x00FF00}));
}

}  // namespace recent_files_test
}  // namespace corvana

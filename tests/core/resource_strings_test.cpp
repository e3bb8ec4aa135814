/*
 * Checks that texts are found by identifier and that each placeholder takes the next argument,
 * while %% gives a single percent sign.
 */
#include "texts/core.h"
#include "texts/shared.h"

#include <gtest/gtest.h>

namespace corvana {
namespace resource_strings_test {

TEST(ResourceStrings, LookUpByIdentifier) {
  EXPECT_EQ(TextoDe(Texto::NoSePuedeCrearElDirectorio), "No se puede crear el directorio %s");
  EXPECT_EQ(TextoDe(Texto::BotonSi), "Sí");
}

TEST(ResourceStrings, FillPlaceholdersInOrder) {
  struct Caso {
    std::string esperado;
    std::string obtenido;
  };
  // Formatear takes an identifier or a pattern, and %s accepts numbers too: "a %s% b" with 5 gives
  // "a 5% b".
  const Caso casos[] = {
      {"No se puede crear el directorio /x/", Formatear(Texto::NoSePuedeCrearElDirectorio, "/x/")},
      {"Registro 12 de tabla", Formatear("Registro %d de %s", 12, "tabla")},
      {"100% de 3", Formatear("100%% de %d", 3)},
      {"falta %s", Formatear("falta %s")},  // no argument: kept as it stands
      {"a 5% b", Formatear("a %s% b", 5)},  // a lone "%" stays
      {"-7 y 1", Formatear("%d y %d", -7, 1L)},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.obtenido, c.esperado);
}

}  // namespace resource_strings_test
}  // namespace corvana

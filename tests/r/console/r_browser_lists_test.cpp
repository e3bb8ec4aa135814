// The rules of the R window's package and data set lists that need no R: the search by
// prefix of the package dialog and the ".r&" name a data set entry opens as.
#include <gtest/gtest.h>

#include "r/console/r_data_sets.h"
#include "r/console/r_package_list.h"
#include "r/r_data_set.h"

namespace corvana {
namespace r_browser_lists_test {

TEST(PackageSearch, StartsAtTheNameEqualIgnoringCaseAndFindsAPrefixWithCaseKept) {
  const std::vector<std::string> nombres = {"Abc", "abc", "abcd", "MASS", "Matrix", "mass2"};
  const struct {
    const char* texto;
    int fila;
  } casos[] = {
      {"abc", 1},    // the first equal name ignoring case is "Abc", and "Abc" lacks "abc"
      {"ab", 1},     // no equal name: from the top
      {"Ma", 4},     // letter case kept: "MASS" does not begin with "Ma"
      {"mass", 5},   // "MASS" is equal ignoring case: from there, "mass2"
      {" Mat ", 4},  // trimmed
      {"zz", -1},   {"", -1},
  };
  for (const auto& c : casos)
    EXPECT_EQ(BuscarPaquetePorPrefijo(nombres, c.texto), c.fila) << c.texto;
  EXPECT_EQ(BuscarPaquetePorPrefijo({}, "a"), -1);
}

TEST(DataSetEntries, TheOpenNameCarriesTheDotsOfBothNamesAndTheReaderGetsThemBack) {
  const struct {
    const char* entrada;
    const char* datos;
    const char* paquete;
  } casos[] = {
      {"AirPassengers , datasets", "AirPassengers", "datasets"},
      {"Pima.tr , MASS", "Pima.tr", "MASS"},
      {" a.b.c , pkg.with.dots ", "a.b.c", "pkg.with.dots"},
  };
  for (const auto& c : casos) {
    const EntradaDeDataSet e = PartirEntradaDeDataSet(c.entrada);
    EXPECT_EQ(e.datos, c.datos);
    EXPECT_EQ(e.paquete, c.paquete);
    const std::string archivo = ArchivoDeDataSet(c.entrada);
    EXPECT_NE(archivo.find(".r&"), std::string::npos) << archivo;
    const NombreDeRDataSet n = PartirNombreDeRDataSet(archivo);
    EXPECT_EQ(n.datos, c.datos) << archivo;
    EXPECT_EQ(n.paquete, c.paquete) << archivo;
  }
}

}  // namespace r_browser_lists_test
}  // namespace corvana

// The word list that the model editor marks as formula functions: the program folder ships
// the formula catalogue's names, one per line, and it must follow the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "core/formula/catalogue_rows.h"
#include "core/platform/folders.h"

namespace corvana {
namespace nonlinear_modifier_words_test {

TEST(PalabrasDeFormulas, TheShippedListHoldsEveryCatalogueName) {
  std::set<std::string> esperadas;
  for (auto filas : {formula::FilasMatematicas(), formula::FilasEstadisticas(),
                     formula::FilasDeDistribuciones(), formula::FilasDeFechas()})
    for (const formula::FilaDelCatalogo& f : filas)
      for (std::string_view n : f.nombres)
        if (!n.empty()) esperadas.emplace(n);
  std::ifstream archivo(carpetas::Programa() + "recursos/syncCorvaFormulasMODIFIERWORDS.txt");
  ASSERT_TRUE(archivo.good());
  std::set<std::string> leidas;
  for (std::string l; std::getline(archivo, l);)
    if (!l.empty()) leidas.insert(l);
  EXPECT_EQ(leidas, esperadas);
}

}  // namespace nonlinear_modifier_words_test
}  // namespace corvana

// The frequency listing of a categorical column: counts over every row checked against
// R's table() (category_frequencies_reference.R), letter case told apart, the message box
// text, and the refusal of 100 or more categories.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/table/grilla.h"
#include "data/window/category_frequencies.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace category_frequencies_test {

using prueba::LlenarColumna;
using V = std::vector<std::string>;

TEST(FrecuenciasDeCategorias, CountsMatchRsTableOverActiveAndInactiveRows) {
  const V celdas = {"b", "a", "B", "a", "", "c c", "a", "b", "A", "c c", "", "b", "a"};
  prueba::TablaDePrueba t(1, static_cast<int>(celdas.size()));
  LlenarColumna(*t, 1, tdCategoria, celdas);
  t->SetFilaSeleccionada(2, false);
  t->SetFilaSeleccionada(9, false);
  const auto f = FrecuenciasDeColumna(*t, 1);
  ASSERT_TRUE(f);
  std::map<std::string, int> cuentas;
  V orden;
  for (const FrecuenciaDeCategoria& c : *f) {
    cuentas[c.categoria] = c.frecuencia;
    orden.push_back(c.categoria);
  }
  // table(x): a 4, A 1, b 3, B 1, "c c" 2.
  EXPECT_EQ(cuentas, (std::map<std::string, int>{{"a", 4}, {"A", 1}, {"b", 3}, {"B", 1}, {"c c", 2}}));
  // In the order of the table's own categories with letter case told apart.
  EXPECT_EQ(orden, t->LeerCategorias(1).Textos());
}

// Texts of lengths on both sides of the 8 and 16 byte words, each with variants that differ
// from it in the first, the middle or the last byte only: no two may share a count.
TEST(FrecuenciasDeCategorias, TextsThatDifferInOneByteAtAnyLengthAreCountedApart) {
  V celdas;
  for (const int n : {1, 2, 3, 4, 7, 8, 9, 15, 16, 17}) {
    const std::string s = std::string("abcdefghijklmnopq").substr(0, static_cast<std::size_t>(n));
    const auto cambiar = [&](int k) {
      std::string t = s;
      t[static_cast<std::size_t>(k)] = 'Z';
      return t;
    };
    celdas.push_back(s);
    celdas.insert(celdas.end(), 2, cambiar(0));
    celdas.insert(celdas.end(), 3, cambiar(n / 2));
    celdas.insert(celdas.end(), 4, cambiar(n - 1));
  }
  prueba::TablaDePrueba t(1, static_cast<int>(celdas.size()));
  LlenarColumna(*t, 1, tdCategoria, celdas);
  const auto f = FrecuenciasDeColumna(*t, 1);
  ASSERT_TRUE(f);
  std::map<std::string, int> cuentas;
  for (const FrecuenciaDeCategoria& c : *f) cuentas[c.categoria] = c.frecuencia;
  // R's table() of the same texts (category_frequencies_reference.R).
  const std::map<std::string, int> r = {
      {"a", 1}, {"ab", 1}, {"abc", 1}, {"abcd", 1}, {"abcdefg", 1}, {"abcdefgh", 1},
      {"abcdefghi", 1}, {"abcdefghijklmno", 1}, {"abcdefghijklmnop", 1},
      {"abcdefghijklmnopq", 1}, {"abcdefghijklmnopZ", 4}, {"abcdefghijklmnoZ", 4},
      {"abcdefghijklmnZ", 4}, {"abcdefghZ", 4}, {"abcdefghZjklmnop", 3},
      {"abcdefghZjklmnopq", 3}, {"abcdefgZ", 4}, {"abcdefgZijklmno", 3}, {"abcdefZ", 4},
      {"abcdZfgh", 3}, {"abcdZfghi", 3}, {"abcZ", 4}, {"abcZefg", 3}, {"abZ", 4},
      {"abZd", 3}, {"aZ", 7}, {"aZc", 3}, {"Z", 9}, {"Zb", 2}, {"Zbc", 2}, {"Zbcd", 2},
      {"Zbcdefg", 2}, {"Zbcdefgh", 2}, {"Zbcdefghi", 2}, {"Zbcdefghijklmno", 2},
      {"Zbcdefghijklmnop", 2}, {"Zbcdefghijklmnopq", 2}};
  EXPECT_EQ(cuentas, r);
}

// What is counted is the text as the cell shows it: a numeric column hides a stray text.
TEST(FrecuenciasDeCategorias, CountsTheTextsTheCellsShow) {
  prueba::TablaDePrueba t(1, 5);
  LlenarColumna(*t, 1, tdReal, {"1", "2", "x", "1", "x"});
  const auto f = FrecuenciasDeColumna(*t, 1);
  ASSERT_TRUE(f);
  std::map<std::string, int> cuentas;
  for (const FrecuenciaDeCategoria& c : *f) cuentas[c.categoria] = c.frecuencia;
  // table(c(1, 2, NA, 1, NA)): 1 twice, 2 once.
  EXPECT_EQ(cuentas, (std::map<std::string, int>{{"1", 2}, {"2", 1}}));
}

TEST(FrecuenciasDeCategorias, TheMessageBox) {
  struct Caso {
    const char* nombre;
    V celdas;
    V mensajes;
  };
  V cien, noventaYNueve;
  for (int k = 0; k < 100; ++k) cien.push_back("t" + std::to_string(1000 + k));
  noventaYNueve.assign(cien.begin(), cien.end() - 1);
  std::string lineas;
  for (const std::string& s : noventaYNueve) lineas += (lineas.empty() ? "" : "\n") + s + " = 1";
  const std::vector<Caso> casos = {
      {"two categories and an empty cell", {"a", "b", "a", ""}, {"a = 2\nb = 1"}},
      {"letter case told apart", {"a", "A"}, {"A = 1\na = 1"}},
      {"100 categories", cien,
       {"Número excesivo de categorías. Utilice tablas de frecuencias o tablas de contigencias."}},
      {"99 categories are listed", noventaYNueve, {lineas}},
      {"no text at all", {"", ""}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::UiDePrueba ui;
    prueba::TablaDePrueba t(2, static_cast<int>(c.celdas.size()));
    LlenarColumna(*t, 1, tdCategoria, c.celdas);
    LlenarColumna(*t, 2, tdCategoria, V(c.celdas.size(), "otra"));
    // The column at the left of the selection, however it was dragged.
    t->Setselection({2, 1, 1, static_cast<int>(c.celdas.size())});
    ActionContarFrecuenciasExecute(*t);
    if (std::string(c.nombre) == "letter case told apart") {
      // The collation decides which spelling comes first; both lines are there.
      ASSERT_EQ(ui.ui.Textos().size(), 1u);
      const std::string m = ui.ui.Textos()[0];
      EXPECT_TRUE(m == "A = 1\na = 1" || m == "a = 1\nA = 1") << m;
      continue;
    }
    EXPECT_EQ(ui.ui.Textos(), c.mensajes);
  }
}

}  // namespace category_frequencies_test
}  // namespace corvana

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
namespace {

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

}  // namespace
}  // namespace corvana

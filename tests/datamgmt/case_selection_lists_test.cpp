// The case selector's category lists: lines matched against categories letter case aside, a
// repeated line counted each time, a list that matches nothing, a list file, and copied cells
// taken column after column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datamgmt/case_selection_lists.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace case_selection_lists_test {

using Textos = std::vector<std::string>;
using Marcas = std::vector<bool>;

TEST(ListasDelSelector, LineasYCategorias) {
  const Textos categorias = {"F", "M", "Año", "X"};
  const struct {
    Textos lineas;
    Marcas marcadas;
    int encontradas;
  } casos[] = {
      {{"m", "F", "F", "Nada"}, {true, true, false, false}, 3},
      {{"AÑO", " M"}, {false, false, true, false}, 1},
      {{"Nada", "", "otra"}, {false, false, false, false}, 0},
      {{}, {false, false, false, false}, 0},
  };
  for (const auto& c : casos) {
    const MarcasDeLista m = MarcarCategoriasDeLaLista(c.lineas, categorias);
    EXPECT_EQ(m.marcadas, c.marcadas);
    EXPECT_EQ(m.encontradas, c.encontradas);
  }
}

TEST(ListasDelSelector, UnArchivoDeLista) {
  prueba::CarpetasDePrueba carpeta;
  const auto l =
      LeerListaDeCategorias(carpeta.Escribir("lista.TXT", "f\r\nZ\r\nf\r\n"), {"F", "M"});
  ASSERT_TRUE(l);
  EXPECT_EQ(l->lineas, (Textos{"f", "Z", "f"}));
  EXPECT_EQ(l->marcas.marcadas, (Marcas{true, false}));
  EXPECT_EQ(l->marcas.encontradas, 2);
  EXPECT_FALSE(LeerListaDeCategorias(carpeta.Ruta("no-existe.txt"), {"F"}));
}

// Column after column, each from the top down, as the cells read; a block reaching past the
// table is cut to it.
TEST(ListasDelSelector, CeldasCopiadasPorColumnas) {
  prueba::TablaDePrueba t(3, 3);
  prueba::LlenarColumna(*t, 1, tdCategoria, {"a", "b", "c"});
  prueba::LlenarColumna(*t, 2, tdReal, {"1.5", "", "3"});
  prueba::LlenarColumna(*t, 3, tdCategoria, {"x", "y", "z"});
  EXPECT_EQ(CeldasCopiadasPorColumnas(*t, TGridRect{1, 2, 3, 3}),
            (Textos{"b", "c", "", "3", "y", "z"}));
  EXPECT_EQ(CeldasCopiadasPorColumnas(*t, TGridRect{3, 3, 9, 9}), (Textos{"z"}));
  t->SetEditada(false);
}

}  // namespace case_selection_lists_test
}  // namespace corvana

// Sorting rows by several key columns: the order of the keys, descending keys, ties kept in
// their order, whole rows moving, keys that mix numbers and texts, and keys out of range.
#include "data/table/sort_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "data/table/grilla.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace key_sort_test {

using prueba::Columna;
using prueba::TablaDePrueba;
using Textos = std::vector<std::string>;
using Claves = std::vector<TSortInfo>;

class OrdenarPorClaves : public ::testing::Test {
 protected:
  prueba::UiDePrueba ui_;
  prueba::ConfiguracionRegionalDePrueba regional_{prueba::ConSeparadorDecimal('.')};
};

void Llenar(TGrilla& t, int j, const Textos& textos) {
  TColumnaGrilla* c = t.LeerColumnas(j);
  for (std::size_t i = 0; i < textos.size(); ++i) c->SetString(static_cast<int>(i) + 1, textos[i]);
}

TEST_F(OrdenarPorClaves, SegundaClaveDesempataHaciaAbajo) {
  TablaDePrueba t(3, 6);
  Llenar(*t, 1, {"1", "5", "3", "2", "4", "6"});
  Llenar(*t, 2, {"b", "a", "b", "a", "a", "b"});
  Llenar(*t, 3, {"r1", "r2", "r3", "r4", "r5", "r6"});
  t->SetFilaSeleccionada(4, false);
  t->SetColorFila(4, 0x00FF00);
  t->Setcolor(2, 3, 0x0000FF);
  const Claves claves = {{2, true}, {1, false}};
  t->SortGridByCols(claves, false);
  EXPECT_EQ(Columna(*t, 2), (Textos{"a", "a", "a", "b", "b", "b"}));
  EXPECT_EQ(Columna(*t, 1), (Textos{"5", "4", "2", "6", "3", "1"}));
  EXPECT_EQ(Columna(*t, 3), (Textos{"r2", "r5", "r4", "r6", "r3", "r1"}));
  // The flag and the colours travel with their rows.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(t->GetFilaSeleccionada(i), i != 3) << i;
  EXPECT_EQ(t->GetColorFila(3), 0x00FF00u);
  EXPECT_EQ(t->getcolor(1, 3), 0x0000FFu);
  prueba::ComprobarForma(*t);
}

TEST_F(OrdenarPorClaves, FilasIgualesConservanSuOrden) {
  TablaDePrueba t(2, 7);
  Llenar(*t, 1, {"2", "1", "2", "", "1", "2", ""});
  Llenar(*t, 2, {"a", "b", "c", "d", "e", "f", "g"});
  t->SortGridByCols(Claves{{1, true}}, false);
  // Empty cells stand before every number.
  EXPECT_EQ(Columna(*t, 2), (Textos{"d", "g", "b", "e", "a", "c", "f"}));
  t->SortGridByCols(Claves{{1, false}}, false);
  EXPECT_EQ(Columna(*t, 2), (Textos{"a", "c", "f", "b", "e", "d", "g"}));
  // No key: every row ties.
  t->SortGridByCols(Claves{}, false);
  EXPECT_EQ(Columna(*t, 2), (Textos{"a", "c", "f", "b", "e", "d", "g"}));
}

// Numbers compare as numbers and texts by collation; where a key mixes them the order is
// the one the exchanges of neighbours reach.
TEST_F(OrdenarPorClaves, ClaveQueMezclaNumerosYTextos) {
  TablaDePrueba t(2, 4);
  Llenar(*t, 1, {"10", "b", "2", "a"});
  Llenar(*t, 2, {"r1", "r2", "r3", "r4"});
  t->SortGridByCols(Claves{{1, true}}, false);
  EXPECT_EQ(Columna(*t, 1), (Textos{"2", "10", "a", "b"}));
  EXPECT_EQ(Columna(*t, 2), (Textos{"r3", "r1", "r4", "r2"}));
}

TEST_F(OrdenarPorClaves, ClaveFueraDeLaTablaNoHaceNada) {
  for (const Claves& claves :
       {Claves{{1, true}, {3, true}}, Claves{{0, true}}, Claves{{-1, false}}}) {
    TablaDePrueba t(2, 3);
    Llenar(*t, 1, {"3", "2", "1"});
    t->SortGridByCols(claves, false);
    EXPECT_EQ(Columna(*t, 1), (Textos{"3", "2", "1"}));
  }
}

// Many rows on two numeric keys: the rows end where an ordinary stable sort of the key
// values puts them.
TEST_F(OrdenarPorClaves, MuchasFilasComoUnOrdenEstable) {
  constexpr int n = 500;
  TablaDePrueba t(3, n);
  std::vector<std::tuple<double, int, int>> filas;  // (key 2, key 1, original row)
  std::uint32_t semilla = 7;
  for (int i = 1; i <= n; ++i) {
    semilla = semilla * 134775813u + 1;
    const int k1 = static_cast<int>(semilla >> 28);  // 0..15
    const int medios = static_cast<int>((semilla >> 8) % 7);
    const double k2 = medios * 0.5;
    t->LeerColumnas(1)->SetString(i, std::to_string(k1));
    t->LeerColumnas(2)->SetString(i, Textos{"0", "0.5", "1", "1.5", "2", "2.5", "3"}[medios]);
    t->LeerColumnas(3)->SetString(i, std::to_string(i));
    filas.emplace_back(k2, k1, i);
  }
  std::stable_sort(filas.begin(), filas.end(), [](const auto& a, const auto& b) {
    if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) < std::get<0>(b);
    return std::get<1>(a) > std::get<1>(b);
  });
  t->SortGridByCols(Claves{{2, true}, {1, false}}, false);
  for (int i = 1; i <= n; ++i)
    ASSERT_EQ(t->LeerColumnas(3)->Strings(i), std::to_string(std::get<2>(filas[i - 1]))) << i;
}

}  // namespace key_sort_test
}  // namespace corvana

/*
 * Checks the sorts that reorder a vector of keys and drag companion data along, and the exchange
 * of two elements on its own. The main test numbers each companion by starting position, sorts
 * five equal copies of the keys with a different companion each, and uses the numbers to trace
 * where a key came from. The other tests cover companions that are too short, sorting only part of
 * a vector, and what an exchange does to the sorted flag and the position of the maximum. Vector
 * positions are 1-based, so 1 is subtracted to index standard containers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"
#include "tests/core/numeric/real_vector_test_support.h"

namespace corvana {
namespace real_vector_drag_sort_test {

using prueba::NA;
using prueba::Vector;

// A list of columns, as a matrix is: Exchange swaps whole columns.
struct ListaDeColumnas {
  void Exchange(int i, int j) {
    std::swap(columnas[static_cast<std::size_t>(i - 1)], columnas[static_cast<std::size_t>(j - 1)]);
  }
  std::vector<std::vector<double>> columnas;
};

// Keys with ties and missing values, long enough for the quicksort to partition.
std::vector<double> Claves() {
  std::vector<double> x;
  std::uint32_t s = 7;
  for (int i = 0; i < 60; ++i) {
    s = s * 134775813u + 1;
    // The top three bits give the key. The first state is 7 * 134775813 + 1 = 943430692, which
    // leaves 6 when divided by 11 and so is valid, and its key is 1.
    x.push_back(s % 11 == 0 ? NA : static_cast<double>(s >> 29));  // 0..7, many ties
  }
  return x;
}

TvectorReal DesdeLista(const std::vector<double>& x) {
  TvectorReal v;
  for (std::size_t i = 0; i < x.size(); ++i) v.Setvalue(static_cast<int>(i + 1), x[i]);
  return v;
}

// Every companion receives the same exchanges as the keys: after the sort, position i of
// each companion still holds what stood beside the key now at position i.
TEST(TvectorRealArrastrando, CompanionsFollowTheKeys) {
  const std::vector<double> x = Claves();
  const int n = static_cast<int>(x.size());
  std::vector<std::string> rotulos;
  ListaDeColumnas matriz;
  TvectorReal origen;
  TVectorEntero grupos;
  // Position i starts out with the number i in each companion, so after a sort the number found
  // there names the original position of the key.
  for (int i = 1; i <= n; ++i) {
    grupos.Setvalue(i, i);
    rotulos.push_back("c" + std::to_string(i));
    matriz.columnas.push_back({static_cast<double>(i), -static_cast<double>(i)});
    origen.Setvalue(i, i);
  }
  std::vector<std::vector<std::string>> listas = {rotulos, rotulos};

  TvectorReal a = DesdeLista(x), b = DesdeLista(x), c = DesdeLista(x), d = DesdeLista(x),
              e = DesdeLista(x);
  a.OrdenarArrastrando(origen, 1, n);
  b.OrdenarArrastrando(matriz, 1, n);
  c.OrdenarArrastrandoUnStringList(rotulos, 1, n);
  d.OrdenarArrastrandoUnListDeStringList(listas, 1, n);
  e.OrdenarArrastrando(grupos, 1, n);
  EXPECT_TRUE(a.GetSorted());
  EXPECT_FALSE(origen.GetSorted()) << "a dragged vector is no longer known to be ordered";

  for (int i = 1; i <= n; ++i) {
    SCOPED_TRACE(i);
    if (i > 1) {
      EXPECT_LE(a.Getvalue(i - 1), a.Getvalue(i));
    }
    const auto k = static_cast<int>(origen.Getvalue(i));
    EXPECT_EQ(a.Getvalue(i), x[static_cast<std::size_t>(k - 1)]);
    // Equal keys, same algorithm: the same permutation everywhere.
    EXPECT_EQ(matriz.columnas[static_cast<std::size_t>(i - 1)][0], k);
    // The second entry of the column shows that whole columns moved, not just their first values.
    EXPECT_EQ(matriz.columnas[static_cast<std::size_t>(i - 1)][1], -k);
    EXPECT_EQ(rotulos[static_cast<std::size_t>(i - 1)], "c" + std::to_string(k));
    EXPECT_EQ(listas[0][static_cast<std::size_t>(i - 1)], "c" + std::to_string(k));
    EXPECT_EQ(listas[1][static_cast<std::size_t>(i - 1)], "c" + std::to_string(k));
    EXPECT_EQ(grupos.Getvalue(i), k);
  }
  EXPECT_EQ(a.Getvalue(1), NA) << "missing keys sort first";
}

TEST(TvectorRealArrastrando, ShortCompanionRaisesBeforeAnythingMoves) {
  TvectorReal v = Vector({3, 2, 1});
  std::vector<std::string> corta = {"a", "b"};
  EXPECT_THROW(v.OrdenarArrastrandoUnStringList(corta, 1, 3), ErrorDeIndice);
  // The first list is long enough and only the second is short. That listas[0] stays as it was
  // shows that the lengths are checked before the first exchange.
  std::vector<std::vector<std::string>> listas = {{"a", "b", "c"}, {"a"}};
  EXPECT_THROW(v.OrdenarArrastrandoUnListDeStringList(listas, 1, 3), ErrorDeIndice);
  EXPECT_EQ(v.Getvalue(1), 3);
  EXPECT_EQ(corta[0], "a");
  EXPECT_EQ(listas[0][0], "a");

  // A part of the vector drags only that part.
  std::vector<std::string> rotulos = {"a", "b", "c"};
  // The keys are still 3, 2, 1. Sorting positions 2 to 3 gives 3, 1, 2, so only "b" and "c" change
  // places.
  v.OrdenarArrastrandoUnStringList(rotulos, 2, 3);
  EXPECT_EQ(rotulos, (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(v.Getvalue(2), 1);
}

TEST(TvectorRealArrastrando, ExchangeMovesWholeElements) {
  TvectorReal v = Vector({1, 2, 3}, {10, 20, 30});
  v.SetCaso(1, 7);
  // The values are already ascending. The call is there to set the sorted flag, so that the
  // exchange can be seen to clear it.
  v.ordenar(1, 3);
  EXPECT_EQ(v.maximo2().Indice, 3);
  v.Exchange(1, 3);
  EXPECT_EQ(v.Getvalue(3), 1);
  EXPECT_EQ(v.GetFreq(3), 10);
  EXPECT_EQ(v.GetCaso(3), 7);
  EXPECT_FALSE(v.GetSorted());
  EXPECT_EQ(v.maximo2().Indice, 1) << "the position of the maximum is found again";
  EXPECT_THROW(v.Exchange(0, 1), ErrorDeIndice);
  EXPECT_THROW(v.Exchange(1, 4), ErrorDeIndice);
}

}  // namespace real_vector_drag_sort_test
}  // namespace corvana

/*
 * Checks the search pattern used on list elements: a text is trimmed and split into a core and the
 * wildcards around it, and then an element is tested in one of three modes. A wildcard stands for
 * exactly one character, so those at the ends demand characters beside the core. The tests build a
 * pattern from a text and a case flag and ask Coincide for the answer.
 */
#include "core/services/list_search.h"

#include <gtest/gtest.h>

namespace corvana {
namespace list_search_test {

using M = ModoDeBusqueda;

TEST(ListSearch, WildcardsCoreAndModes) {
  struct Caso {
    const char* texto;
    M modo;
    const char* elemento;
    bool coincide;
  };
  const Caso casos[] = {
      {"AB", M::EnCualquierParte, "XABY", true},
      {"ab", M::EnCualquierParte, "xaby", true},  // letter case does not count
      {"?AB", M::EnCualquierParte, "XABY", true},
      {"?AB", M::EnCualquierParte, "1ABY", false},
      {"?AB", M::EnCualquierParte, "ñABY", true},  // accented letters are in "?"'s class
      {"?AB", M::EnCualquierParte, "(ABY", true},
      {"?AB", M::EnCualquierParte, "_ABY", false},
      {"#AB", M::EnCualquierParte, "1ABY", true},
      {"#AB", M::EnCualquierParte, "XABY", false},
      {"*AB", M::EnCualquierParte, "ABY", false},  // nothing before the core
      {"*AB", M::EnCualquierParte, "_ABY", true},
      {"??AB", M::EnCualquierParte, "XABY", false},
      {"AB#", M::EnCualquierParte, "AB1", true},
      {"AB#", M::EnCualquierParte, "AB", false},   // too short for the trailing part
      {"A*C", M::EnCualquierParte, "XABC", true},  // "*" is one character
      {"A*C", M::EnCualquierParte, "AXXC", false},
      {"A?C#", M::EnCualquierParte, "ZAbC9", true},
      {"AB", M::AlFinal, "XAB", true},
      {"AB", M::AlFinal, "ABX", false},
      {"AB?", M::AlFinal, "XABC", true},
      {"AB", M::AlComienzo, "ABX", true},
      {"AB", M::AlComienzo, "XAB", false},
      {"?AB", M::AlComienzo, "XABY", true},
      {"AB", M::AlFinal, "ABXAB", false},       // only the first occurrence of the core counts
      {"*", M::EnCualquierParte, "A*B", true},  // a text of wildcards only: the last is the core
      {"*", M::EnCualquierParte, "AB", false},
      {"  AB ", M::EnCualquierParte, "XAB", true},  // trimmed
      {"", M::EnCualquierParte, "AB", false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(PatronDeBusqueda(c.texto, false).Coincide(c.elemento, c.modo), c.coincide)
        << c.texto << " / " << c.elemento << " / " << static_cast<int>(c.modo);
}

// The constructor's second argument makes letter case count. Without it accented letters are
// folded too, so "ÁREA" finds "área".
TEST(ListSearch, CaseSensitiveAndEmpty) {
  EXPECT_FALSE(PatronDeBusqueda("ab", true).Coincide("XABY", M::EnCualquierParte));
  EXPECT_TRUE(PatronDeBusqueda("ab", true).Coincide("xaby", M::EnCualquierParte));
  EXPECT_TRUE(PatronDeBusqueda("ÁREA", false).Coincide("área_foliar", M::AlComienzo));
  EXPECT_TRUE(PatronDeBusqueda("  ", false).Vacio());
  // A lone wildcard is not empty, since it becomes the core; only a text with nothing left after
  // trimming is.
  EXPECT_FALSE(PatronDeBusqueda("?", false).Vacio());
}

// Indices other than 1 and 2, here 0 and -1, fall back to searching anywhere.
TEST(ListSearch, ModeOfTheRadioGroupIndex) {
  EXPECT_EQ(ModoDeIndice(1), M::AlComienzo);
  EXPECT_EQ(ModoDeIndice(2), M::AlFinal);
  EXPECT_EQ(ModoDeIndice(0), M::EnCualquierParte);
  EXPECT_EQ(ModoDeIndice(-1), M::EnCualquierParte);
}

}  // namespace list_search_test
}  // namespace corvana

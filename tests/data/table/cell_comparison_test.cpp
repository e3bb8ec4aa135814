/*
 * Checks how two cell texts are ordered: by value when they are numbers written with a point,
 * otherwise as texts in the default locale's order.
 */
#include "data/table/cell_comparison.h"

#include <gtest/gtest.h>

#include <QtCore/QLocale>

namespace corvana {
namespace cell_comparison_test {

TEST(CompareValues, NumerosConPuntoPorValorYTextosSegunElLocale) {
  // A QLocale built without arguments copies the current default, so it has to be taken before the
  // default changes.
  const QLocale anterior;
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  const struct {
    const char* a;
    const char* b;
    int resultado;
  } casos[] = {
      {"10", "9", 1},                                                // numbers, not texts
      {"-1.5", "-1.25", -1}, {"2", "2.0", 0},   {"1,5", "1,25", 1},  // a comma makes them texts
      {"a", "B", -1},                         // the locale's order, not the codes'
      {"árbol", "b", -1},    {"a", "A", -1},  // letter case counts
      {"x", "x", 0},         {"10", "abc", -1},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(CompareValues(c.a, c.b, true), c.resultado) << c.a << " " << c.b;
    // The descending order is the exact negative of the ascending one, so equal cells give 0 both
    // ways.
    EXPECT_EQ(CompareValues(c.a, c.b, false), -c.resultado) << c.a << " " << c.b;
  }
  QLocale::setDefault(anterior);
  EXPECT_EQ(CompareNumber(1, 2), -1);
  EXPECT_EQ(CompareNumber(2, 1), 1);
  EXPECT_EQ(CompareNumber(2, 2), 0);
}

}  // namespace cell_comparison_test
}  // namespace corvana

// The fourteen success criteria on one fixture: texts, the source of the threshold and the
// comparison that makes a value a success.
#include "stats/inference/success_criteria.h"

#include <gtest/gtest.h>

#include <string>

#include "core/numeric/list_index.h"
#include "core/numeric/real_vector.h"

namespace corvana {
namespace success_criteria_test {

TEST(CriteriosDeExito, EveryItemOnOneFixture) {
  // Mean 3.8, median 3; typed threshold 3.
  const double valores[] = {1, 3, 3, 4, 8};
  struct Caso {
    const char* texto;
    const char* exitos;  // one digit per value
  };
  // Row k holds item k + 1, so the order must follow the item numbers. No value equals 3.8, so
  // strict and inclusive mean criteria agree; the two 3s tell them apart at threshold 3.
  const Caso casos[] = {
      {"mayores que la media", "00011"},        {"mayores o iguales que la media", "00011"},
      {"menores que la media", "11100"},        {"menores o iguales que la media", "11100"},
      {"mayores que la mediana", "00011"},      {"mayores o iguales que la mediana", "01111"},
      {"menores que la mediana", "10000"},      {"menores o iguales que la mediana", "11100"},
      {"mayores que ...", "00011"},             {"mayores o iguales que ...", "01111"},
      {"menores que ...", "10000"},             {"menores o iguales que ...", "11100"},
      {"igual que ...", "01100"},               {"distinto que ...", "10011"},
  };
  for (int item = 1; item <= NumeroDeCriteriosDeExito; ++item) {
    const TCriterioDeExito& c = CriterioDeExito(item);
    const Caso& e = casos[item - 1];
    SCOPED_TRACE(item);
    EXPECT_EQ(TextoDe(c.texto), e.texto);
    // Comparing addresses requires a reference to the list's own entry, not an equal copy.
    EXPECT_EQ(&c, &CriteriosDeExito()[static_cast<std::size_t>(item - 1)]);
    // Refilled for each item because dicotomizar below replaces the values with success marks.
    TvectorReal v;
    for (double x : valores) v.Setvalue(v.Count() + 1, x);
    const double umbral = UmbralDeExito(c, v, 3);
    // Items 1 to 4 use the mean, 19 / 5 = 3.8; the median and the typed value are both 3.
    EXPECT_DOUBLE_EQ(umbral, item <= 4 ? 3.8 : 3);
    v.dicotomizar(umbral, c.comparacion);
    std::string exitos;
    // For item 6, 1 falls below 3 and the rest reach it, giving 01111.
    for (int i = 1; i <= v.Count(); ++i) exitos += v.Getvalue(i) == 1 ? '1' : '0';
    EXPECT_EQ(exitos, e.exitos);
  }
  // Items count from 1, so 0 and 15 lie just outside the fourteen.
  EXPECT_THROW(CriterioDeExito(0), ErrorDeIndice);
  EXPECT_THROW(CriterioDeExito(15), ErrorDeIndice);
}

}  // namespace success_criteria_test
}  // namespace corvana

// Typed names and terms as they enter the R text of a mixed model: plain names, numbers and
// formula operators as typed, anything else a quoted symbol.
#include <gtest/gtest.h>

#include "r/mixed/model_text_names.h"

namespace corvana {
namespace model_text_names_test {

TEST(ModelTextNames, OnlyNamesAndAllowedCallsStayAsTyped) {
  const struct {
    const char* typed;
    const char* written;
  } casos[] = {
      {"x", "x"},
      {" a:b ", "a:b"},
      {"x + 1", "x + 1"},
      {"I(x^2)", "I(x^2)"},
      {"as.factor(bloque)/sitio", "as.factor(bloque)/sitio"},
      {"1.5", "1.5"},
      {"año", "`año`"},
      {"TRUE", "`TRUE`"},
      {"x$y+z", "`x$y`+z"},
      {"q()", "`q()`"},
      {"x+system (\"ls\")", "`x+system (\"ls\")`"},
      {"a`b", "`a\\`b`"},
  };
  for (const auto& c : casos) EXPECT_EQ(TerminoDeModeloEnR(c.typed), c.written) << c.typed;
  EXPECT_EQ(SimboloSiHaceFalta("a_b."), "a_b.");
  EXPECT_EQ(SimboloSiHaceFalta("a b"), "`a b`");
}

}  // namespace model_text_names_test
}  // namespace corvana

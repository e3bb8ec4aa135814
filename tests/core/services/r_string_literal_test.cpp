#include "core/services/r_string_literal.h"

#include <gtest/gtest.h>

namespace corvana {
namespace r_string_literal_test {

TEST(RStringLiteral, EscapesWhatWouldEndOrBendTheLiteral) {
  const struct {
    std::string texto, escapado;
  } casos[] = {
      {"/home/ana/", "/home/ana/"},
      {"", ""},
      {"/home/a\"b/", "/home/a\\\"b/"},
      {"C:\\datos\\", "C:\\\\datos\\\\"},
      // A folder name that tries to close the literal and run code stays text.
      {"x\");system(\"rm -rf ~\");(\"", "x\\\");system(\\\"rm -rf ~\\\");(\\\""},
      {"a\nb\rc\td", "a\\nb\\rc\\td"},
      {std::string("a\x01"
                   "2\x7f",
                   4),
       "a\\x012\\x7f"},
      {"ñandú 'x' $y", "ñandú 'x' $y"},
  };
  for (const auto& c : casos) EXPECT_EQ(EscaparCadenaDeR(c.texto), c.escapado) << c.texto;
}

}  // namespace r_string_literal_test
}  // namespace corvana

// The RTF writer: the header with its one font and colour table, the styles and sizes of
// each run, and the escapes that keep the file plain ASCII.
#include "analysis/rtf_writer.h"

#include <gtest/gtest.h>

#include "core/services/globals.h"

namespace corvana {
namespace rtf_writer_test {

TEST(EscribirRtf, OneFontAColourTableAndTheStylesOfEachRun) {
  const AtributosDeTexto azulNegrita{0xFF0000, fsBold, 10};
  const AtributosDeTexto notas{0x000000, fsItalic | fsUnderline, 8};
  const std::string rtf = EscribirRtf(
      {{{"Título", azulNegrita}}, {}, {{"a", notas}, {"b", {0x0000FF, fsStrikeOut, 12}}}},
      "Courier New");
  EXPECT_TRUE(
      rtf.starts_with("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fmodern"
                      "\\fcharset0 Courier New;}}\r\n"));
  EXPECT_NE(rtf.find("{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green0\\blue0;"
                     "\\red255\\green0\\blue0;}"),
            std::string::npos);
  EXPECT_NE(rtf.find("\\pard\\plain\\f0{\\f0\\fs20\\cf1\\b T\\'edtulo}\\par\r\n"
                     "\\pard\\plain\\f0\\par\r\n"
                     "\\pard\\plain\\f0{\\f0\\fs16\\cf2\\i\\ul a}{\\f0\\fs24\\cf3\\strike b}\\par"),
            std::string::npos);
  EXPECT_TRUE(rtf.ends_with("}\r\n"));
}

TEST(EscribirRtf, EscapesKeepTheFileAscii) {
  const struct {
    std::string texto;
    std::string rtf;
  } casos[] = {
      {"a\\b{c}", "a\\\\b\\{c\\}"},
      {"x\ty", "x\\tab y"},
      {"€ ñ", "\\'80 \\'f1"},
      {"α", "\\u945?"},
      {"中", "\\u20013?"},
      {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},  // outside the basic plane: a surrogate pair
      {"a\rb", "a\\line b"},
  };
  for (const auto& c : casos) {
    const std::string rtf = EscribirRtf({{{c.texto, {}}}}, "Mono");
    EXPECT_NE(rtf.find("\\cf1 " + c.rtf + "}"), std::string::npos) << c.texto << "\n" << rtf;
    for (const char ch : rtf) EXPECT_LT(static_cast<unsigned char>(ch), 0x80);
  }
}

}  // namespace rtf_writer_test
}  // namespace corvana

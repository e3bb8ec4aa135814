#include "core/services/text_helpers.h"

#include <gtest/gtest.h>

namespace corvana {
namespace text_helpers_test {

TEST(proximocampo, CutsFieldsOffTheFront) {
  const struct {
    const char* texto;
    ConjuntoDeCaracteres separadores;
    const char* campo;
    const char* resto;
  } casos[] = {
      {"abc", {}, "a", "bc"},                                    // an empty set takes one character
      {"", {';'}, "", ""},     {";;ab;cd", {';'}, "ab", ";cd"},  // leading separators skipped, the
                                                                 // rest keeps its
      {"ab", {';'}, "ab", ""}, {" \t x y", {' ', '\t'}, "x", " y"}, {";;;", {';'}, "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    std::string texto = c.texto;
    EXPECT_EQ(proximocampo(texto, c.separadores), c.campo);
    EXPECT_EQ(texto, c.resto);
  }
}

TEST(BuscarEnString, MatchesWholeFieldsExactly) {
  EXPECT_TRUE(BuscarEnString("peso", "altura peso;edad"));
  EXPECT_TRUE(BuscarEnString("edad", "altura\tpeso;edad"));
  EXPECT_FALSE(BuscarEnString("Peso", "altura peso"));
  EXPECT_FALSE(BuscarEnString("pes", "altura peso"));
  EXPECT_FALSE(BuscarEnString("a,b", "a b"));
  EXPECT_FALSE(BuscarEnString("x", ""));
}

TEST(TextHelpers, TrimAndCompact) {
  EXPECT_EQ(SacarEspacio(" \t\r\n a b \x01"), "a b");
  EXPECT_TRUE(StringVacio(" \t\r\n"));
  EXPECT_FALSE(StringVacio(" . "));
  EXPECT_EQ(Compactar("  A  :  B : C  "), "A:B:C");
  EXPECT_EQ(Compactar("a b"), "a b");
  EXPECT_EQ(Compactar(" : "), ":");
}

TEST(TextHelpers, MayusculasDelLocale) {
  EXPECT_EQ(MayusculasLatinas("año ñandú Über çà"), "AÑO ÑANDÚ ÜBER ÇÀ");
  // The division sign and ÿ (whose capital lies outside Latin-1) stay as they are.
  EXPECT_EQ(MayusculasLatinas("a÷ÿ €1"), "A÷ÿ €1");
  EXPECT_EQ(MinusculasLatinas("AÑO ÑANDÚ ÜBER ÇÀ"), "año ñandú über çà");
  // The multiplication sign stays, as its twin the division sign does above.
  EXPECT_EQ(MinusculasLatinas("A×B €1"), "a×b €1");
}

TEST(TextHelpers, Paths) {
  EXPECT_EQ(eliminardoblebarra("C:\\\\a\\\\\\b\\c"), "C:\\a\\b\\c");
  EXPECT_EQ(WinPathToRPath("C:\\a\\b"), "C:/a/b");
  EXPECT_EQ(LongFileName("a/b"), "a/b");
  EXPECT_EQ(ShortToLongFileName("/tmp/x/../y"), "/tmp/y");
  EXPECT_EQ(ShortToLongFileName("/tmp/año"), "/tmp/año");
}

}  // namespace text_helpers_test
}  // namespace corvana

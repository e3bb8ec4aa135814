/*
 * Checks the functions that turn free text into names R accepts, and those that strip accents or
 * unwanted characters. Rname builds a whole name and reports through the user interface when
 * nothing usable is left; the character mapping treats each character by itself. The texts are
 * UTF-8, but the codes in the tables are character codes, so a letter of two bytes counts as one.
 */
#include "core/services/r_names.h"

#include <gtest/gtest.h>

#include "core/platform/utf8.h"
#include "core/resource_strings.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace r_names_test {

// Makes the UTF-8 text of one character code, so that tables can list control and other
// unprintable characters by number.
std::string Caracter(char32_t c) { return utf8::Texto(std::u32string(1, c)); }

TEST(Rname, GivesValidRNames) {
  // Characters R does not accept become points, runs of points shrink to one, and the ends are
  // trimmed: " peso (kg) " goes through ".peso..kg.." to "peso.kg". A leading digit gets a C in
  // front. A lone "_" is left as it is, although outer underscores are removed from "_x_".
  const struct {
    const char* nombre;
    const char* r;
  } casos[] = {
      {"año 2", "ano.2"}, {"2x", "C2x"}, {"_x_", "x"},     {"a..b", "a.b"},
      {"Ñandú", "Nandu"}, {"", ""},      {"a...b", "a.b"}, {" peso (kg) ", "peso.kg"},
      {"x", "x"},         {"_", "_"},    {"9", "C9"},      {"Æther", "Ather"},
  };
  prueba::UiDePrueba ui;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(Rname(c.nombre), c.r);
  }
  // None of these names may raise the message, not even the empty one.
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST(Rname, ANameWithoutUsableCharactersBecomesItsCodesAndSaysSo) {
  prueba::UiDePrueba ui;
  // The code of % is 37, written three times after the C. In the next case 191 and 63 are joined
  // to 19163.
  EXPECT_EQ(Rname("%%%"), "C373737");
  EXPECT_EQ(Rname("¿?"), "C19163");  // character codes, not UTF-8 bytes
  ASSERT_EQ(ui.ui.mensajes.size(), 2u);
  EXPECT_EQ(ui.ui.mensajes[0].texto,
            "%%% es un nombre no válido para aplicaciones basadas en R. Un nunevo nombre "
            "(C373737) ha sido asignado por el sistema para poder proseguir. Ud debería "
            "cambiar el nombre de la variable en el archivo original para evitar este tipo de "
            "inconvenientes");
}

// One row per range of the mapping: a code, what the R form makes of it and what is left
// when accents are removed ("" when dropped).
// Against R's make.names(x) == x, except for the reserved "..." and "..1", which R's
// make.names lets through, and the non-ASCII letter, which only a UTF-8 R accepts.
TEST(EsNombreSintacticoDeR, AcceptsWhatRTakesForAPlainName) {
  // A point followed by a digit is refused because R reads it as the start of a number. T is
  // accepted since R treats it as an ordinary variable, unlike the reserved TRUE. "a\n" makes sure
  // that the match covers the whole text, with no line end left over.
  const struct {
    const char* nombre;
    bool sintactico;
  } casos[] = {
      {"iris", true},      {"state.x77", true}, {"x);system(\"id\");(y", false},
      {".a", true},        {".2a", false},      {"2a", false},
      {"_a", false},       {"a b", false},      {"if", false},
      {"NA_real_", false}, {"TRUE", false},     {"T", true},
      {".", true},         {"a.b_1", true},     {"", false},
      {"..x", true},       {"data-set", false}, {"a\n", false},
      {"...", false},      {"..1", false},      {"\xc3\xb1", false},
  };
  for (const auto& c : casos) EXPECT_EQ(EsNombreSintacticoDeR(c.nombre), c.sintactico) << c.nombre;
}

TEST(CharacterMapping, ROrNameAndAccentsFollowTheTable) {
  // The two mappings differ on purpose in several rows: Ñ and ñ become N and n for R but are
  // dropped by EliminarAcentos, while % and ¿ become points for R and are kept there. Characters
  // outside the table, such as 0x20AC, give a point or nothing.
  const struct {
    char32_t codigo;
    const char* r;
    const char* sinAcento;
  } casos[] = {
      {'0', "0", "0"}, {'Z', "Z", "Z"},    {'_', "_", "_"}, {'q', "q", "q"}, {' ', ".", " "},
      {'%', ".", "%"}, {127, ".", "\x7F"}, {191, ".", "¿"}, {192, "A", "A"}, {198, "A", "A"},
      {199, "C", "C"}, {203, "E", "E"},    {207, "I", "I"}, {209, "N", ""},  {214, "O", "O"},
      {220, "U", "U"}, {221, "Y", "Y"},    {230, "a", "a"}, {231, "c", "c"}, {235, "e", "e"},
      {239, "i", "i"}, {241, "n", ""},     {246, "o", "o"}, {252, "u", "u"}, {253, "y", "y"},
      {255, "y", "y"}, {9, ".", ""},       {208, ".", ""},  {215, ".", ""},  {216, ".", ""},
      {222, ".", ""},  {223, ".", ""},     {240, ".", ""},  {247, ".", ""},  {248, ".", ""},
      {254, ".", ""},  {0x20AC, ".", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<unsigned>(c.codigo));
    EXPECT_EQ(ConvertiraStringCompatibleConR(Caracter(c.codigo)), c.r);
    EXPECT_EQ(EliminarAcentos(Caracter(c.codigo)), c.sinAcento);
  }
  // Unlike Rname, this conversion leaves the point at the end in place.
  EXPECT_EQ(ConvertiraStringCompatibleConR("Ça va?"), "Ca.va.");
}

TEST(EliminarCaracteresEnIndeseables, DropsTheCodeSetExceptTheAllowed) {
  const std::string texto =
      std::string("a\tb\"c") + Caracter(150) + "d" + Caracter(254) + Caracter(255) + "é€\x01";
  EXPECT_EQ(EliminarCaracteresEnIndeseables(texto, {}), "abcdé€");
  // Only the characters named in the second argument are spared; 150, 254 and 1 are still dropped.
  // 255 is ÿ, matched as a character and not as a byte.
  EXPECT_EQ(EliminarCaracteresEnIndeseables(texto, {'\t', '"', 255}), "a\tb\"cdÿé€");
}

TEST(EliminarCaracter, RemovesEveryOccurrence) {
  EXPECT_EQ(EliminarCaracter("a-b-c", U'-'), "abc");
  EXPECT_EQ(EliminarCaracter("año año", U'ñ'), "ao ao");
  EXPECT_EQ(EliminarCaracter("", U'x'), "");
}

}  // namespace r_names_test
}  // namespace corvana

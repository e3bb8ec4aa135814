// The field rule of text tables: how lines split under each separator choice, the other
// separator's forms, characters above 255 and the invisible characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "data/formats/text_fields.h"

namespace corvana {
namespace text_fields_test {

using Campos = std::vector<std::string>;

ConjuntoDeCaracteres Otro(const std::string& texto) {
  ConjuntoDeCaracteres c;
  AgregarOtroSeparador(c, texto);
  return c;
}

TEST(ReglaDeCampos, SplitsLinesAsTheRuleSays) {
  const ConjuntoDeCaracteres pyc{';'};
  const ConjuntoDeCaracteres tab{'\t'};
  struct Caso {
    std::string linea;
    ConjuntoDeCaracteres separadores;
    bool fusionar;
    Campos campos;
  };
  const std::vector<Caso> casos = {
      {"a;;b", pyc, false, {"a", "", "b"}},
      {"a;;b", pyc, true, {"a", "b"}},
      {";a;b", pyc, false, {"a", "b"}},  // a leading separator makes no empty first field
      {"a;b;", pyc, false, {"a", "b", ""}},
      {";;a", pyc, false, {"", "a"}},
      {";;a", pyc, true, {"a"}},
      {"a;;", pyc, true, {"a", ""}},
      {"", pyc, false, {""}},
      {"abc", {}, false, {"a", "b", "c"}},  // no separator: one field a character
      {"añb", {}, false, {"a", "ñ", "b"}},
      {"1.5\tx y\t", tab, false, {"1.5", "x y", ""}},
      {"\"q\";r", pyc, false, {"\"q\"", "r"}},  // quotes are kept as they stand
  };
  for (const Caso& c : casos) {
    const ReglaDeCampos regla{c.separadores, c.fusionar, false};
    EXPECT_EQ(SepararCampos(c.linea, regla), c.campos) << c.linea << " merge " << c.fusionar;
  }
}

TEST(ReglaDeCampos, ProximacolumnaKeepsTheRestFromTheSeparator) {
  const ReglaDeCampos regla{{';'}, false, false};
  std::string s = "uno;dos;;tres";
  EXPECT_EQ(proximacolumna(s, regla), "uno");
  EXPECT_EQ(s, ";dos;;tres");
  EXPECT_EQ(proximacolumna(s, regla), "dos");
  EXPECT_EQ(proximacolumna(s, regla), "");
  EXPECT_EQ(s, ";tres");
  EXPECT_EQ(proximacolumna(s, regla), "tres");
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(proximacolumna(s, regla), "");
}

TEST(ReglaDeCampos, BuildsTheOtherSeparator) {
  EXPECT_EQ(Otro("#44"), (ConjuntoDeCaracteres{','}));
  EXPECT_EQ(Otro("#300"), (ConjuntoDeCaracteres{','}));  // only the low 8 bits count
  EXPECT_EQ(Otro("|"), (ConjuntoDeCaracteres{'|'}));
  EXPECT_EQ(Otro("#"), (ConjuntoDeCaracteres{'#'}));
  EXPECT_EQ(Otro("|/"), (ConjuntoDeCaracteres{'|', '/'}));  // each character of a longer text
  EXPECT_EQ(Otro(""), ConjuntoDeCaracteres{});
  EXPECT_EQ(Otro("§"), (ConjuntoDeCaracteres{static_cast<unsigned char>(0xA7)}));
  EXPECT_THROW(Otro("#a4"), ErrorDeConversion);
  EXPECT_THROW(Otro("#4 "), ErrorDeConversion);

  SeparadoresElegidos boxes;
  boxes.coma = boxes.dosPuntos = true;
  EXPECT_EQ(ConjuntoDeSeparadores(boxes), (ConjuntoDeCaracteres{'\t', ',', ':'}));
  boxes.otro = true;
  boxes.textoOtro = "#59";
  EXPECT_EQ(ConjuntoDeSeparadores(boxes), (ConjuntoDeCaracteres{'\t', ',', ':', ';'}));
}

TEST(ReglaDeCampos, CharactersAboveTwoHundredFiftyFiveNeverSeparate) {
  // "€" is U+20AC: its low 8 bits, 0xAC ("¬"), enter the set, but "€" itself never separates.
  const ConjuntoDeCaracteres conjunto = Otro("€");
  EXPECT_TRUE(EsSeparador(conjunto, 0xAC));
  EXPECT_FALSE(EsSeparador(conjunto, 0x20AC));
  const ReglaDeCampos regla{conjunto, false, false};
  EXPECT_EQ(SepararCampos("a€b¬c", regla), (Campos{"a€b", "c"}));
  // A separator between 128 and 255 cuts UTF-8 text by characters, not by bytes.
  const ReglaDeCampos seccion{Otro("§"), false, false};
  EXPECT_EQ(SepararCampos("uno§dós§§tres", seccion), (Campos{"uno", "dós", "", "tres"}));
}

TEST(ReglaDeCampos, PlainSeparatorsCutBytesAsDecodedCharactersWould) {
  // With only separators below 128 a line is cut byte by byte; a code above 127 in the set
  // makes the cut decode characters. A code that the line never holds ("¤", 0xA4) so shows
  // that both cuts agree on multi-byte characters, invalid bytes, runs and line ends.
  ConjuntoDeCaracteres plano{';', ' '};
  ConjuntoDeCaracteres decodificado = plano;
  decodificado.Agregar('\xA4');
  const std::vector<std::string> lineas = {
      "añ;b€;;𝔸 x", ";ñ;", "\xC3;\xFF;\xE2\x82", "  ñ  ", "€", "", ";;;", "a\x80z;q\xC3",
  };
  for (const bool fusionar : {false, true})
    for (const std::string& linea : lineas) {
      const ReglaDeCampos a{plano, fusionar, false};
      const ReglaDeCampos b{decodificado, fusionar, false};
      EXPECT_EQ(SepararCampos(linea, a), SepararCampos(linea, b)) << linea << " " << fusionar;
    }
  EXPECT_EQ(SepararCampos("añ;b€;;𝔸 x", {plano, false, false}), (Campos{"añ", "b€", "", "𝔸", "x"}));
  EXPECT_EQ(SepararCampos("añ;b€;;𝔸 x", {plano, true, false}), (Campos{"añ", "b€", "𝔸", "x"}));
}

TEST(ReglaDeCampos, RemovesInvisibleCharactersThatAreNotSeparators) {
  const ReglaDeCampos regla{{'\t'}, false, true};
  // Codes 0-31, 34, 127-191, 254 and 255 go, less the separators; accented letters stay.
  EXPECT_EQ(SepararCampos("\"a\x01\"\tñ±þÿé\x7F", regla), (Campos{"a", "ñé"}));
  EXPECT_EQ(SinCaracteresInvisibles("x\ty\r\"z\"", ConjuntoDeCaracteres{'\t'}), "x\tyz");
  std::string s = "\"a\";b";
  EXPECT_EQ(proximacolumna(s, {{';'}, false, true}), "a");
}

TEST(ReglaDeCampos, CountsSeparatorsWithRunsOnceWhenMerging) {
  const ReglaDeCampos separada{{';'}, false, false};
  const ReglaDeCampos fusionada{{';'}, true, false};
  EXPECT_EQ(ContarSeparadores("a;;b;", separada), 3);
  EXPECT_EQ(ContarSeparadores("a;;b;", fusionada), 2);
  EXPECT_EQ(ContarSeparadores("abc", separada), 0);
}

}  // namespace text_fields_test
}  // namespace corvana

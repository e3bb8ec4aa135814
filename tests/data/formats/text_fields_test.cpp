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
      {"\"q\";r", pyc, false, {"q", "r"}},  // a quoted field loses its quotes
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
  // The quote stays for the quote rule, unless no field can be quoted.
  EXPECT_EQ(SinCaracteresInvisibles("x\ty\r\"z\"", ConjuntoDeCaracteres{'\t'}), "x\ty\"z\"");
  EXPECT_EQ(SinCaracteresInvisibles("x\ty\r\"z\"", ConjuntoDeCaracteres{}), "xyz");
  EXPECT_EQ(SepararCampos("\"a\x01,b\"\x02,c", {{','}, false, true}), (Campos{"a,b", "c"}));
  std::string s = "\"a\";b";
  EXPECT_EQ(proximacolumna(s, {{';'}, false, true}), "a");
}

TEST(ReglaDeCampos, CountsSeparatorsWithRunsOnceWhenMerging) {
  const ReglaDeCampos separada{{';'}, false, false};
  const ReglaDeCampos fusionada{{';'}, true, false};
  EXPECT_EQ(ContarSeparadores("a;;b;", separada), 3);
  EXPECT_EQ(ContarSeparadores("a;;b;", fusionada), 2);
  EXPECT_EQ(ContarSeparadores(";;a;", separada), 3);
  EXPECT_EQ(ContarSeparadores(";;a;", fusionada), 2);
  EXPECT_EQ(ContarSeparadores("abc", separada), 0);
  EXPECT_EQ(ContarSeparadores("abc", {{}, false, false}), 0);
  // Separators inside quoted fields are the field's own.
  EXPECT_EQ(ContarSeparadores("\"a;b\";c", separada), 1);
  EXPECT_EQ(ContarSeparadores("x;\"a;b;c", separada), 1);
  EXPECT_EQ(ContarSeparadores("x\";b", separada), 1);
}

// The CSV rule: a field that begins with a double quote runs to the quote that closes it,
// "" inside it stands for one quote, separators inside it are its own; a quote elsewhere is
// a character like any other; a quote that never closes takes the rest of the line. The
// rule stands aside when the quote separates or when nothing does.
TEST(ReglaDeCampos, QuotedFieldsFollowTheCsvRule) {
  const ConjuntoDeCaracteres coma{','};
  const ConjuntoDeCaracteres espacio{' '};
  const ConjuntoDeCaracteres seccion = Otro("§");  // cut by decoded characters
  struct Caso {
    std::string linea;
    ConjuntoDeCaracteres separadores;
    bool fusionar;
    Campos campos;
    bool cerradas;
  };
  const std::vector<Caso> casos = {
      {"\"a,b\",c", coma, false, {"a,b", "c"}, true},
      {"\"1\",\"setosa\",5.1", coma, false, {"1", "setosa", "5.1"}, true},
      {"\"say \"\"hi\"\"\",1", coma, false, {"say \"hi\"", "1"}, true},
      {"\"\"\"\",x", coma, false, {"\"", "x"}, true},
      {"\"\",x,\"\"", coma, false, {"", "x", ""}, true},
      {",\"a\"", coma, false, {"a"}, true},  // the leading separator is dropped as always
      {"a,\"b\",", coma, false, {"a", "b", ""}, true},
      {"5\" pipe,\"x\"y\"", coma, false, {"5\" pipe", "xy\""}, true},  // not at the start
      {"\"ab\"cd,e", coma, false, {"abcd", "e"}, true},  // text after the closing quote
      {"\"ab\"\"\"cd\",e", coma, false, {"ab\"cd\"", "e"}, true},
      {"\"abierto,x,y", coma, false, {"abierto,x,y"}, false},
      {"x,\"abierto \"\" y", coma, false, {"x", "abierto \" y"}, false},
      {"x,\"", coma, false, {"x", ""}, false},
      {"  \"x y\"   z ", espacio, true, {"x y", "z", ""}, true},
      {"\"x y\" \"\" z", espacio, false, {"x y", "", "z"}, true},
      {"\"uno§dós\"§ñ", seccion, false, {"uno§dós", "ñ"}, true},
      {"\"uno\"x§\"d\"\"s", seccion, false, {"unox", "d\"s"}, false},
      {"a\"b\"c", {'"'}, false, {"a", "b", "c"}, true},  // the quote separates
      {"\"a\"", {}, false, {"\"", "a", "\""}, true},     // every character a field
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    const ReglaDeCampos regla{c.separadores, c.fusionar, false};
    EXPECT_EQ(SepararCampos(c.linea, regla), c.campos);
    Campos recorridos;
    const bool cerradas = RecorrerCampos(
        c.linea, regla, [&](int, std::string_view campo) { recorridos.emplace_back(campo); });
    EXPECT_EQ(recorridos, c.campos);
    EXPECT_EQ(cerradas, c.cerradas);
  }
  std::string s = "\"uno;dos\";tres";
  EXPECT_EQ(proximacolumna(s, {{';'}, false, false}), "uno;dos");
  EXPECT_EQ(s, ";tres");
  std::size_t pos = 0;
  EXPECT_EQ(CortarCampo(";\"A;B\";C", pos, {';'}, true), "A;B");
  EXPECT_EQ(pos, 6u);
}

}  // namespace text_fields_test
}  // namespace corvana

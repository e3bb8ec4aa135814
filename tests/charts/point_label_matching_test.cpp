#include "charts/point_label_matching.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvana {
namespace point_label_matching_test {

struct Caso {
  const char* nombre;
  std::vector<std::string> rotulos;
  std::vector<std::string> textos;
  TCriterioDeRotulo criterio;
  std::vector<int> esperados;
};

class RotulosQueCoincidenTest : public ::testing::TestWithParam<Caso> {};

TEST_P(RotulosQueCoincidenTest, MarcaLosRotulosQueElCriterioAcepta) {
  const Caso& c = GetParam();
  EXPECT_EQ(RotulosQueCoinciden(c.rotulos, c.textos, c.criterio), c.esperados) << c.nombre;
}

const std::vector<std::string> kRotulos = {"Abeto", "roble", "pino", "Ceibo", "haya", "tala"};

INSTANTIATE_TEST_SUITE_P(
    Criterios, RotulosQueCoincidenTest,
    ::testing::Values(
        // An A or a B anywhere, in any case; "No incluye" is exactly the rest.
        Caso{"incluye a o b", kRotulos, {"a", "b"}, crIncluye, {0, 1, 3, 4, 5}},
        Caso{"no incluye a ni b", kRotulos, {"a", "b"}, crNoIncluye, {2}},
        // Trailing and leading blanks of a text are dropped before comparing.
        Caso{"comienza con, texto con blancos", kRotulos, {"ro  ", " pi"}, crComienzaCon, {1, 2}},
        Caso{"comienza con no es incluye", kRotulos, {"b"}, crComienzaCon, {}},
        Caso{"igual compara con el texto recortado", kRotulos, {"  PINO ", "hay"}, crIgual, {2}},
        // The labels themselves are not trimmed: a label with a blank equals no trimmed text.
        Caso{"los rotulos no se recortan", {"pino ", " pino", "pino"}, {"pino"}, crIgual, {2}},
        Caso{"comienza con un rotulo con blanco delante",
             {" pino", "pino"},
             {"pino"},
             crComienzaCon,
             {1}},
        // Upper case follows the locale: the accented letters and the ñ too.
        Caso{"la enye", {"Ñandú", "ñandubay", "nandu"}, {"ñand"}, crComienzaCon, {0, 1}},
        Caso{"acentos en ambos sentidos", {"álamo", "ÁLAMO", "alamo"}, {"ÁlAmO"}, crIgual, {0, 1}},
        Caso{"sin rotulos", {}, {"a"}, crIncluye, {}},
        Caso{"sin textos no incluye ninguno", {"x", "y"}, {}, crNoIncluye, {0, 1}},
        Caso{"sin textos nada coincide", {"x", "y"}, {}, crIncluye, {}},
        Caso{"rotulo vacio", {"", "a"}, {"a"}, crNoIncluye, {0}},
        Caso{"texto mas largo que el rotulo", {"ab"}, {"abc"}, crComienzaCon, {}}));

TEST(TBuscadorDeRotulosTest, LasMayusculasDeAntemanoDanLoMismo) {
  const TBuscadorDeRotulos buscador({"eñe"}, crIncluye);
  EXPECT_TRUE(buscador.Coincide("la eñe"));
  EXPECT_TRUE(buscador.CoincideEnMayusculas("LA EÑE"));
  EXPECT_FALSE(buscador.CoincideEnMayusculas("la eñe"));
}

}  // namespace point_label_matching_test
}  // namespace corvana

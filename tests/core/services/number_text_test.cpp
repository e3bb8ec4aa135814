/*
 * Checks the conversions between text and numbers, and the two builders of short labels, against
 * tables of expected results. For real numbers, one helper sets a decimal separator and sends each
 * text through the test for a number, the repair and the conversion, so the three are compared on
 * the same input. The separator is global state, so the tests that depend on it create a regional
 * settings object first and keep it alive while they run.
 */
#include "core/services/number_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/errors.h"
#include "core/missing_value.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace number_text_test {

// One row of expectations. An empty valor means that StrToFloat must throw. reparado equals texto
// when there is nothing the repair can change.
struct Numero {
  const char* texto;
  bool esNumero;
  const char* reparado;
  std::optional<double> valor;
};

void Comprobar(char separador, std::initializer_list<Numero> casos) {
  prueba::ConfiguracionRegionalDePrueba regional(prueba::ConSeparadorDecimal(separador));
  for (const Numero& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " with '" + separador + "'");
    EXPECT_EQ(EsUnNumero(c.texto), c.esNumero);
    EXPECT_EQ(convertirnumeromalescrito(c.texto), c.reparado);
    // This asks whether the optional holds a number, not whether the number differs from zero, so
    // an expected 0.0 would still be compared.
    if (c.valor) {
      EXPECT_EQ(StrToFloat(c.texto), *c.valor);
    } else {
      EXPECT_THROW(StrToFloat(c.texto), ErrorDeConversion);
    }
  }
}

TEST(Numbers, UnderADecimalPoint) {
  // Being a number and being convertible are separate questions: "3,5" fails the check under a
  // point, yet converts to 3.5 because the repair swaps its comma. With both signs present, as in
  // "1,234.5", nothing is swapped and the conversion throws, so grouped thousands are not
  // accepted.
  Comprobar('.', {
                     {"3.5", true, "3.5", 3.5},
                     {"3,5", false, "3.5", 3.5},
                     {"1,234.5", false, "1,234.5", std::nullopt},
                     {" -2e3 ", true, " -2e3 ", -2000.0},
                     {"Inf", false, "Inf", std::nullopt},
                     {"nan", false, "nan", std::nullopt},
                     {"0x10", false, "0x10", std::nullopt},
                     {"", false, "", std::nullopt},
                 });
}

TEST(Numbers, UnderADecimalComma) {
  Comprobar(',', {
                     {"3,5", true, "3,5", 3.5},
                     {"3.5", false, "3,5", 3.5},
                     {"1.234,5", false, "1.234,5", std::nullopt},
                     {"1,5E-2", true, "1,5E-2", 0.015},
                     {"abc", false, "abc", std::nullopt},
                 });
}

TEST(Numbers, TheConversionErrorNamesTheText) {
  prueba::ConfiguracionRegionalDePrueba regional(prueba::ConSeparadorDecimal('.'));
  try {
    StrToFloat("abc");
    FAIL();
  } catch (const ErrorDeConversion& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
  }
}

TEST(Numbers, IntegersOnlyFromIntegerTexts) {
  prueba::ConfiguracionRegionalDePrueba regional(prueba::ConSeparadorDecimal('.'));
  EXPECT_EQ(StrToInt("123"), 123);
  EXPECT_EQ(StrToInt("-7"), -7);
  EXPECT_EQ(StrToInt("+7"), 7);
  // Unlike StrToFloat, which takes " -2e3 ", the integer conversion refuses a blank in front.
  // 99999999999 is above the 32-bit maximum of 2147483647 and must throw, not wrap.
  for (const char* texto : {"1.5", "1e3", "", "+", "+-5", " 5", "12a", "99999999999"})
    EXPECT_THROW(StrToInt(texto), ErrorDeConversion) << texto;
}

TEST(pvalortostring, FourDecimalsWithBoundsAtTheEnds) {
  for (const char separador : {'.', ','}) {
    prueba::ConfiguracionRegionalDePrueba regional(prueba::ConSeparadorDecimal(separador));
    // Puts the current separator into an expected text, so one list of expectations serves both
    // settings.
    auto con = [separador](std::string s) {
      for (char& c : s)
        if (c == '.') c = separador;
      return s;
    };
    // The expected bounds agree with a choice made after rounding: 0.00001 rounds to 0.0000 and
    // becomes a bound, while 0.00005 rounds to 0.0001 and is printed as it is.
    EXPECT_EQ(pvalortostring(0.00001), con("<0.0001"));
    EXPECT_EQ(pvalortostring(0.0), con("<0.0001"));
    EXPECT_EQ(pvalortostring(0.99999), con(">0.9999"));
    EXPECT_EQ(pvalortostring(1.0), con(">0.9999"));
    EXPECT_EQ(pvalortostring(0.05), con("0.0500"));
    EXPECT_EQ(pvalortostring(0.00005), con("0.0001"));  // R: sprintf("%.4f", 0.00005)
    EXPECT_EQ(pvalortostring(0.12345), con("0.1235"));  // R: sprintf("%.4f", 0.12345)
    EXPECT_EQ(pvalortostring(MissingValue), "sd");
    EXPECT_EQ(pvalortostring(0.001, 2), con("<0.01"));
    EXPECT_EQ(pvalortostring(0.996, 2), con(">0.99"));
    EXPECT_EQ(pvalortostring(std::numeric_limits<double>::quiet_NaN()), "sd");
    EXPECT_EQ(pvalortostring(std::numeric_limits<double>::infinity()), "INF");
  }
}

TEST(PrepararEtiqueta, ShortensTheLabelInItsMiddleWhenItDoesNotFit) {
  // The room is ancho less the length of valor less 2. A cut label takes h + 1 + h characters:
  // with h = 4 that is 9, and with a blank and "12" it fills the 12 exactly. In the last row the
  // room is 2 - 4 - 2 = -4, which must behave like h = 0. Mode 2 puts the label first, 0 and 1 the
  // value.
  const struct {
    const char* etiqueta;
    const char* valor;
    int modo;
    int ancho;
    const char* resultado;
  } casos[] = {
      // room = 12 - 2 - 2 = 8 >= 6: the label stays.
      {"Tratam", "12", 2, 12, "Tratam 12"},
      {"Tratam", "12", 1, 12, "12 Tratam"},
      // room = 8 < 10, h = 4: first and last 4 characters.
      {"Tratamient", "12", 2, 12, "Trat ient 12"},
      {"Tratamient", "12", 0, 12, "12 Trat ient"},
      // Characters, not bytes: "ñ" counts once.
      {"Señoríales", "12", 2, 12, "Seño ales 12"},
      // room = 1, h = 0: a blank alone.
      {"Tratamiento", "1234", 2, 7, "  1234"},
      {"abc", "1234", 2, 2, "  1234"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.etiqueta);
    EXPECT_EQ(PrepararEtiqueta(c.etiqueta, c.valor, c.modo, c.ancho), c.resultado);
  }
}

TEST(LabelComparaciones, SixtyLettersThenPoints) {
  // One cycle has 61 symbols: 25 capitals without V, 26 small letters and 10 digits. Each full
  // cycle adds a point in front, so 120 = 61 + 59 gives ".8".
  const struct {
    int n;
    const char* etiqueta;
  } casos[] = {{0, "A"},  {20, "U"}, {21, "W"},  {24, "Z"},   {25, "a"},   {50, "z"},   {51, "0"},
               {59, "8"}, {60, "9"}, {61, ".A"}, {120, ".8"}, {121, ".9"}, {122, "..A"}};
  for (const auto& c : casos) EXPECT_EQ(LabelComparaciones(c.n), c.etiqueta) << c.n;
  for (int n = 0; n < 200; ++n) EXPECT_EQ(LabelComparaciones(n).find('V'), std::string::npos);
}

}  // namespace number_text_test
}  // namespace corvana

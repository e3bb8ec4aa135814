/*
 * Checks the reading of numbers from text and the three ways of writing them: general, fixed and
 * with an exponent. Tables pin the accepted grammar, the rounding and the shape of each text, and
 * a random run compares the reader with std::from_chars bit by bit. The decimal separator is an
 * argument throughout, so the same value is tried with a point and a comma. One test joins both
 * directions by reading back what the general writer produced.
 */
#include "core/services/number_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace corvana::RtlFormat {
namespace number_conversion_test {

// One text, the separator it is read with and the expected value; nullopt means that the text must
// be refused.
struct Lectura {
  const char* texto;
  char separador;
  std::optional<double> valor;
};

TEST(TextoAReal, AcceptsExactlyTheNumberGrammar) {
  // Spaces around a number are dropped but a tab is not. The two ends of the range differ:
  // "1e-400" is too small and reads as 0, while "1e400" is too large and is refused.
  const Lectura casos[] = {
      {"3.5", '.', 3.5},
      {"3,5", ',', 3.5},
      {"  -3.5  ", '.', -3.5},
      {"+2", '.', 2.0},
      {".5", '.', 0.5},
      {"5.", '.', 5.0},
      {"1e3", '.', 1000.0},
      {"1,5E-2", ',', 0.015},
      {"-2.5e+2", '.', -250.0},
      {"007", '.', 7.0},
      {"1e-400", '.', 0.0},
      {"0", ',', 0.0},
      // Not numbers: the other separator, thousands separators, words and forms that the
      // standard converters would accept.
      {"3,5", '.', std::nullopt},
      {"3.5", ',', std::nullopt},
      {"1,234.5", '.', std::nullopt},
      {"1.234,5", ',', std::nullopt},
      {"", '.', std::nullopt},
      {"   ", '.', std::nullopt},
      {".", '.', std::nullopt},
      {"-", '.', std::nullopt},
      {"1e", '.', std::nullopt},
      {"1e+", '.', std::nullopt},
      {"e5", '.', std::nullopt},
      {"inf", '.', std::nullopt},
      {"Inf", '.', std::nullopt},
      {"nan", '.', std::nullopt},
      {"infinity", '.', std::nullopt},
      {"0x1A", '.', std::nullopt},
      {"1 2", '.', std::nullopt},
      {"--1", '.', std::nullopt},
      {"1e400", '.', std::nullopt},
      {"\t1", '.', std::nullopt},
      {"1.2.3", '.', std::nullopt},
  };
  for (const Lectura& c : casos) {
    SCOPED_TRACE(std::string("'") + c.texto + "' with '" + c.separador + "'");
    // The optionals are compared whole, so a refused text can never pass for one that reads as 0.
    EXPECT_EQ(TextoAReal(c.texto, c.separador), c.valor);
  }
}

TEST(TextoAReal, ReadsTheNearestDouble) {
  EXPECT_EQ(TextoAReal("0.1", '.'), 0.1);
  // This is 2^100 written out in its 31 digits. A double holds it exactly, so a digit lost on the
  // way would show.
  EXPECT_EQ(TextoAReal("-1267650600228229401496703205376", '.'), -0x1p100);
  EXPECT_EQ(TextoAReal("1.7976931348623157e308", '.'), std::numeric_limits<double>::max());
}

// Short decimals are read without the standard converter; every one must still be the
// converter's correctly rounded double, bit for bit (the sign of a zero included), with either
// decimal separator, and so must the longer ones that go to the converter.
TEST(TextoAReal, ShortDecimalsAreTheConvertersDoubleBitForBit) {
  // The fixed seed gives the same texts on each run, so a failure can be repeated. The high bits
  // are used because the low ones of such a generator repeat after short cycles; the shift by 33
  // leaves 31 bits, which fit in an int.
  std::uint64_t semilla = 0x9E3779B97F4A7C15ull;
  const auto azar = [&](int n) {
    semilla = semilla * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((semilla >> 33) % static_cast<std::uint64_t>(n));
  };
  for (int caso = 0; caso < 200000; ++caso) {
    const int digitos = 1 + azar(18);
    std::string texto = azar(3) == 0 ? "-" : "";
    // Runs from -1 to digitos. With three digits, 0 gives ".123", 1 and 2 fall inside, and 3 gives
    // "123.", which is added after the loop.
    const int punto = azar(digitos + 2) - 1;  // -1: no separator
    for (int k = 0; k < digitos; ++k) {
      if (k == punto) texto += '.';
      // A quarter of the digits are forced to zero, about a third in all with the random ones, so
      // leading and trailing zeros and whole zeros come up often.
      texto += static_cast<char>('0' + (azar(4) == 0 ? 0 : azar(10)));
    }
    if (punto == digitos) texto += '.';
    double esperado = 0;
    // from_chars knows only the point, so the text is built with one and the separator is replaced
    // later in a copy. Checking fin makes sure that the whole text was read, not just its
    // beginning.
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), esperado);
    ASSERT_TRUE(error == std::errc() && fin == texto.data() + texto.size()) << texto;
    for (const char separador : {'.', ','}) {
      std::string escrito = texto;
      std::replace(escrito.begin(), escrito.end(), '.', separador);
      const std::optional<double> leido = TextoAReal(escrito, separador);
      ASSERT_TRUE(leido.has_value()) << escrito;
      // Compared as bits because == takes 0.0 and -0.0 for equal.
      ASSERT_EQ(std::bit_cast<std::uint64_t>(*leido), std::bit_cast<std::uint64_t>(esperado))
          << escrito;
    }
  }
}

// Blanks around a number and a "+" sign change nothing, on either side of the 15 digits up
// to which a number is read in one pass, and a negative zero keeps its sign.
TEST(TextoAReal, BlanksAndSignsReadAsTheBareNumber) {
  for (const std::string numero : {"123456789012.345", "1234567890123.456", "0.000000000000001",
                                   "0.0000000000000001", "42", "7.", ".25"}) {
    SCOPED_TRACE(numero);
    const std::optional<double> solo = TextoAReal(numero, '.');
    ASSERT_TRUE(solo.has_value());
    // A refused text becomes -1 through value_or. None of the numbers is -1, so the refusal shows
    // up as a failed comparison.
    for (const std::string& escrito : {"  " + numero, numero + "  ", " +" + numero + " "})
      EXPECT_EQ(std::bit_cast<std::uint64_t>(TextoAReal(escrito, '.').value_or(-1)),
                std::bit_cast<std::uint64_t>(*solo))
          << escrito;
    EXPECT_EQ(TextoAReal(" -" + numero, '.'), -*solo);
  }
  const std::optional<double> ceroNegativo = TextoAReal("-0.0", '.');
  ASSERT_TRUE(ceroNegativo.has_value());
  EXPECT_TRUE(*ceroNegativo == 0 && std::signbit(*ceroNegativo));
  // Blanks are allowed only around the number, not between the sign and the digits or before the
  // separator.
  EXPECT_EQ(TextoAReal("+ 1", '.'), std::nullopt);
  EXPECT_EQ(TextoAReal("1 .5", '.'), std::nullopt);
}

TEST(EscribirGeneral, FifteenSignificantDigitsShortestForm) {
  const struct {
    double x;
    char separador;
    const char* texto;
  } casos[] = {
      {0.0, '.', "0"},
      {-0.0, '.', "0"},
      {1.0, '.', "1"},
      {-2.5, ',', "-2,5"},
      {0.1, '.', "0.1"},
      {1.0 / 3.0, '.', "0.333333333333333"},  // R: sprintf("%.15g", 1/3)
      {0.1 + 0.2, '.', "0.3"},                // R: sprintf("%.15g", 0.1+0.2)
      {43831.0, '.', "43831"},
      {123456789012345.0, '.', "123456789012345"},
      {1234567890123456.0, '.', "1.23456789012346E15"},
      {1e20, '.', "1E20"},
      {0.00001, '.', "0.00001"},
      {0.000015, ',', "0,000015"},
      {1.5e-7, '.', "1.5E-7"},
      {-0x1p100, '.', "-1.26765060022823E30"},
      {std::numeric_limits<double>::quiet_NaN(), '.', "NAN"},
      {-std::numeric_limits<double>::infinity(), '.', "-INF"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(EscribirGeneral(c.x, c.separador), c.texto);
  }
}

// Fewer significant digits move the change to scientific notation with them.
TEST(EscribirGeneral, ChosenSignificantDigits) {
  // Rounding comes before the choice of notation. At 10 digits 9.99999999996 carries to 10 and is
  // written so. 1234567890.4 has exponent 9 and stays plain, while 12345678901 has exponent 10 and
  // turns scientific, losing its final zero. Zeros before the first digit do not count, as in
  // 0.02499782517.
  const struct {
    double x;
    int digitos;
    const char* texto;
  } casos[] = {
      {0.97500217483, 10, "0.9750021748"},
      {0.02499782516549, 10, "0.02499782517"},
      {1 - 0.999999999, 10, "9.999999717E-10"},  // R: sprintf("%.10g", 1 - 0.999999999)
      {0.623046875, 10, "0.623046875"},
      {1234567890.4, 10, "1234567890"},
      {12345678901.0, 10, "1.23456789E10"},
      {0.000012345678912, 10, "0.00001234567891"},
      {9.99999999996, 10, "10"},
      {1.0 / 3.0, 40, "0.333333333333333"},  // at most 15
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(EscribirGeneral(c.x, '.', c.digitos), c.texto);
  }
}

// Fifteen digits do not always return the same double, so equality would be too strict. Rounding
// there moves a value by at most 5e-15 of its size, which the 1e-14 limit leaves room for.
TEST(EscribirGeneral, ReadsBackWithinFifteenDigits) {
  for (const double x : {0.1, 2.0 / 3.0, 1e-300, 6.02214076e23, 123.456, -9.99999999999999e-6}) {
    const auto leido = TextoAReal(EscribirGeneral(x, '.'), '.');
    ASSERT_TRUE(leido.has_value());
    EXPECT_NEAR(*leido, x, std::abs(x) * 1e-14);
  }
}

TEST(EscribirFijo, ExactHalvesGoToEven) {
  // Values such as 0.125 and 2.5 are exact in binary, so they are true halves: 2.5 goes down to 2
  // and 3.5 up to 4. Trailing zeros are kept, a negative value that rounds to zero loses its sign,
  // and a negative count of decimals acts as 0.
  const struct {
    double x;
    int decimales;
    char separador;
    const char* texto;
  } casos[] = {
      {0.125, 2, '.', "0.12"},  // R: sprintf("%.2f", 0.125)
      {2.5, 0, '.', "2"},       // R: sprintf("%.0f", 2.5)
      {3.5, 0, '.', "4"},       // R: sprintf("%.0f", 3.5)
      {0.05, 4, '.', "0.0500"},
      {0.05, 4, ',', "0,0500"},
      {-0.001, 2, '.', "0.00"},
      {-1.25, 1, ',', "-1,2"},
      {1234567.891, 2, '.', "1234567.89"},
      {7.0, -3, '.', "7"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(EscribirFijo(c.x, c.decimales, c.separador), c.texto);
  }
}

TEST(EscribirExponente, SignificantDigitsAndTwoExponentDigits) {
  // The count includes the digit before the separator, so 3 gives two decimals, and 0 is taken as
  // 1. The exponent has a sign and at least two digits, growing to three for 1E-300. Negative zero
  // is written without its sign.
  const struct {
    double x;
    int significativos;
    char separador;
    const char* texto;
  } casos[] = {
      {1.234e-7, 3, '.', "1.23E-07"},  // R: sprintf("%.2E", 1.234e-7)
      {1.234e-7, 3, ',', "1,23E-07"},
      {0.001234, 1, '.', "1E-03"},  // R: sprintf("%.0E", 0.001234)
      {0.0, 1, '.', "0E+00"},       // R: sprintf("%.0E", 0)
      {-0.0, 3, '.', "0.00E+00"},
      {0.125, 2, '.', "1.2E-01"},           // R: sprintf("%.1E", 0.125)
      {-98765.4321, 4, '.', "-9.877E+04"},  // R: sprintf("%.3E", -98765.4321)
      {1e-300, 0, '.', "1E-300"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(EscribirExponente(c.x, c.significativos, c.separador), c.texto);
  }
}

}  // namespace number_conversion_test
}  // namespace corvana::RtlFormat

// The number texts of axis labels: fixed and exponent notation, halves away from zero,
// either decimal separator.
#include "charts/scale_number_format.h"

#include <gtest/gtest.h>

namespace corvana {
namespace scale_number_format_test {

struct Caso {
  double valor;
  TFloatFormat formato;
  int precision;
  int digitos;
  char separador;
  const char* texto;
};

TEST(TextoDeEscala, EscribeCadaFormato) {
  const Caso casos[] = {
      // Fixed: exact halves go away from zero, where the even rule gives 0.12 and 2.
      {0.125, ffFixed, 18, 2, '.', "0.13"},
      {0.375, ffFixed, 18, 2, '.', "0.38"},
      {2.5, ffFixed, 18, 0, '.', "3"},
      {-2.5, ffFixed, 18, 0, '.', "-3"},
      {0.25, ffFixed, 18, 2, ',', "0,25"},
      {0, ffFixed, 18, 2, '.', "0.00"},
      {-0.001, ffFixed, 18, 2, '.', "0.00"},
      {0.006, ffFixed, 18, 2, '.', "0.01"},
      {0.0004, ffFixed, 18, 2, '.', "0.00"},
      {999.96, ffFixed, 18, 1, '.', "1000.0"},
      {-50005.25, ffFixed, 18, 0, '.', "-50005"},
      {1050000.25, ffFixed, 18, 0, '.', "1050000"},
      // 1.005 is stored just below the half: it stays down.
      {1.005, ffFixed, 18, 2, '.', "1.00"},
      // More decimals than 18 are written as 18.
      {0.5, ffFixed, 18, 999, '.', "0.500000000000000000"},
      // An integer part longer than the precision turns to exponent notation.
      {123456, ffFixed, 3, 2, '.', "1.23E+05"},
      {123, ffFixed, 3, 2, '.', "123.00"},
      // Exponent: one digit, precision - 1 more, at least D exponent digits.
      {1234, ffExponent, 3, 2, '.', "1.23E+03"},
      {1235, ffExponent, 3, 2, '.', "1.24E+03"},
      {-0.000123456, ffExponent, 4, 2, ',', "-1,235E-04"},
      {9.999, ffExponent, 3, 2, '.', "1.00E+01"},
      {5, ffExponent, 1, 3, '.', "5E+000"},
      {0, ffExponent, 3, 2, '.', "0.00E+00"},
      {1e100, ffExponent, 2, 2, '.', "1.0E+100"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TextoDeEscala(c.valor, c.formato, c.precision, c.digitos, c.separador), c.texto)
        << c.valor << " " << c.formato << " " << c.precision << " " << c.digitos;
}

}  // namespace scale_number_format_test
}  // namespace corvana

// The general format writes most values by exact integer rounding rather than through the
// standard fixed-precision conversion. Its texts must be the very texts the conversion gave,
// so the routine as it was before is kept here as the reference and both are compared, byte
// for byte, over a table of hard values and a large random sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/services/number_conversion.h"

namespace corvana::RtlFormat {
namespace general_format_identity_test {

// The general format through std::to_chars' scientific form with `significativos - 1`
// decimals, as the program wrote it before the integer rounding.
std::string Referencia(double x, char separadorDecimal, int significativos) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  if (x == 0) return "0";
  significativos = std::clamp(significativos, 1, 15);
  // The digits and the exponent of the scientific form, then the text built in a buffer on
  // the stack: a table of a million numbers so allocates only the cells' own texts.
  char buf[64];
  const auto r =
      std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, significativos - 1);
  const char* const e = std::find(buf, r.ptr, 'e');
  char digitos[16];
  int n = 0;
  for (const char* c = buf; c != e; ++c)
    if (*c >= '0' && *c <= '9') digitos[n++] = *c;
  while (n > 1 && digitos[n - 1] == '0') --n;
  int exponente = 0;
  std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), r.ptr, exponente);
  char out[48];
  char* o = out;
  if (buf[0] == '-') *o++ = '-';
  const auto copiar = [&o, &digitos](int desde, int hasta) {
    o = std::copy(digitos + desde, digitos + hasta, o);
  };
  if (exponente >= -5 && exponente < significativos) {
    if (exponente >= 0) {
      const int enteros = exponente + 1;
      copiar(0, std::min(n, enteros));
      if (n < enteros) o = std::fill_n(o, enteros - n, '0');
      if (n > enteros) {
        *o++ = separadorDecimal;
        copiar(enteros, n);
      }
    } else {
      *o++ = '0';
      *o++ = separadorDecimal;
      o = std::fill_n(o, -exponente - 1, '0');
      copiar(0, n);
    }
  } else {
    *o++ = digitos[0];
    if (n > 1) {
      *o++ = separadorDecimal;
      copiar(1, n);
    }
    *o++ = 'E';
    o = std::to_chars(o, out + sizeof out, exponente).ptr;
  }
  return std::string(out, o);
}

// Every number of significant digits a caller may ask for, the clamped ones included.
constexpr int kMenosDigitos = -1;
constexpr int kMasDigitos = 17;

void CompararEnTodo(double x) {
  for (const double v : {x, -x})
    for (int p = kMenosDigitos; p <= kMasDigitos; ++p)
      for (const char separador : {'.', ','})
        ASSERT_EQ(EscribirGeneral(v, separador, p), Referencia(v, separador, p))
            << std::hexfloat << v << " with " << p << " digits";
}

std::vector<double> ValoresDificiles() {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> v = {0.0,
                           -0.0,
                           std::numeric_limits<double>::quiet_NaN(),
                           inf,
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::max(),
                           std::nextafter(std::numeric_limits<double>::min(), 0.0),
                           std::nextafter(std::numeric_limits<double>::min(), 1.0),
                           0x1p52,
                           0x1p53,
                           0x1p63,
                           0x1p64,
                           0x1p-64,
                           0x1p-70,
                           0x1p-1022,
                           1.0 / 3.0,
                           2.0 / 3.0,
                           0.1 + 0.2,
                           9007199254740993.0,
                           999999999999999.4,
                           999999999999999.5,
                           999999999999999.6,
                           99999999999999.95,
                           0.000009999999999999995,
                           0.00001,
                           0.0000099999999999999,
                           4.35,
                           1.005,
                           2.675,
                           1e23,
                           5e-324,
                           8.41e21,
                           123456789012345678.0};
  // Powers of ten and their neighbours: the first digit's exponent changes there.
  for (int e = -330; e <= 310; ++e) {
    const double p = std::pow(10.0, e);
    for (const double q : {p, std::nextafter(p, 0.0), std::nextafter(p, inf)}) v.push_back(q);
  }
  // Values that round up to the next power of ten at some number of digits.
  for (int d = 1; d <= 18; ++d) {
    const double nueves = std::pow(10.0, d) - 1;
    for (int e = -22; e <= 22; ++e) {
      const double q = nueves * std::pow(10.0, e - d);
      for (const double r : {q, std::nextafter(q, 0.0), std::nextafter(q, inf)}) v.push_back(r);
    }
  }
  // Decimals that doubles miss (0.1, 0.15, 0.35, ...) and exact halves at every position:
  // the ties that go to even in the reference.
  for (int k = 1; k <= 2000; ++k)
    for (int j = 0; j <= 20; ++j) {
      v.push_back(k / std::pow(10.0, j));
      v.push_back((2 * k + 1) / std::pow(2.0, j + 1));
      v.push_back((k + 0.5) * std::pow(10.0, j - 10));
    }
  // Around each power of two from the subnormals to the largest.
  for (int e = -1074; e <= 1023; ++e) {
    const double p = std::ldexp(1.0, e);
    for (const double q : {p, std::nextafter(p, 0.0), std::nextafter(p, inf), p * 1.5})
      v.push_back(q);
  }
  return v;
}

TEST(EscribirGeneral, IdenticalToTheStandardConversionOnHardValues) {
  for (const double x : ValoresDificiles()) {
    CompararEnTodo(x);
    if (HasFatalFailure()) return;
  }
}

TEST(EscribirGeneral, IdenticalToTheStandardConversionOnRandomValues) {
  std::uint64_t semilla = 0x2545F4914F6CDD1Dull;
  const auto azar = [&] {
    semilla ^= semilla << 13;
    semilla ^= semilla >> 7;
    semilla ^= semilla << 17;
    return semilla;
  };
  for (int caso = 0; caso < 300000; ++caso) {
    double x = 0;
    switch (caso % 4) {
      case 0:  // any bit pattern: every exponent, subnormals, NaNs and infinities
        x = std::bit_cast<double>(azar());
        break;
      case 1:  // the range tables mostly hold, evenly in the exponent
        x = std::ldexp(1.0 + static_cast<double>(azar() >> 12) * 0x1p-52,
                       static_cast<int>(azar() % 120) - 70);
        break;
      case 2: {  // short decimals, the texts people type and the reader gives back
        const double entero = static_cast<double>(azar() % 100000000000000000ull);
        x = entero / std::pow(10.0, static_cast<int>(azar() % 25));
        break;
      }
      default:  // dyadic fractions, exact ties at some number of digits
        x = std::ldexp(static_cast<double>(azar() % 100000000), -static_cast<int>(azar() % 40));
        break;
    }
    const int p = static_cast<int>(azar() % (kMasDigitos - kMenosDigitos + 1)) + kMenosDigitos;
    const char separador = azar() % 2 ? '.' : ',';
    ASSERT_EQ(EscribirGeneral(x, separador, p), Referencia(x, separador, p))
        << std::hexfloat << x << " with " << p << " digits";
    if (caso % 8 == 0) {
      CompararEnTodo(x);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace general_format_identity_test
}  // namespace corvana::RtlFormat

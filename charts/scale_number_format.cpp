#include "charts/scale_number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace corvana {

namespace {

constexpr int MaximoDeCifras = 18;

// The decimal digits of |x| and the power of ten of the first one: x = 0.d1d2... × 10^(e+1).
struct Cifras {
  std::string digitos;
  int exponente = 0;
};

Cifras CifrasExactas(double x) {
  // Sixty significant digits are far more than a double holds, so a tie shows as a 5
  // followed by zeros, and anything above it as a 5 followed by some other digit.
  char texto[96];
  const auto r =
      std::to_chars(texto, texto + sizeof texto, std::fabs(x), std::chars_format::scientific, 60);
  const std::string s(texto, r.ptr);
  const std::size_t e = s.find('e');
  Cifras c;
  c.digitos = s.substr(0, 1) + s.substr(2, e - 2);
  c.exponente = std::atoi(s.c_str() + e + 1);
  if (x == 0) c.digitos = std::string(c.digitos.size(), '0');
  return c;
}

// Keeps the first n digits, the next one deciding: 5 and above round up, away from zero.
// A carry past the first digit raises the exponent. n may be 0 or negative.
Cifras Redondear(Cifras c, int n) {
  if (n < 0) return {std::string(), c.exponente};
  const bool arriba = n < static_cast<int>(c.digitos.size()) && c.digitos[n] >= '5';
  c.digitos.resize(static_cast<std::size_t>(n));
  if (!arriba) return c;
  int i = n - 1;
  for (; i >= 0 && c.digitos[i] == '9'; --i) c.digitos[i] = '0';
  if (i >= 0) {
    ++c.digitos[i];
  } else {
    c.digitos.insert(c.digitos.begin(), '1');
    c.digitos.pop_back();
    ++c.exponente;
    if (n == 0) c.digitos = "1";
  }
  return c;
}

bool TodoCeros(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char d) { return d == '0'; });
}

std::string Exponente(double x, int precision, int digitos, char separador) {
  precision = std::clamp(precision, 1, MaximoDeCifras);
  Cifras c = Redondear(CifrasExactas(x), precision);
  const bool cero = TodoCeros(c.digitos);
  if (cero) c.exponente = 0;
  std::string out = x < 0 && !cero ? "-" : "";
  out += c.digitos[0];
  if (precision > 1) out += separador + c.digitos.substr(1);
  out += c.exponente < 0 ? "E-" : "E+";
  std::string e = std::to_string(std::abs(c.exponente));
  if (static_cast<int>(e.size()) < digitos)
    e.insert(0, static_cast<std::size_t>(digitos) - e.size(), '0');
  return out + e;
}

std::string Fijo(double x, int precision, int decimales, char separador) {
  decimales = std::clamp(decimales, 0, MaximoDeCifras);
  precision = std::clamp(precision, 1, MaximoDeCifras);
  const Cifras exactas = CifrasExactas(x);
  // Digits kept: the integer ones and the decimals.
  Cifras c = Redondear(exactas, exactas.exponente + 1 + decimales);
  if (c.exponente + 1 > precision) return Exponente(x, precision, decimales, separador);
  // Lay the kept digits out in a field of integer digits (at least one) and decimals.
  const int enteras = std::max(c.exponente + 1, 1);
  std::string campo(static_cast<std::size_t>(enteras + decimales), '0');
  for (int k = 0; k < static_cast<int>(c.digitos.size()); ++k) {
    const int posicion = enteras - 1 - c.exponente + k;
    if (posicion >= 0 && posicion < static_cast<int>(campo.size())) campo[posicion] = c.digitos[k];
  }
  std::string out = x < 0 && !TodoCeros(campo) ? "-" : "";
  out += campo.substr(0, static_cast<std::size_t>(enteras));
  if (decimales > 0) out += separador + campo.substr(static_cast<std::size_t>(enteras));
  return out;
}

}  // namespace

std::string TextoDeEscala(double valor, TFloatFormat formato, int precision, int digitos,
                          char separadorDecimal) {
  if (formato == ffExponent) return Exponente(valor, precision, digitos, separadorDecimal);
  return Fijo(valor, precision, digitos, separadorDecimal);
}

}  // namespace corvana

#include "core/services/number_conversion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/services/significant_digits.h"

namespace corvana::RtlFormat {

namespace {

bool EsDigito(char c) { return c >= '0' && c <= '9'; }

std::optional<std::string> NoFinito(double x) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
  return std::nullopt;
}

// Any number text, by the grammar on the text itself and then std::from_chars on the
// number's own characters, copied only when they are not already in its form (a "+" sign or
// a decimal separator other than the point), so that no text allocates. Kept out of line:
// its frame would otherwise be set up for every short number too.
[[gnu::noinline]] std::optional<double> NumeroGeneral(std::string_view t, char separadorDecimal) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  std::size_t inicio = i;
  bool negativo = false;
  bool conMas = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    negativo = t[i] == '-';
    conMas = !negativo;
    ++i;
  }
  if (conMas) inicio = i;
  int digitos = 0;
  // Decimal exponent of the first significant digit, to tell underflow from overflow.
  long magnitud = 0;
  bool significativo = false;
  while (i < t.size() && EsDigito(t[i])) {
    if (t[i] != '0' || significativo) {
      if (significativo) ++magnitud;
      significativo = true;
    }
    ++i;
    ++digitos;
  }
  std::size_t separador = std::string_view::npos;
  if (i < t.size() && t[i] == separadorDecimal) {
    separador = i++;
    while (i < t.size() && EsDigito(t[i])) {
      if (!significativo) {
        --magnitud;
        significativo = t[i] != '0';
      }
      ++i;
      ++digitos;
    }
  }
  if (digitos == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    bool exponenteNegativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) exponenteNegativo = t[i++] == '-';
    const std::size_t inicioExponente = i;
    long exponente = 0;
    while (i < t.size() && EsDigito(t[i])) {
      if (exponente < 100000) exponente = exponente * 10 + (t[i] - '0');
      ++i;
    }
    if (i == inicioExponente) return std::nullopt;
    magnitud += exponenteNegativo ? -exponente : exponente;
  }
  const std::size_t fin = i;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i != t.size()) return std::nullopt;
  std::string_view numero = t.substr(inicio, fin - inicio);
  char corto[64];
  std::string largo;
  if (separador != std::string_view::npos && separadorDecimal != '.') {
    char* destino = corto;
    if (numero.size() > sizeof corto) {
      largo.resize(numero.size());
      destino = largo.data();
    }
    numero.copy(destino, numero.size());
    destino[separador - inicio] = '.';
    numero = std::string_view(destino, numero.size());
  }
  double valor = 0;
  const auto [hasta, ec] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
  if (ec == std::errc::result_out_of_range) {
    if (magnitud > 0) return std::nullopt;
    return negativo ? -0.0 : 0.0;
  }
  if (ec != std::errc() || hasta != numero.data() + numero.size()) return std::nullopt;
  return valor;
}

}  // namespace

std::optional<double> TextoAReal(std::string_view t, char separadorDecimal) {
  // A number of at most 15 digits without exponent (what the cells of a table mostly hold)
  // is read in this one pass: its digits as an integer below 2^53 and a power of ten up to
  // 10^15 are both exact doubles, so their one quotient is the correctly rounded value, the
  // same that std::from_chars gives. Every other text goes to the general reader.
  static constexpr double potencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const char* p = t.data();
  const char* const fin = p + t.size();
  while (p != fin && *p == ' ') ++p;
  bool negativo = false;
  if (p != fin && (*p == '+' || *p == '-')) negativo = *p++ == '-';
  std::uint64_t digitos = 0;
  // Appends the digits from p on to `digitos`, leaving p at the first other character.
  const auto leerCifras = [&p, fin, &digitos] {
    for (; p != fin; ++p) {
      const unsigned cifra = static_cast<unsigned char>(*p) - unsigned{'0'};
      if (cifra > 9) break;
      digitos = digitos * 10 + cifra;
    }
  };
  const char* const enteros = p;
  leerCifras();
  std::ptrdiff_t cuantos = p - enteros;
  std::ptrdiff_t decimales = 0;
  if (p != fin && *p == separadorDecimal) {
    const char* const fraccion = ++p;
    leerCifras();
    decimales = p - fraccion;
    cuantos += decimales;
  }
  while (p != fin && *p == ' ') ++p;
  if (p != fin || cuantos == 0 || cuantos > 15) return NumeroGeneral(t, separadorDecimal);
  const double valor = static_cast<double>(digitos) / potencias[decimales];
  return negativo ? -valor : valor;
}

std::string EscribirGeneral(double x, char separadorDecimal, int significativos) {
  if (auto especial = NoFinito(x)) return *especial;
  if (x == 0) return "0";
  significativos = std::clamp(significativos, 1, 15);
  // The digits and the exponent, then the text built in a buffer on the stack: a table of a
  // million numbers so allocates only the cells' own texts.
  const CifrasSignificativas c = Cifras(x, significativos);
  const char* const digitos = c.digitos;
  // Trailing zeros are dropped.
  int n = c.n;
  while (n > 1 && digitos[n - 1] == '0') --n;
  const int exponente = c.exponente;
  char out[48];
  char* o = out;
  if (std::signbit(x)) *o++ = '-';
  // At most 15 digits, copied as one block of 16 that the next writes overwrite.
  const auto copiar = [&o, digitos](int desde, int hasta) {
    std::memcpy(o, digitos + desde, 16);
    o += hasta - desde;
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

std::string EscribirFijo(double x, int decimales, char separadorDecimal) {
  if (auto especial = NoFinito(x)) return *especial;
  decimales = std::max(decimales, 0);
  // Room for the 309 digits of the largest double, its sign and point, and the decimals:
  // on the stack for the usual few decimals, so that writing a million cells allocates
  // only their texts.
  const std::size_t espacio = static_cast<std::size_t>(decimales) + 320;
  char corto[400];
  std::string largo;
  if (espacio > sizeof corto) largo.resize(espacio);
  char* const buf = largo.empty() ? corto : largo.data();
  const auto r = std::to_chars(buf, buf + espacio, x, std::chars_format::fixed, decimales);
  std::string_view escrito(buf, static_cast<std::size_t>(r.ptr - buf));
  if (escrito.front() == '-' && escrito.find_first_of("123456789") == std::string_view::npos)
    escrito.remove_prefix(1);
  // A text of the exact length, so that texts written into table cells hold no spare room.
  std::string texto(escrito);
  if (const std::size_t punto = texto.find('.'); punto != std::string::npos)
    texto[punto] = separadorDecimal;
  return texto;
}

std::string EscribirExponente(double x, int significativos, char separadorDecimal) {
  if (auto especial = NoFinito(x)) return *especial;
  char buf[64];
  const int decimales = std::clamp(significativos, 1, 40) - 1;
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, decimales);
  std::string out(buf, static_cast<std::size_t>(r.ptr - buf));
  const std::size_t e = out.find('e');
  if (out.front() == '-' && out.find_first_of("123456789") >= e) out.erase(0, 1);
  if (const std::size_t punto = out.find('.'); punto != std::string::npos)
    out[punto] = separadorDecimal;
  out[out.find('e')] = 'E';
  return out;
}

}  // namespace corvana::RtlFormat

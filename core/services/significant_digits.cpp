#include "core/services/significant_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace corvana::RtlFormat {

namespace {

// The n decimal digits of v < 10^n, leading zeros included, two at a time and in 32-bit
// arithmetic, which costs a fraction of the general integer conversion's divisions.
void EscribirCifras(std::uint64_t v, int n, char* d) {
  static constexpr char pares[] =
      "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243"
      "4445464748495051525354555657585960616263646566676869707172737475767778798081828384858687"
      "888990919293949596979899";
  while (n > 8) {
    auto ocho = static_cast<std::uint32_t>(v % 100000000);
    v /= 100000000;
    for (int i = 0; i < 4; ++i, ocho /= 100)
      std::memcpy(d + n - 2 - 2 * i, pares + 2 * (ocho % 100), 2);
    n -= 8;
  }
  auto resto = static_cast<std::uint32_t>(v);
  for (; n >= 2; n -= 2, resto /= 100) std::memcpy(d + n - 2, pares + 2 * (resto % 100), 2);
  if (n == 1) d[0] = static_cast<char>('0' + resto);
}

// The rounding by exact integer arithmetic, for the values whose digits are the integer part
// of |x|·10^k with 0 <= k <= 19 (from about 1e-19 to 1e15 at 15 digits, what tables mostly
// hold): |x| = m·2^-s, so m·10^k fits in 128 bits and its last s bits tell the rounding
// exactly, ties to even as std::to_chars rounds them. Several times faster than the standard
// fixed-precision conversion; false for any other value, which that conversion then writes.
bool CifrasExactas(double x, int significativos, CifrasSignificativas& c) {
  static constexpr auto potencias = [] {
    std::array<std::uint64_t, 20> p{1};
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
  }();
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  const int campo = static_cast<int>((bits >> 52) & 0x7ff);
  if (campo == 0 || campo == 0x7ff) return false;
  const std::uint64_t mantisa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int s = 1075 - campo;
  if (s <= 0 || s > 120) return false;
  // 2^b <= |x| < 2^(b+1) puts the first digit's exponent at floor(b·log10 2) or one above.
  const int b = campo - 1023;
  int exponente = (b * 315653) >> 20;
  const std::uint64_t menor = potencias[significativos - 1];
  const std::uint64_t mayor = potencias[significativos];
  using u128 = unsigned __int128;
  for (int intento = 0; intento < 2; ++intento) {
    const int k = significativos - 1 - exponente;
    if (k < 0 || k > 19) return false;
    const u128 producto = static_cast<u128>(mantisa) * potencias[k];
    const u128 cociente = producto >> s;
    if (cociente >= mayor) {
      ++exponente;
      continue;
    }
    // The estimate is never too high: 10^exponente <= 2^b <= |x|.
    auto valor = static_cast<std::uint64_t>(cociente);
    const u128 resto = producto & ((u128{1} << s) - 1);
    const u128 mitad = u128{1} << (s - 1);
    if (resto > mitad || (resto == mitad && (valor & 1))) ++valor;
    if (valor == mayor) {
      valor = menor;
      ++exponente;
    }
    EscribirCifras(valor, significativos, c.digitos);
    c.n = significativos;
    c.exponente = exponente;
    return true;
  }
  return false;
}

// The same digits from the standard conversion's scientific form, for every value.
CifrasSignificativas CifrasConvertidas(double x, int significativos) {
  CifrasSignificativas c;
  char buf[64];
  const auto r =
      std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, significativos - 1);
  const char* const e = std::find(buf, r.ptr, 'e');
  for (const char* d = buf; d != e; ++d)
    if (*d >= '0' && *d <= '9') c.digitos[c.n++] = *d;
  std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), r.ptr, c.exponente);
  return c;
}

}  // namespace

CifrasSignificativas Cifras(double x, int significativos) {
  CifrasSignificativas c;
  if (!CifrasExactas(x, significativos, c)) c = CifrasConvertidas(x, significativos);
  return c;
}

}  // namespace corvana::RtlFormat

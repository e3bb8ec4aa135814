#include "core/platform/codepage1252.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "core/platform/utf8.h"

namespace corvana::CodePage1252 {

namespace {

// Code points of bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> kAltos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The length of the run of ASCII bytes that starts the text, found eight bytes at a time:
// the program's own files are nearly all ASCII, and many megabytes long.
std::size_t LargoAscii(std::string_view s) {
  std::size_t i = 0;
  for (std::uint64_t bloque = 0; i + sizeof bloque <= s.size(); i += sizeof bloque) {
    std::memcpy(&bloque, s.data() + i, sizeof bloque);
    if (bloque & 0x8080808080808080ULL) break;
  }
  while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

bool SoloAscii(std::string_view s) { return LargoAscii(s) == s.size(); }

}  // namespace

char32_t CodigoUnicode(unsigned char byte) {
  return (byte >= 0x80 && byte <= 0x9F) ? kAltos[byte - 0x80] : static_cast<char32_t>(byte);
}

int Byte(char32_t codigo) {
  if (codigo < 0x80 || (codigo >= 0xA0 && codigo <= 0xFF)) return static_cast<int>(codigo);
  for (std::size_t k = 0; k < kAltos.size(); ++k)
    if (kAltos[k] == codigo) return static_cast<int>(0x80 + k);
  return -1;
}

std::string AUtf8(std::string_view bytes) {
  std::size_t i = LargoAscii(bytes);
  if (i == bytes.size()) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  // The runs of ASCII, nearly all of such a file, are copied whole; only the bytes above go
  // one by one.
  out.append(bytes.data(), i);
  while (i < bytes.size()) {
    utf8::AgregarCodigo(out, CodigoUnicode(static_cast<unsigned char>(bytes[i++])));
    const std::size_t ascii = LargoAscii(bytes.substr(i));
    out.append(bytes.data() + i, ascii);
    i += ascii;
  }
  return out;
}

std::optional<std::string> DesdeUtf8(std::string_view utf8) {
  std::size_t i = LargoAscii(utf8);
  if (i == utf8.size()) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  // As in AUtf8: the runs of ASCII are copied whole, only the sequences above one by one.
  out.append(utf8.data(), i);
  while (i < utf8.size()) {
    if (const std::size_t ascii = LargoAscii(utf8.substr(i)); ascii > 0) {
      out.append(utf8.data() + i, ascii);
      i += ascii;
      continue;
    }
    const long c = utf8::SiguienteCodigo(utf8, i);
    if (c < 0) return std::nullopt;
    const int b = Byte(static_cast<char32_t>(c));
    if (b < 0) return std::nullopt;
    out += static_cast<char>(b);
  }
  return out;
}

bool EsUtf8Valido(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    i += LargoAscii(bytes.substr(i));
    if (i < bytes.size() && utf8::SiguienteCodigo(bytes, i) < 0) return false;
  }
  return true;
}

std::optional<std::string_view> TextoUtf8(std::string_view bytes) {
  if (!EsUtf8Valido(bytes)) return std::nullopt;
  // The mark is one whole character, so the bytes after it are valid too.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return bytes;
}

std::string DecodificarArchivo(std::string bytes) {
  // Valid UTF-8, the usual case, is handed back without a copy of the whole file.
  if (const std::optional<std::string_view> texto = TextoUtf8(bytes))
    return bytes.erase(0, bytes.size() - texto->size());
  return AUtf8(bytes);
}

std::string CodificarArchivo(std::string utf8) {
  EleccionDeCodificacion eleccion;
  std::optional<std::string> enPagina = eleccion.Observar(utf8);
  // Two returns, not one conditional: the conditional would copy the parameter, a whole
  // file, where the return alone moves it.
  if (eleccion.EnPagina()) return *std::move(enPagina);
  return utf8;
}

std::optional<std::string> EleccionDeCodificacion::Observar(std::string_view pieza) {
  // Plain ASCII is the same in both encodings and goes out as it is, without a copy.
  if (SoloAscii(pieza)) return std::nullopt;
  ascii_ = false;
  if (!cabe_) return std::nullopt;
  std::optional<std::string> enPagina = DesdeUtf8(pieza);
  if (!enPagina) {
    cabe_ = false;
    return std::nullopt;
  }
  // Code-page bytes that happen to form valid UTF-8 ("\xC3\xA9" for "\xC3\x83\xC2\xA9")
  // would be read back as UTF-8, so such a text is written in UTF-8 instead. A sequence
  // never spans an ASCII byte, so the whole is valid when every piece is.
  valida_ = valida_ && EsUtf8Valido(*enPagina);
  return enPagina;
}

std::string_view CodificacionPorPiezas::Pieza(std::string_view pieza) {
  retenido_ = retenido_ || !SoloAscii(pieza);
  if (!retenido_) return pieza;
  texto_ += pieza;
  return {};
}

std::string CodificacionPorPiezas::Resto() { return CodificarArchivo(std::move(texto_)); }

}  // namespace corvana::CodePage1252

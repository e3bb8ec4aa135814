// Windows-1252, the 8-bit code page of the program's own text formats, and the rule that
// chooses between it and UTF-8 when such a file is read or written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvana::CodePage1252 {

// Bytes in Windows-1252 to UTF-8. The five bytes that the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number.
std::string AUtf8(std::string_view bytes);

// UTF-8 to Windows-1252; nothing when a character has no place in the code page or the
// text is not valid UTF-8.
std::optional<std::string> DesdeUtf8(std::string_view utf8);

// The Unicode code point of one Windows-1252 byte, and back (-1 when it has none).
char32_t CodigoUnicode(unsigned char byte);
int Byte(char32_t codigo);

bool EsUtf8Valido(std::string_view bytes);

// What the program's readers do with the bytes of one of its own files: UTF-8 when they are
// valid UTF-8 (a leading byte-order mark dropped), Windows-1252 otherwise.
std::string DecodificarArchivo(std::string bytes);
// The first half of that rule, for bytes held elsewhere: the text of bytes that are valid
// UTF-8, a part of them without the byte-order mark; nothing for bytes read as Windows-1252.
std::optional<std::string_view> TextoUtf8(std::string_view bytes);

// What its writers do: Windows-1252 when every character fits, UTF-8 otherwise, so that
// nothing is lost.
std::string CodificarArchivo(std::string utf8);

// The same choice for a text written in pieces: every piece is observed before the first
// is written. Each piece must end in an ASCII character (a line end does), so that no
// character of either encoding is cut in two.
class EleccionDeCodificacion {
 public:
  // The piece in Windows-1252 when it holds more than ASCII and every character so far fits.
  std::optional<std::string> Observar(std::string_view pieza);
  // Whether the whole text goes out in Windows-1252; otherwise it goes out as it is.
  bool EnPagina() const { return !ascii_ && cabe_ && !valida_; }

 private:
  bool ascii_ = true;
  bool cabe_ = true;
  // The Windows-1252 bytes so far are valid UTF-8 as well, and would be read back as such.
  bool valida_ = true;
};

// The same choice for a text handed on in pieces as it is made, none kept after it is
// written: the pieces of plain ASCII before the first other one go out as they come, ASCII
// being the same in both encodings; from that one on the text is held, and goes out at the
// end encoded as CodificarArchivo encodes the whole. Each piece must end in an ASCII
// character, as for EleccionDeCodificacion.
class CodificacionPorPiezas {
 public:
  // What of the piece may be written now: all of it, or nothing once the text is held.
  std::string_view Pieza(std::string_view pieza);
  // What is left to write after the last piece; the text held is handed over.
  std::string Resto();

 private:
  bool retenido_ = false;
  std::string texto_;
};

}  // namespace corvana::CodePage1252

/*
 * Builds an RTF document as one string: a font table with one font, a table of the distinct run
 * colours, then a paragraph for each line and a braced group for each run. The colours are
 * gathered in a first pass because their table has to precede the text that refers to it by
 * number. AgregarTextoRtf writes both the font name and the run texts.
 */
#include "analysis/rtf_writer.h"

#include <algorithm>

#include "core/platform/codepage1252.h"
#include "core/platform/utf8.h"
#include "core/services/globals.h"

namespace corvana {

namespace {

// A code-page 1252 byte as the \'hh escape.
void Escape(std::string& rtf, unsigned b) {
  constexpr char kHex[] = "0123456789abcdef";
  rtf += "\\'";
  rtf += kHex[(b >> 4) & 15];
  rtf += kHex[b & 15];
}

}  // namespace

void AgregarTextoRtf(std::string& rtf, std::string_view texto) {
  std::size_t i = 0;
  while (i < texto.size()) {
    const std::size_t antes = i;
    const long codigo = utf8::SiguienteCodigo(texto, i);
    if (codigo < 0) {  // a byte that is no UTF-8: taken as code page 1252
      // Continues right after the bad byte, whatever the decoder did to i, so each failure
      // consumes one byte and the loop advances.
      i = antes + 1;
      Escape(rtf, static_cast<unsigned char>(texto[antes]));
      continue;
    }
    const auto c = static_cast<char32_t>(codigo);
    if (c == '\\' || c == '{' || c == '}') {
      rtf += '\\';
      rtf += static_cast<char>(c);
    } else if (c == '\t') {
      rtf += "\\tab ";
    } else if (c == '\r' || c == '\n' || c == 0x2028) {
      rtf += "\\line ";
    } else if (c < 0x20) {
      continue;
    } else if (c < 0x80) {
      rtf += static_cast<char>(c);
    } else if (const int b = CodePage1252::Byte(c); b >= 0) {
      Escape(rtf, static_cast<unsigned>(b));
    } else if (c <= 0xFFFF) {
      rtf += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
    } else {  // a surrogate pair
      // U+1F600 leaves v = 0xF600, giving the halves 0xD83D and 0xDE00, written as -10179 and
      // -8704.
      const char32_t v = c - 0x10000;
      rtf += "\\u" + std::to_string(static_cast<int16_t>(0xD800 + (v >> 10))) + "?";
      rtf += "\\u" + std::to_string(static_cast<int16_t>(0xDC00 + (v & 0x3FF))) + "?";
    }
  }
}

std::string EscribirRtf(const std::vector<LineaRtf>& lineas, const std::string& fuente) {
  std::vector<TColor> colores;
  for (const LineaRtf& linea : lineas)
    for (const TramoRtf& t : linea)
      if (std::find(colores.begin(), colores.end(), t.atributos.color) == colores.end())
        colores.push_back(t.atributos.color);

  std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fmodern\\fcharset0 ";
  AgregarTextoRtf(rtf, fuente);
  rtf += ";}}\r\n{\\colortbl ;";
  for (const TColor c : colores)  // 0x00BBGGRR
    rtf += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) +
           "\\blue" + std::to_string((c >> 16) & 0xFF) + ";";
  rtf += "}\r\n";
  for (const LineaRtf& linea : lineas) {
    rtf += "\\pard\\plain\\f0";
    for (const TramoRtf& t : linea) {
      const AtributosDeTexto& a = t.atributos;
      // The + 1 skips entry 0, the empty one that the ";" after \colortbl declares.
      const auto indice = std::find(colores.begin(), colores.end(), a.color) - colores.begin() + 1;
      // \fs counts half points, hence the * 2: size 10 gives \fs20.
      rtf +=
          "{\\f0\\fs" + std::to_string(std::max(a.tamano, 1) * 2) + "\\cf" + std::to_string(indice);
      if (a.estilo & fsBold) rtf += "\\b";
      if (a.estilo & fsItalic) rtf += "\\i";
      if (a.estilo & fsUnderline) rtf += "\\ul";
      if (a.estilo & fsStrikeOut) rtf += "\\strike";
      rtf += ' ';
      AgregarTextoRtf(rtf, t.texto);
      rtf += '}';
    }
    rtf += "\\par\r\n";
  }
  rtf += "}\r\n";
  return rtf;
}

}  // namespace corvana

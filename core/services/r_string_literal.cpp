#include "core/services/r_string_literal.h"

#include <cstdio>

namespace corvana {

std::string EscaparCadenaDeR(const std::string& texto) {
  std::string r;
  r.reserve(texto.size() + 2);
  for (const char c : texto) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        r += "\\\\";
        break;
      case '"':
        r += "\\\"";
        break;
      case '\n':
        r += "\\n";
        break;
      case '\r':
        r += "\\r";
        break;
      case '\t':
        r += "\\t";
        break;
      default:
        if (u < 0x20 || u == 0x7f) {
          char escape[5];
          std::snprintf(escape, sizeof escape, "\\x%02x", u);
          r += escape;
        } else {
          r += c;
        }
    }
  }
  return r;
}

std::string LiteralDeR(const std::string& texto) { return "\"" + EscaparCadenaDeR(texto) + "\""; }

}  // namespace corvana

#include "r/console/ui/tex_highlighter.h"

namespace corvana {

const char* ResaltadorTeX::wordCharacters() const {
  // The TeX lexer's own word characters, then ".", "_", "á", "é", "í", "ó", "ú" (UTF-8).
  return "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\\@._"
         "\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xBA";
}

}  // namespace corvana

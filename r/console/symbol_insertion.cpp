/*
 * Looks up a symbol by its command's tag and computes the padding that precedes it, without
 * touching an editor.
 */
#include "r/console/symbol_insertion.h"

#include <algorithm>
#include <array>

namespace corvana {

namespace {

constexpr int kRellenoMaximo = 107;

// The position is the tag, so the order matters: "#" must stay at index 20 to match
// kTagDelComentario.
constexpr std::array<std::string_view, kComandosDeSimbolo> kSimbolos = {
    "+", "-", "*", "/", "^", "=", "~",  "(",  ")", "[",   "]",  "{",
    "}", "<", ">", "!", "&", "|", "\"", "<-", "#", "<<-", "%*%"};

}  // namespace

// A tag outside the table gives an empty text.
std::string_view SimboloDeInsercion(int tag) {
  return tag >= 0 && tag < kComandosDeSimbolo ? kSimbolos[static_cast<std::size_t>(tag)] : "";
}

// With 5 characters and the caret at column 9 the result is 4; at column 3 the difference of -2
// becomes 0.
int BlancosHastaElCaret(int largo, int columna) {
  return std::clamp(columna - largo, 0, kRellenoMaximo);
}

}  // namespace corvana

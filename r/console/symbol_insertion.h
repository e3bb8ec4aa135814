// The symbol bar of the R script editor: the symbol each insertion command puts at the caret,
// by the command's tag, and the blanks that first fill the caret line up to the caret.
#pragma once

#include <string_view>

namespace corvana {

inline constexpr int kComandosDeSimbolo = 23;
// The tag of the comment character's command, which stays enabled without the editor's focus.
inline constexpr int kTagDelComentario = 20;

// The symbol of the tag (0 to 22): "+", "-", ... "<<-", "%*%".
std::string_view SimboloDeInsercion(int tag);

// The blanks that bring a line of `largo` characters up to the caret's column (from 0): the
// difference, none when the caret is within the line, at most 107.
int BlancosHastaElCaret(int largo, int columna);

}  // namespace corvana

// The Sweave markup commands of the script editor: the text each one puts in place of the
// selection, by the command's tag.
#pragma once

#include <string>

namespace corvana {

inline constexpr int kComandosDeMarca = 7;

// Tags 0 to 6: "\Sexpr{…}", "\textit{…}", "\textbf{…}", "$…$", a code chunk, a figure
// environment with its chunk, "\cite{…}" around the selection (the chunk and the figure drop
// it). Line breaks are "\n".
std::string TextoDeMarca(int tag, const std::string& seleccion);

}  // namespace corvana

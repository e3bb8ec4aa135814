// A small writer of rich-text (RTF) documents for the exports of results: lines of text runs
// in one fixed-pitch font, each run with its colour, bold, italic, underline, strike-out and
// size. Characters outside ASCII are written as code-page 1252 escapes where they fit and as
// Unicode escapes otherwise, so the file itself is plain ASCII.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/result_view.h"

namespace corvana {

struct TramoRtf {
  std::string texto;  // UTF-8
  AtributosDeTexto atributos;
};

using LineaRtf = std::vector<TramoRtf>;

// Appends a UTF-8 text to an RTF document: RTF's own characters escaped, a tab as \tab, line
// breaks as \line, other control characters left out, the rest as plain ASCII or escapes.
void AgregarTextoRtf(std::string& rtf, std::string_view texto);

// The RTF document of the lines, one paragraph each, in the font of that family.
std::string EscribirRtf(const std::vector<LineaRtf>& lineas, const std::string& fuente);

}  // namespace corvana

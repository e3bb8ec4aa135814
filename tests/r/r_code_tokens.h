// Scans R code lines as an editor would, carrying the range from line to line, and gives
// each line's tokens for tests to compare.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "r/r_scanner.h"

namespace corvana::prueba {

using TokenR = std::pair<TtkTokenKind, std::string>;

// The tokens of one line, without the empty end-of-line token.
inline std::vector<TokenR> TokensDeLinea(EscanerR& escaner, std::string_view linea) {
  std::vector<TokenR> tokens;
  escaner.SetLine(linea);
  for (escaner.Next(); !escaner.GetEol(); escaner.Next())
    if (escaner.GetTokenLen() > 0)
      tokens.emplace_back(escaner.GetTokenKind(), std::string(escaner.GetToken()));
  return tokens;
}

}  // namespace corvana::prueba

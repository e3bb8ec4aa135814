// The tokeniser of the formula language: reads a converted formula text (see
// fat_expression.h) into numbers, parentheses, one-character operators, names, bracketed
// names and parameter delimiters.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/char_set.h"

namespace corvana {

enum TTokenType : int {
  ttNone = 0,
  ttNumeric = 1,
  ttParenthesis = 2,
  ttOperation = 3,
  ttString = 4,  // a name
  ttParamDelimitor = 5,
  ttVariable = 6,  // a name in square brackets, without the brackets
};

struct TExpToken {
  std::string FText;
  TTokenType FTokenType = ttNone;
  // 1-based character position in the text, so that a number that fails to convert later
  // can still say where it stood.
  int FPosicion = 0;
};

// The parameter delimiters of every formula: ";" always, and "," as well while the decimal
// separator is ".". Recomputed from currentdecimalseparator when an expression is created.
const ConjuntoDeCaracteres& DelimitadoresDeParametros();
void RecalcularDelimitadoresDeParametros();

// "Parse error: illegal character "<texto>" at position <posicion>."
std::string MensajeCaracterIlegal(std::string_view texto, int posicion);

class TExpParser {
 public:
  // The most tokens a formula may hold. The tree is built by splitting token lists, which
  // costs time with the square of their length and stack with their depth: a longer text is
  // refused before it is built.
  static constexpr std::size_t MaximoDeTokens = 4000;

  // The text is trimmed; bytes that are not valid UTF-8 are read as Windows-1252.
  void SetExpression(std::string_view texto);
  // Clears the tokens read, starts at the first character and reads one token.
  const TExpToken* ReadFirstToken();
  // The token read, or null at the end of the text. Raises ErrorCorvana on a character
  // that starts no token and on the token beyond MaximoDeTokens.
  const TExpToken* ReadNextToken();
  // Reads the whole text from the start; the tokens stay owned by the parser.
  std::vector<const TExpToken*> ReadAllTokens();
  const TExpToken& GetToken(int i) const { return FTokens.at(static_cast<std::size_t>(i)); }
  int TokenCount() const { return static_cast<int>(FTokens.size()); }

 private:
  std::string FExpression;
  std::deque<TExpToken> FTokens;  // a deque, so the references handed out stay valid
  int FPos = 1;
  std::size_t FByte = 0;  // the byte of FPos in the UTF-8 text
};

}  // namespace corvana

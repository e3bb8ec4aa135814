#include "core/formula/exp_parser.h"

#include "core/errors.h"
#include "core/formula/formula_characters.h"
#include "core/platform/codepage1252.h"
#include "core/services/globals.h"

namespace corvana {

namespace {

ConjuntoDeCaracteres& Delimitadores() {
  static ConjuntoDeCaracteres delimitadores{',', ';'};
  return delimitadores;
}

TTokenType Tipo(char32_t c) {
  if (c == '(' || c == ')') return ttParenthesis;
  if (c < 0x80 && DelimitadoresDeParametros().Contiene(static_cast<char>(c)))
    return ttParamDelimitor;
  if (c == '[' || c == ']') return ttVariable;
  if (formula::EsOperador(c)) return ttOperation;
  if (c == static_cast<unsigned char>(currentdecimalseparator) || (c >= '0' && c <= '9'))
    return ttNumeric;
  if (formula::EsCaracterDeNombre(c)) return ttString;
  return ttNone;
}

// Whether a token of type `t` takes the next character `c`. A name also continues with "."
// whatever the decimal separator, so that names such as WHICH.MAX read alike in every locale.
bool Continua(TTokenType t, char32_t c, bool exponente) {
  const TTokenType t2 = Tipo(c);
  if (t == ttVariable) return t2 != ttVariable;
  if (t2 == t) return true;
  if (t == ttString) return t2 == ttNumeric || c == '.';
  if (t == ttNumeric) return (c == 'E' && !exponente) || (c == '-' && exponente);
  return false;
}

}  // namespace

const ConjuntoDeCaracteres& DelimitadoresDeParametros() { return Delimitadores(); }

void RecalcularDelimitadoresDeParametros() {
  Delimitadores() =
      currentdecimalseparator == '.' ? ConjuntoDeCaracteres{',', ';'} : ConjuntoDeCaracteres{';'};
}

std::string MensajeCaracterIlegal(std::string_view texto, int posicion) {
  return "Parse error: illegal character \"" + std::string(texto) + "\" at position " +
         std::to_string(posicion) + ".";
}

void TExpParser::SetExpression(std::string_view texto) {
  FExpression = formula::Recortar(CodePage1252::DecodificarArchivo(std::string(texto)));
}

const TExpToken* TExpParser::ReadFirstToken() {
  FTokens.clear();
  FPos = 1;
  FByte = 0;
  return ReadNextToken();
}

const TExpToken* TExpParser::ReadNextToken() {
  const std::string_view texto = FExpression;
  while (FByte < texto.size() && texto[FByte] == ' ') ++FByte, ++FPos;
  if (FByte >= texto.size()) return nullptr;
  if (FTokens.size() >= MaximoDeTokens)
    throw ErrorCorvana("Parse error: more than " + std::to_string(MaximoDeTokens) +
                       " tokens at position " + std::to_string(FPos) + ".");

  const formula::Caracter primero = formula::LeerCaracter(texto, FByte);
  const TTokenType t = Tipo(primero.codigo);
  if (t == ttNone)
    throw ErrorCorvana(MensajeCaracterIlegal(texto.substr(FByte, primero.largo), FPos));

  TExpToken token{{}, t, FPos};
  std::size_t inicio = FByte;
  FByte += primero.largo;
  ++FPos;
  if (t == ttParenthesis || t == ttOperation) {
    token.FText = texto.substr(inicio, primero.largo);
    return &FTokens.emplace_back(std::move(token));
  }
  if (t == ttVariable) inicio = FByte;  // the opening bracket is not part of the name

  bool exponente = false;
  std::size_t fin = texto.size();
  while (FByte < texto.size()) {
    const formula::Caracter c = formula::LeerCaracter(texto, FByte);
    if (!Continua(t, c.codigo, exponente)) {
      fin = FByte;
      if (t == ttVariable) FByte += c.largo, ++FPos;  // the closing bracket is consumed
      break;
    }
    if (t == ttNumeric && c.codigo == 'E') exponente = true;
    FByte += c.largo;
    ++FPos;
  }
  token.FText = texto.substr(inicio, fin - inicio);
  return &FTokens.emplace_back(std::move(token));
}

std::vector<const TExpToken*> TExpParser::ReadAllTokens() {
  std::vector<const TExpToken*> tokens;
  for (const TExpToken* t = ReadFirstToken(); t != nullptr; t = ReadNextToken())
    tokens.push_back(t);
  return tokens;
}

}  // namespace corvana

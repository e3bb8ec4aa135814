#include "core/formula/fat_expression.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/errors.h"
#include "core/formula/formula_characters.h"
#include "core/formula/user_function.h"
#include "core/platform/codepage1252.h"

namespace corvana {

namespace {

// The characters that may stand around an operator word.
bool RodeaOperador(char32_t c) {
  return formula::EsOperador(c) || c == ' ' || c == '(' || c == '[' || c == ')' || c == ']';
}

// Whether the word at byte p stands between such characters, with at least one character
// after the one that follows it.
bool EsPalabraOperador(const std::string& s, std::size_t p, std::size_t largo) {
  if (p > 0 && !RodeaOperador(formula::LeerCaracter(s, formula::CaracterAnterior(s, p)).codigo))
    return false;
  const std::size_t siguiente = p + largo;
  if (siguiente >= s.size()) return false;
  const formula::Caracter c = formula::LeerCaracter(s, siguiente);
  return siguiente + c.largo < s.size() && RodeaOperador(c.codigo);
}

}  // namespace

bool MenorSinMayusculas::operator()(const std::string& a, const std::string& b) const {
  return formula::MenorSinMayusculas(a, b);
}

std::string ConvertirTextoDeFormula(std::string_view texto) {
  std::string s = formula::MayusculasAscii(CodePage1252::DecodificarArchivo(std::string(texto)));
  static constexpr std::array<std::pair<std::string_view, char32_t>, 3> kPares{
      {{">=", MayorOIgual}, {"<=", MenorOIgual}, {"<>", Distinto}}};
  static constexpr std::array<std::pair<std::string_view, char32_t>, 3> kPalabras{
      {{"OR", OpOR}, {"AND", OpAND}, {"NOT", OpNOT}}};
  for (bool cambio = true; cambio;) {
    cambio = false;
    for (const auto& [escrito, operador] : kPares)
      if (const std::size_t p = s.find(escrito); p != std::string::npos) {
        s.replace(p, escrito.size(), formula::Utf8DeOperador(operador));
        cambio = true;
      }
    for (const auto& [palabra, operador] : kPalabras)
      if (const std::size_t p = s.find(palabra);
          p != std::string::npos && EsPalabraOperador(s, p, palabra.size())) {
        s.replace(p, palabra.size(), formula::Utf8DeOperador(operador));
        cambio = true;
      }
  }
  return s;
}

TFatExpression::TFatExpression() { RecalcularDelimitadoresDeParametros(); }

void TFatExpression::ParseString(const std::string& texto) {
  FText = ConvertirTextoDeFormula(texto);
  Fparseerror = false;
  Fmissingargument = false;
  Fmissingname = false;
  SimbolosIdenficados.clear();
}

double TFatExpression::ParseValue() {
  TExpParser parser;
  parser.SetExpression(FText);
  TExpNode raiz(*this, parser.ReadAllTokens(), nullptr);
  raiz.Build();
  FValue = raiz.Calculate();
  return FValue;
}

double TFatExpression::Evaluate(const std::string& nombre, const std::vector<double>& argumentos) {
  const int cantidad = static_cast<int>(argumentos.size());
  double valor = 0;
  bool hecho = false;
  if (FEvaluateOrder == eoEventFirst && FOnEvaluate) {
    FOnEvaluate(*this, nombre, argumentos, cantidad, valor, hecho);
    if (hecho) return valor;
  }
  for (const std::string& linea : FFunctions) {
    if (formula::Recortar(linea).empty()) continue;
    formula::TFunction funcion(*this);
    funcion.SetAsString(linea);
    if (funcion.Name().empty() || !formula::IgualesSinMayusculas(funcion.Name(), nombre)) continue;
    if (FProfundidad >= ProfundidadMaximaDeFunciones) throw ErrorCorvana("Function parse error.");
    ++FProfundidad;
    struct Salida {
      int& profundidad;
      ~Salida() { --profundidad; }
    } salida{FProfundidad};
    return funcion.Call(argumentos);
  }
  if (FEvaluateOrder == eoInternalFirst && FOnEvaluate)
    FOnEvaluate(*this, nombre, argumentos, cantidad, valor, hecho);
  return valor;
}

double TFatExpression::Variable(const std::string& nombre) {
  double valor = 0;
  bool hecho = false;
  if (FOnVariable) FOnVariable(*this, nombre, valor, hecho);
  return valor;
}

}  // namespace corvana

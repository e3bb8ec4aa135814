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
  // Where each pair and word was last found: a replacement never makes a new occurrence
  // before it, so each search goes on from there instead of from the start, and a long text
  // is converted in one sweep rather than one sweep per operator.
  std::array<std::size_t, kPares.size() + kPalabras.size()> desde{};
  const auto Reemplazar = [&](std::size_t p, std::size_t largo, const std::string& nuevo) {
    s.replace(p, largo, nuevo);
    // A replacement of another length moves what follows: no search may start beyond it.
    if (nuevo.size() != largo)
      for (std::size_t& d : desde) d = std::min(d, p);
  };
  for (bool cambio = true; cambio;) {
    cambio = false;
    std::size_t k = 0;
    for (const auto& [escrito, operador] : kPares) {
      std::size_t& d = desde[k++];
      if (const std::size_t p = s.find(escrito, d); p != std::string::npos) {
        d = p;
        Reemplazar(p, escrito.size(), formula::Utf8DeOperador(operador));
        cambio = true;
      } else {
        d = s.size();
      }
    }
    for (const auto& [palabra, operador] : kPalabras) {
      std::size_t& d = desde[k++];
      const std::size_t p = s.find(palabra, d);
      d = p == std::string::npos ? s.size() : p;
      if (p != std::string::npos && EsPalabraOperador(s, p, palabra.size())) {
        Reemplazar(p, palabra.size(), formula::Utf8DeOperador(operador));
        cambio = true;
      }
    }
  }
  return s;
}

struct TFatExpression::Compilado {
  TExpParser parser;  // owns the tokens the tree points at
  std::unique_ptr<TExpNode> raiz;
  // The parameter delimiters the text was read with: another expression created since may
  // have changed them, and the text then reads anew.
  ConjuntoDeCaracteres delimitadores;
};

TFatExpression::ArbolCompilado::ArbolCompilado() = default;
TFatExpression::ArbolCompilado::ArbolCompilado(const ArbolCompilado&) {}
TFatExpression::ArbolCompilado& TFatExpression::ArbolCompilado::operator=(const ArbolCompilado&) {
  p.reset();
  return *this;
}
TFatExpression::ArbolCompilado::~ArbolCompilado() = default;

TFatExpression::TFatExpression() { RecalcularDelimitadoresDeParametros(); }

void TFatExpression::ParseString(const std::string& texto) {
  if (texto != FTextoDado || FText.empty()) {
    FTextoDado = texto;
    // A text too long to be a formula is kept as it is, and refused when it is compiled.
    FText = texto.size() > MaximoDeCaracteres ? texto : ConvertirTextoDeFormula(texto);
    FCompilado.p.reset();
  }
  Fparseerror = false;
  Fmissingargument = false;
  Fmissingname = false;
  SimbolosIdenficados.clear();
}

double TFatExpression::ParseValue() {
  if (FText.size() > MaximoDeCaracteres)
    throw ErrorCorvana("Parse error: the formula is longer than " +
                       std::to_string(MaximoDeCaracteres) + " characters.");
  if (!FCompilado.p || !(FCompilado.p->delimitadores == DelimitadoresDeParametros())) {
    FCompilado.p.reset();
    auto compilado = std::make_unique<Compilado>();
    compilado->delimitadores = DelimitadoresDeParametros();
    compilado->parser.SetExpression(FText);
    compilado->raiz =
        std::make_unique<TExpNode>(*this, compilado->parser.ReadAllTokens(), nullptr);
    compilado->raiz->Build();  // a syntax error leaves nothing kept, and is raised again
    FCompilado.p = std::move(compilado);
  }
  FValue = FCompilado.p->raiz->Calculate();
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

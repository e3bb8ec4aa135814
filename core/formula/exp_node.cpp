#include "core/formula/exp_node.h"

#include <cfloat>
#include <charconv>
#include <cmath>

#include "core/errors.h"
#include "core/formula/formula_characters.h"
#include "core/formula/formula_operators.h"
#include "core/missing_value.h"
#include "core/services/globals.h"

namespace corvana {

namespace {

bool Es(const TExpToken* t, char c) { return t->FTokenType == ttParenthesis && t->FText[0] == c; }

char32_t Operador(const TExpToken& t) { return formula::LeerCaracter(t.FText, 0).codigo; }

// C++ arithmetic gives infinities and NaN where the formula language stops with an error.
double Comprobado(double r) {
  if (std::isnan(r)) throw FloatingPointError("Invalid floating point operation");
  if (std::isinf(r)) throw FloatingPointError("Floating point overflow");
  return r;
}

// A number in the locale's format; digits, the decimal separator, "E" and "-" are all a
// numeric token can hold.
double ConvertirNumero(const TExpToken& t) {
  std::string s = t.FText;
  for (char& c : s)
    if (c == currentdecimalseparator) c = '.';
  const char* fin = s.data() + s.size();
  double valor = 0;
  auto [p, ec] = std::from_chars(s.data(), fin, valor);
  if (p == fin && ec == std::errc()) return valor;
  if (p == fin && ec == std::errc::result_out_of_range) {
    // Beyond a double: retried with the wider type, so that an underflow reads as the
    // nearest double (zero) and only a true overflow is an error.
    long double ancho = 0;
    auto [p2, ec2] = std::from_chars(s.data(), fin, ancho);
    if (ec2 == std::errc() && std::fabs(ancho) <= DBL_MAX) return static_cast<double>(ancho);
    if (ec2 == std::errc::result_out_of_range && s.find("E-") != std::string::npos) return 0;
    throw FloatingPointError("Floating point overflow");
  }
  throw ErrorCorvana(MensajeCaracterIlegal(t.FText, t.FPosicion));
}

}  // namespace

double Factorial(double a) {
  const double n = std::nearbyint(a);
  if (n < 0) return MissingValue;
  double r = 1;
  for (double k = 2; k <= n && std::isfinite(r); ++k) r *= k;
  return Comprobado(r);
}

TExpNode::TExpNode(TExpOwner& owner, std::vector<const TExpToken*> tokens, TExpNode* parent)
    : FOwner(&owner),
      FParent(parent),
      FTokens(std::move(tokens)),
      FLevel(parent == nullptr ? 0 : parent->FLevel + 1) {}

void TExpNode::AgregarHijo(std::vector<const TExpToken*> tokens) {
  FChildren.push_back(std::make_unique<TExpNode>(*FOwner, std::move(tokens), this));
  FChildren.back()->Build();
}

void TExpNode::QuitarParentesisExteriores() {
  while (FTokens.size() >= 2 && Es(FTokens.front(), '(') && Es(FTokens.back(), ')')) {
    int profundidad = 0;
    std::size_t cierre = 0;
    for (std::size_t i = 0; i < FTokens.size(); ++i) {
      if (Es(FTokens[i], '(')) ++profundidad;
      if (Es(FTokens[i], ')') && --profundidad == 0) {
        cierre = i;
        break;
      }
    }
    if (cierre != FTokens.size() - 1) return;
    FTokens.pop_back();
    FTokens.erase(FTokens.begin());
  }
}

// NAME ( arguments ): each argument, split at delimiters outside inner parentheses, becomes
// a child in order.
void TExpNode::ConstruirLlamada() {
  FToken = FTokens.front();
  std::vector<const TExpToken*> argumento;
  int profundidad = 0;
  for (std::size_t i = 2; i + 1 < FTokens.size(); ++i) {
    const TExpToken* t = FTokens[i];
    if (Es(t, '(')) ++profundidad;
    if (Es(t, ')') && --profundidad < 0) throw ErrorCorvana("Function parse error.");
    if (t->FTokenType == ttParamDelimitor && profundidad == 0) {
      AgregarHijo(std::move(argumento));
      argumento.clear();
    } else {
      argumento.push_back(t);
    }
  }
  AgregarHijo(std::move(argumento));
  // Released, not just cleared: every level of a deep tree would keep its copy otherwise.
  FTokens = {};
}

void TExpNode::Build() {
  QuitarParentesisExteriores();
  if (FTokens.size() < 2) {
    FToken = FTokens.empty() ? nullptr : FTokens.front();
    return;
  }

  // The loosest operator outside parentheses, the rightmost among equals, so that equal
  // ranks associate to the left.
  int profundidad = 0;
  int rangoMenor = 0;
  std::size_t division = FTokens.size();
  for (std::size_t i = 0; i < FTokens.size(); ++i) {
    const TExpToken* t = FTokens[i];
    if (Es(t, '(')) ++profundidad;
    if (Es(t, ')') && --profundidad < 0) throw ErrorCorvana("Compile error: parenthesis mismatch.");
    if (t->FTokenType == ttOperation && profundidad == 0) {
      const int rango = formula::Rango(Operador(*t));
      if (division == FTokens.size() || rango <= rangoMenor) {
        rangoMenor = rango;
        division = i;
      }
    }
  }

  if (division == FTokens.size()) {
    if (FTokens.size() > 3 && FTokens[0]->FTokenType == ttString &&
        FTokens[1]->FTokenType == ttParenthesis && FTokens.back()->FTokenType == ttParenthesis) {
      ConstruirLlamada();
      return;
    }
    // A bracketed name followed by more tokens keeps them, and so evaluates as missing.
    if (FTokens[0]->FTokenType == ttVariable) {
      FToken = FTokens[0];
      return;
    }
    throw ErrorCorvana("Compile error: syntax fault.");
  }

  FToken = FTokens[division];
  std::vector<const TExpToken*> izquierda(FTokens.begin(),
                                          FTokens.begin() + static_cast<long>(division));
  std::vector<const TExpToken*> derecha(FTokens.begin() + static_cast<long>(division) + 1,
                                        FTokens.end());
  FTokens = {};
  if (!izquierda.empty()) AgregarHijo(std::move(izquierda));
  if (!derecha.empty()) AgregarHijo(std::move(derecha));
}

double TExpNode::Calculate() {
  if (FToken == nullptr || FTokens.size() > 1) return MissingValue;
  switch (FToken->FTokenType) {
    case ttNumeric:
      return ConvertirNumero(*FToken);
    case ttString: {
      std::vector<double> argumentos;
      argumentos.reserve(FChildren.size());
      for (const auto& hijo : FChildren) argumentos.push_back(hijo->Calculate());
      return FOwner->Evaluate(FToken->FText, argumentos);
    }
    case ttVariable:
      return FOwner->Variable(FToken->FText);
    case ttOperation:
      return CalcularOperador();
    default:
      return MissingValue;
  }
}

double TExpNode::CalcularOperador() {
  const char32_t op = Operador(*FToken);
  const std::size_t n = FChildren.size();
  const bool permitido = (op == '+' || op == '-')     ? (n == 1 || n == 2)
                         : (op == '!' || op == OpNOT) ? n == 1
                                                      : n == 2;
  if (!permitido) throw ErrorCorvana("Calculate error: syntax tree fault.");

  const double a = FChildren[0]->Calculate();
  const double b = n == 2 ? FChildren[1]->Calculate() : 0;
  if (!EsValido(a) || (n == 2 && !EsValido(b))) return MissingValue;

  return AplicarOperadorDeFormula(op, n == 2, a, b);
}

double AplicarOperadorDeFormula(char32_t op, bool binario, double a, double b) {
  switch (op) {
    case '+':
      return Comprobado(binario ? a + b : a);
    case '-':
      return Comprobado(binario ? a - b : -a);
    case '*':
      return Comprobado(a * b);
    case '/':
      return b == 0 ? MissingValue : Comprobado(a / b);
    case '^':
      return Comprobado(std::pow(a, b));
    case '!':
      return Factorial(a);
    case '<':
      return a < b ? 1 : 0;
    case '>':
      return a > b ? 1 : 0;
    case '=':
      return a == b ? 1 : 0;
    case MenorOIgual:
      return a <= b ? 1 : 0;
    case MayorOIgual:
      return a >= b ? 1 : 0;
    case Distinto:
      return a != b ? 1 : 0;
    case OpOR:
      return a + b > 0 ? 1 : 0;
    case OpAND:
      return Comprobado(a * b);
    default:  // OpNOT
      return 1 - a;
  }
}

}  // namespace corvana

#include "stats/models/compiled_formula.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/errors.h"
#include "core/formula/exp_node.h"
#include "core/formula/exp_parser.h"
#include "core/formula/formula_catalogue.h"
#include "core/formula/formula_characters.h"
#include "core/formula/formula_operators.h"
#include "core/missing_value.h"

namespace corvana {

namespace {

// The compiled tree resolves its names itself; the expression tree only needs an owner to be
// built, and its numbers to be read.
class DuenoDeCompilacion final : public TExpOwner {
 public:
  double Evaluate(const std::string&, const std::vector<double>&) override { return 0; }
  double Variable(const std::string&) override { return 0; }
};

const formula::FilaDelCatalogo* FilaDeFuncion(const std::string& nombre) {
  for (const auto grupo : {formula::FilasMatematicas(), formula::FilasEstadisticas(),
                           formula::FilasDeDistribuciones(), formula::FilasDeFechas()})
    for (const formula::FilaDelCatalogo& fila : grupo)
      if (std::find(fila.nombres.begin(), fila.nombres.end(), nombre) != fila.nombres.end())
        return &fila;
  return nullptr;
}

// The spelling `texto` gives the name `mayusculas` (upper case) at its first whole-word
// occurrence, letter case aside; `mayusculas` itself when the text has none.
std::string EscrituraOriginal(const std::string& texto, const std::string& mayusculas) {
  const std::string alto = formula::MayusculasAscii(texto);
  const auto deNombre = [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) != 0 || c == '_' || u >= 0x80;
  };
  if (alto.size() != texto.size() || mayusculas.empty()) return mayusculas;
  for (std::size_t p = alto.find(mayusculas); p != std::string::npos;
       p = alto.find(mayusculas, p + 1)) {
    const std::size_t fin = p + mayusculas.size();
    if ((p == 0 || !deNombre(alto[p - 1])) && (fin == alto.size() || !deNombre(alto[fin])))
      return texto.substr(p, mayusculas.size());
  }
  return mayusculas;
}

}  // namespace

void TFormulaCompilada::Compilar(const std::string& texto, std::vector<std::string>& nombres,
                                 bool agregarParametros) {
  nodos_.clear();
  argumentos_.clear();
  if (texto.size() > TFatExpression::MaximoDeCaracteres)
    throw ErrorCorvana("Parse error: the formula is longer than " +
                       std::to_string(TFatExpression::MaximoDeCaracteres) + " characters.");
  RecalcularDelimitadoresDeParametros();
  TExpParser parser;
  parser.SetExpression(ConvertirTextoDeFormula(texto));
  DuenoDeCompilacion dueno;
  TExpNode raiz(dueno, parser.ReadAllTokens(), nullptr);
  raiz.Build();
  const std::size_t conocidos = nombres.size();
  Traducir(raiz, nombres, agregarParametros);
  // The tree reads names in upper case; a new parameter keeps the case it was typed in.
  for (std::size_t k = conocidos; k < nombres.size(); ++k)
    nombres[k] = EscrituraOriginal(texto, nombres[k]);
}

int TFormulaCompilada::Traducir(const TExpNode& nodo, std::vector<std::string>& nombres,
                                bool agregar) {
  Nodo n;
  const TExpToken* t = nodo.Token();
  if (t == nullptr || nodo.TokenCount() > 1) {
    // What the expression tree computes as missing: an empty formula, leftover tokens.
    n.numero = MissingValue;
  } else if (t->FTokenType == ttNumeric) {
    n.numero = const_cast<TExpNode&>(nodo).Calculate();
  } else if (t->FTokenType == ttVariable) {
    n.numero = 0;  // a bracketed name: no model binds one, so it reads 0 as in the parser
  } else if (t->FTokenType == ttOperation) {
    n.clase = Clase::Operador;
    n.operador = formula::LeerCaracter(t->FText, 0).codigo;
    const int cantidad = nodo.ChildCount();
    const bool unario = n.operador == '!' || n.operador == OpNOT;
    const bool permitido = (n.operador == '+' || n.operador == '-')
                               ? (cantidad == 1 || cantidad == 2)
                           : unario ? cantidad == 1
                                    : cantidad == 2;
    if (!permitido) throw ErrorCorvana("Calculate error: syntax tree fault.");
  } else if (nodo.ChildCount() > 0) {
    n.clase = Clase::Funcion;
    n.fila = FilaDeFuncion(formula::MayusculasAscii(t->FText));
    if (n.fila == nullptr) throw ErrorCorvana("Unknown function: " + t->FText);
    n.casilla = static_cast<int>(argumentos_.size());
    argumentos_.emplace_back(static_cast<std::size_t>(nodo.ChildCount()));
  } else {
    // A bare name: one of the catalogue's names without arguments, a regressor or a
    // parameter; anything else becomes a new parameter.
    double valor = MissingValue;
    EvaluarFormula(expresion_, t->FText, {}, 0, valor, 0, expresion_, nullptr);
    if (EsValido(valor)) {
      n.clase = Clase::NombreDelCatalogo;
      n.nombre = t->FText;
    } else {
      n.clase = Clase::Casilla;
      const auto it = std::find_if(nombres.begin(), nombres.end(), [&](const std::string& s) {
        return formula::IgualesSinMayusculas(s, t->FText);
      });
      if (it == nombres.end()) {
        if (!agregar) throw ErrorCorvana("Unknown name: " + t->FText);
        if (nombres.size() >= MaximoDeNombres)
          throw ErrorCorvana("The model has more than " + std::to_string(MaximoDeNombres) +
                             " names.");
        nombres.push_back(formula::MayusculasAscii(t->FText));
        n.casilla = static_cast<int>(nombres.size()) - 1;
      } else {
        n.casilla = static_cast<int>(it - nombres.begin());
      }
    }
  }
  for (int i = 0; i < nodo.ChildCount(); ++i)
    n.hijos.push_back(Traducir(nodo.GetChildren(i), nombres, agregar));
  nodos_.push_back(std::move(n));
  return static_cast<int>(nodos_.size()) - 1;
}

double TFormulaCompilada::Evaluar(const double* valores) const {
  if (nodos_.empty()) return MissingValue;
  return Calcular(static_cast<int>(nodos_.size()) - 1, valores);
}

double TFormulaCompilada::Calcular(int i, const double* valores) const {
  const Nodo& n = nodos_[static_cast<std::size_t>(i)];
  switch (n.clase) {
    case Clase::Numero:
      return n.numero;
    case Clase::Casilla:
      return valores[n.casilla];
    case Clase::Operador:
      return CalcularOperador(n, valores);
    case Clase::Funcion:
      return CalcularFuncion(n, valores);
    case Clase::NombreDelCatalogo: {
      double valor = MissingValue;
      EvaluarFormula(expresion_, n.nombre, {}, 0, valor, 0, expresion_, nullptr);
      return valor;
    }
  }
  return MissingValue;
}

double TFormulaCompilada::CalcularOperador(const Nodo& n, const double* valores) const {
  const bool dos = n.hijos.size() == 2;
  const double a = Calcular(n.hijos[0], valores);
  const double b = dos ? Calcular(n.hijos[1], valores) : 0;
  if (!EsValido(a) || (dos && !EsValido(b))) return MissingValue;
  // Beyond a double's range the point is missing rather than an error: one overflow while
  // the search explores must not end the whole fit.
  try {
    return AplicarOperadorDeFormula(n.operador, dos, a, b);
  } catch (const FloatingPointError&) {
    return MissingValue;
  }
}

// As the formula catalogue computes a row: too few arguments, or an invalid one that the row
// must read, give MissingValue, and so does any error of the row.
double TFormulaCompilada::CalcularFuncion(const Nodo& n, const double* valores) const {
  std::vector<double>& x = argumentos_[static_cast<std::size_t>(n.casilla)];
  for (std::size_t k = 0; k < n.hijos.size(); ++k) x[k] = Calcular(n.hijos[k], valores);
  const formula::FilaDelCatalogo& fila = *n.fila;
  if (x.size() < static_cast<std::size_t>(fila.argumentos)) return MissingValue;
  const std::size_t leidos = fila.validez == formula::Validez::Todos ? x.size()
                             : fila.validez == formula::Validez::Leidos
                                 ? static_cast<std::size_t>(fila.argumentos)
                                 : 0;
  for (std::size_t k = 0; k < leidos; ++k)
    if (!EsValido(x[k])) return MissingValue;
  try {
    const double r = fila.calcular(formula::Valores(x.data(), x.size()));
    return std::isfinite(r) ? r : MissingValue;
  } catch (...) {
    return MissingValue;
  }
}

}  // namespace corvana

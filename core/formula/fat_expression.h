// The program's formula parser and evaluator. It knows numbers, operators, parentheses and
// names but no function of its own: every name is resolved by the owner's handlers or by
// user functions given as text lines. Callers attach handlers, set the text and read the
// value, row after row.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants.h"
#include "core/formula/exp_node.h"

namespace corvana {

enum TEvaluateOrder : int {
  eoInternalFirst = 0,  // user functions before the OnEvaluate handler
  eoEventFirst = 1,
};

class TFatExpression;

// Resolves a name with its arguments (none for a bare name). Setting `hecho` tells the
// expression the value stands.
using TOnEvaluate = std::function<void(TFatExpression& sender, const std::string& nombre,
                                       const std::vector<double>& argumentos, int cantidad,
                                       double& valor, bool& hecho)>;
// Resolves a bracketed name.
using TOnVariable = std::function<void(TFatExpression& sender, const std::string& nombre,
                                       double& valor, bool& hecho)>;

// Orders names without regard to ASCII letter case.
struct MenorSinMayusculas {
  bool operator()(const std::string& a, const std::string& b) const;
};

// The formula as the tokeniser reads it: upper-cased (ASCII letters only) and with "<=",
// ">=", "<>" and the operator words OR, AND, NOT rewritten as their one-character forms.
// A word is an operator only at its first occurrence in the text, and only between
// operator characters, blanks or brackets; so OR in COLOR>1 OR X is never converted.
std::string ConvertirTextoDeFormula(std::string_view texto);

class TFatExpression : public TExpOwner {
 public:
  // A user function calling itself deeper than this ends with "Function parse error.".
  static constexpr int ProfundidadMaximaDeFunciones = 64;
  // The longest text compiled; a longer one raises ErrorCorvana when it is compiled.
  static constexpr std::size_t MaximoDeCaracteres = 65536;

  // Also recomputes the program-wide parameter delimiters from the decimal separator.
  TFatExpression();

  // Converts and keeps the text; clears the three flags and the symbol cache. Setting the
  // text it already holds keeps its compiled tree, so a formula set again for every row or
  // point is read once.
  void ParseString(const std::string& texto);
  void SetText(const std::string& texto) { ParseString(texto); }
  // The converted text.
  const std::string& ParseString() const { return FText; }

  // Evaluates the text, compiling it the first time. Raises ErrorCorvana on a syntax error
  // (at every call while the text stands) and FloatingPointError when arithmetic leaves the
  // range of a double.
  double ParseValue();
  double GetValue() { return ParseValue(); }

  // The user-function definition lines.
  void Functions(std::vector<std::string> lineas) { FFunctions = std::move(lineas); }

  void OnEvaluate(TOnEvaluate handler) { FOnEvaluate = std::move(handler); }
  void SetOnEvaluate(TOnEvaluate handler) { OnEvaluate(std::move(handler)); }
  void OnVariable(TOnVariable handler) { FOnVariable = std::move(handler); }
  TEvaluateOrder EvaluateOrder() const { return FEvaluateOrder; }
  void EvaluateOrder(TEvaluateOrder orden) { FEvaluateOrder = orden; }

  // The row being evaluated, for the handlers.
  int registro() const { return Fregistro; }
  void registro(int fila) { Fregistro = fila; }
  void Setregistro(int fila) { registro(fila); }

  // Writing true sets these; writing false leaves them: they clear when the text is set.
  bool parseerror() const { return Fparseerror; }
  void parseerror(bool valor) { Fparseerror = Fparseerror || valor; }
  bool missingarguments() const { return Fmissingargument; }
  void missingarguments(bool valor) { Fmissingargument = Fmissingargument || valor; }
  // Written as given.
  bool missingname() const { return Fmissingname; }
  void missingname(bool valor) { Fmissingname = valor; }

  TTipoDato TipoResultado() const { return FTipoResultado; }
  void TipoResultado(TTipoDato tipo) { FTipoResultado = tipo; }

  // Resolution of names, first by the handler or the user functions as EvaluateOrder says;
  // a name nobody resolves is 0.
  double Evaluate(const std::string& nombre, const std::vector<double>& argumentos) override;
  // The OnVariable handler's value, 0 without one.
  double Variable(const std::string& nombre) override;

  // Names already bound to table columns, with the column (kept by the name handlers).
  std::map<std::string, int, MenorSinMayusculas> SimbolosIdenficados;
  // The type of the last result, as the handlers report it.
  TTipoDato FTipoResultado = tdReal;

 private:
  // The tokens and tree of FText, built by the first evaluation. A copy or a moved-to
  // expression starts without it, since the tree points at the expression that built it.
  struct Compilado;
  struct ArbolCompilado {
    ArbolCompilado();
    ArbolCompilado(const ArbolCompilado&);
    ArbolCompilado& operator=(const ArbolCompilado&);
    ~ArbolCompilado();
    std::unique_ptr<Compilado> p;
  };

  std::string FTextoDado;  // the text as given, before its conversion
  std::string FText;
  ArbolCompilado FCompilado;
  TEvaluateOrder FEvaluateOrder = eoInternalFirst;
  TOnEvaluate FOnEvaluate;
  TOnVariable FOnVariable;
  double FValue = 0;
  std::vector<std::string> FFunctions;
  bool Fparseerror = false;
  bool Fmissingargument = false;
  bool Fmissingname = false;
  int Fregistro = 0;
  int FProfundidad = 0;  // user-function calls under way
};

}  // namespace corvana

// Applying the case selector's expression to the rows of a table: the expression is evaluated
// for every row it applies to, the row is made active when the value is positive (the other
// way round when the selection is inverted), and the active rows may then be copied into a new
// table. Every row is evaluated before any flag is written, so a failure leaves the table's
// activation as it was.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/constants.h"
#include "core/formula/fat_expression.h"

namespace corvana {

class TGrilla;

// One selected variable as the evaluation reads it.
struct VariableDeSeleccion {
  std::string Nombre;  // the label
  TTipoDato TipoDato = tdIndefinido;
  int IndiceEnLosdatos = 0;  // the column
  // For a categorical column, the checked categories.
  std::vector<std::string> categorias;
};

struct OpcionesDeSeleccionDeCasos {
  // The expression with its placeholders expanded, as "Aceptar" leaves it.
  std::string expresion;
  bool cbNOT = false;                         // "Seleccionar los casos contrarios"
  bool cbAplicableSoloACasosActivos = false;  // "Aplicar solo a casos activos"
  bool cbGenerarArchivo = false;              // "Generar nueva tabla"
};

class TSeleccionDeCasos {
 public:
  TSeleccionDeCasos();
  TSeleccionDeCasos(const TSeleccionDeCasos&) = delete;
  TSeleccionDeCasos& operator=(const TSeleccionDeCasos&) = delete;

  // Hides the table's grid, evaluates every row and writes the flags, shows the grid again
  // (also after a failure), refreshes the status line, reports "%d casos seleccionados" and,
  // when asked, opens the active rows in a new table. Returns the number of rows made active.
  // An expression the evaluator cannot read, or a name that is no selected variable, raises
  // ErrorCorvana before any flag changed.
  int Aplicar(TGrilla& tabla, const std::vector<VariableDeSeleccion>& variables,
              const OpcionesDeSeleccionDeCasos& opciones);

  // The evaluator's name events at the current row: a bracketed name, and a bare word with or
  // without arguments.
  void EvaluadorDeFormulasVariable(TFatExpression& sender, const std::string& nombre, double& valor,
                                   bool& hecho);
  void EvaluadorDeFormulasEvaluate(TFatExpression& sender, const std::string& nombre,
                                   const std::vector<double>& argumentos, int cantidad,
                                   double& valor, bool& hecho);

  TFatExpression EvaluadorDeFormulas;

 private:
  // The variable a name stands for, without regard to letter case; ErrorCorvana for none.
  const VariableDeSeleccion& VariableDe(const std::string& nombre);
  // 1 when the row's cell reads one of the variable's checked categories, else 0.
  double ValorCategorico(const VariableDeSeleccion& v) const;
  // The flags the expression gives every row: -1 skipped, 0 inactive, 1 active.
  std::vector<signed char> Evaluar(const OpcionesDeSeleccionDeCasos& opciones);

  const TGrilla* tabla_ = nullptr;
  const std::vector<VariableDeSeleccion>* variables_ = nullptr;
  // Per variable, its checked categories upper-cased; and the variable of each name asked.
  std::vector<std::unordered_set<std::string>> marcadas_;
  std::unordered_map<std::string, std::size_t> indiceDeNombre_;
  int fila_ = 0;
};

}  // namespace corvana

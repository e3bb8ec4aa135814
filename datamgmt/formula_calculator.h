// The formula calculator's command runner: one "target = expression" command evaluated row by
// row into a column of the active table (lastdata), as one undo step. The calculator window
// hands it its commands and user functions; tests run it on a table without a window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/formula/fat_expression.h"

namespace corvana {

class TGrilla;

// How one command ended.
enum class ResultadoDelComando {
  Escrito,           // the target column was written
  SoloEvaluado,      // a command without "=": evaluated once, nothing written
  SinTabla,          // no active table
  NoEsFecha,         // a quoted text that is no date
  ErrorEnFunciones,  // a user-function line that the parser rejects
  ErrorDeSintaxis,   // the test evaluation failed: nothing written
  ErrorEnFila,       // a row failed: the rows before it stay written
};

// The columns the calculator lists and offers: the visible columns of integer, real,
// category or date type, in column order.
std::vector<int> ColumnasDeLaCalculadora(const TGrilla& tabla);

// The commands of a command list: its lines without the blank ones.
std::vector<std::string> ComandosDeLaLista(const std::string& texto);

class TCalculadoraDeFormulas {
 public:
  TCalculadoraDeFormulas();
  ~TCalculadoraDeFormulas();
  TCalculadoraDeFormulas(const TCalculadoraDeFormulas&) = delete;
  TCalculadoraDeFormulas& operator=(const TCalculadoraDeFormulas&) = delete;

  // Runs one command on lastdata. `listadas` are the labels of the column list, the columns
  // that a range between two bracketed labels stands for.
  ResultadoDelComando calcular(const std::string& comando,
                               const std::vector<std::string>& listadas);

  // The parser's name handlers, at the row RegistroNumero.
  void EvaluadorDeFormulasVariable(TFatExpression& sender, const std::string& nombre, double& valor,
                                   bool& hecho);
  void EvaluadorDeFormulasEvaluate(TFatExpression& sender, const std::string& nombre,
                                   const std::vector<double>& argumentos, int cantidad,
                                   double& valor, bool& hecho);

  TFatExpression EvaluadorDeFormulas;
  // The user-function definitions, one a line, handed to the parser before each command.
  std::vector<std::string> FFunctions;
  // The row being evaluated.
  int RegistroNumero = 0;
  // The row loop's progress: called with (0, rows) before it, with the row now and then,
  // and with (0, rows) after it.
  std::function<void(int posicion, int maximo)> Progreso;

 private:
  class ColumnasLeidas;
  // Evaluates the expression at RegistroNumero; false when it raised or named something
  // that the handlers could not resolve.
  bool Evaluar(double& valor);

  std::unique_ptr<ColumnasLeidas> columnas_;
  bool nombreSinResolver_ = false;
  bool avisoMostrado_ = false;
};

}  // namespace corvana

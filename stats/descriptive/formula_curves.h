// The curves y = f(x) of typed formulas: one scatter series per formula line, sampled over an
// interval of x, drawn as a new graph or over the current one. Any name the formula
// catalogue does not know stands for x, so a formula may use every catalogue function.
#pragma once

#include <string>
#include <vector>

#include "core/formula/fat_expression.h"

namespace corvana {

class TGrafico;
class TGraficos;

// The parser of the curves with its name handler: catalogue functions, and x for the rest.
class TEvaluadorDeCurvas {
 public:
  TEvaluadorDeCurvas();
  TEvaluadorDeCurvas(const TEvaluadorDeCurvas&) = delete;
  TEvaluadorDeCurvas& operator=(const TEvaluadorDeCurvas&) = delete;

  // The handler the parser calls for every name it meets.
  void EvaluadorDeFormulasEvaluate(TFatExpression& sender, const std::string& nombre,
                                   const std::vector<double>& argumentos, int cantidad,
                                   double& valor, bool& hecho);

  TFatExpression EvaluadorDeFormulas;
  // The value of x being evaluated, and the last name taken as x.
  double X = 0;
  std::string variabledummy;
};

// What the dialog collects.
struct TOpcionesCurvas {
  std::vector<std::string> lineas;
  std::string minimo = "1";
  std::string maximo = "4";
  int npuntos = 100;
  bool superponer = false;
};

// What one drawing did.
struct TResultadoCurvas {
  // The lines left after the blank ones were dropped, for the editor.
  std::vector<std::string> lineas;
  // A line got no point: the dialog stays open.
  bool algunaSinPuntos = false;
  // The parser's syntax error that ended the loop; empty without one.
  std::string errorDeSintaxis;
  // The graph that got the curves (the current one when superimposing); none when no line
  // gave a point.
  TGrafico* grafico = nullptr;
};

// Draws the curves into `actual` when superimposing, else into a new graph added to the
// collection; a new graph left without series is freed. A line without any point gets the
// message of a formula without valid values; a syntax error ends the loop at its line and
// is handed back, the curves of the lines before it kept.
TResultadoCurvas GraficarFormulas(TEvaluadorDeCurvas& evaluador, const TOpcionesCurvas& opciones,
                                  TGraficos& coleccion, TGrafico* actual);

}  // namespace corvana

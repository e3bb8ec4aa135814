// The work of one call of the Q-Q plot's compute method: for each chosen variable of the
// active partition, its sorted valid values against the quantiles of the distribution
// fitted to them, optionally with the line y = x, and a line with the number of points and
// their correlation written on the graph.
#pragma once

#include "stats/descriptive/qq_distributions.h"

namespace corvana {

class TGrafico;
class TGraficos;
class TGraficosDeLaCorrida;
class TOperGen;

// The choices of the dialog.
struct TOpcionesQQplot {
  TDistribucionQQ distribucion = TDistribucionQQ::Normal;
  // After each variable's series, the line through (m, m) and (M, M).
  bool marcarRectaYX = true;
  // The partitions add their series to the graph of the first one; otherwise each gets a
  // graph of its own.
  bool particionesEnElMismoGrafico = false;
};

// The smallest and largest theoretical (xx) and observed (yy) quantiles plotted so far in
// the graph under way; they start again with every new graph.
struct TExtremosQQ {
  double xxminimo = 1e30;
  double xxmaximo = -1e30;
  double yyminimo = 1e30;
  double yymaximo = -1e30;
};

// Adds the series "Recta Y=X" from (m, m) to (M, M) to the graph, in the next palette colour;
// without any point yet (m > M) the line has no ends and stays empty.
void RectaYX(TGrafico& g, double m, double M);

// Draws the active partition's graph into the collection and sets the operator's
// AlgoritmoEjecutado.
void QQplot(TOperGen& op, const TOpcionesQQplot& opciones, TGraficosDeLaCorrida& corrida,
            TExtremosQQ& extremos, TGraficos& coleccion);

}  // namespace corvana

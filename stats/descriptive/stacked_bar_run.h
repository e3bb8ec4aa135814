// The work of one call of the stacked bar chart: one bar per group of the optional
// classification variables, in which each chosen variable stacks one segment labelled with
// its share of the bar, showing proportions, percentages or the observed sums.
#pragma once

#include <string>

namespace corvana {

class TGrafico;
class TGraficos;
class TGraficosDeLaCorrida;
class TOperGen;

// The choices of the dialog.
struct TOpcionesBarrasApiladas {
  // 0 proportions, 1 percentages, 2 observed values.
  int representacion = 0;
  bool ejeXCategorico = true;
};

// The label of a segment whose sum is `a` of a bar totalling `total`: its percentage with
// one decimal in parentheses, 0 when the total is not positive.
std::string EtiquetaDePorcentaje(double a, double total, const TGrafico& grafico);

// The active partition's graph into the collection and AlgoritmoEjecutado set; a partition
// without records sets the operator's error with its message and adds a graph without
// series.
void BarrasApiladas(TOperGen& op, const TOpcionesBarrasApiladas& opciones,
                    TGraficosDeLaCorrida& corrida, TGraficos& coleccion);

}  // namespace corvana

// The run of "Árboles de clasificación-regresión" over the options its dialog collects: one
// tree per dependent variable of the active partition, each as a node table in the result
// document and a tree graph in the graph collection.
#pragma once

namespace corvana {

class TGraficos;
class TOperGen;

struct TOpcionesArbolesCR {
  int tipo = 0;  // heterogeneity: 0 the deviance, 1 the corrected sum of squares
  double umbral = 0;
  int tamanoMinimo = 5;  // a node with at most this many records is not split
};

// Grows, tabulates and draws the trees of the active partition and sets the operator's
// AlgoritmoEjecutado; without a collection no graph is made. Records with a missing response
// or regressor take no part in a tree.
void ArbolesDeClasificacionRegresion(TOperGen& op, const TOpcionesArbolesCR& opciones,
                                     TGraficos* graficos);

}  // namespace corvana

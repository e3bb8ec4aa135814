// The work of one call of the minimum-spanning-tree graph's compute method: for each pair of
// a horizontal-axis variable and a vertical-axis variable, the tree of the partition's
// records in the plane of the two, as one series of the run's graph.
#pragma once

namespace corvana {

class TGraficos;
class TGraficosDeLaCorrida;
class TOperGen;

// The check box of the form, which the run reads without showing it.
struct TOpcionesArbol {
  // The partitions add their trees to the graph of the first one; otherwise each gets a
  // graph of its own, titled with its key.
  bool particionesEnElMismoGrafico = false;
};

// Draws the active partition's trees into one graph and sets the operator's
// AlgoritmoEjecutado. A partition without records draws nothing; a record missing either
// value of a pair is left out of that pair's tree.
void ArbolDeRecorridoMinimo(TOperGen& op, const TOpcionesArbol& opciones,
                            TGraficosDeLaCorrida& corrida, TGraficos& coleccion);

}  // namespace corvana

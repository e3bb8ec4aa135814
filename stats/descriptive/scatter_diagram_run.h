// The work of one call of the scatter-diagram compute method: for each horizontal-axis
// variable one graph in which each vertical-axis variable is a series of points of the
// active partition.
#pragma once

namespace corvana {

class TGraficos;
class TGraficosDeLaCorrida;
class TOperGen;

// The choices of the dialog.
struct TOpcionesDiagramaDeDispersion {
  // The partitions add their series to the graphs of the first one; otherwise each gets
  // graphs of its own.
  bool particionesEnElMismoGrafico = true;
  // Each series sorted by its horizontal values, with its connector shown.
  bool itemsConectados = false;
};

// Draws the active partition's graphs into the collection and sets the operator's
// AlgoritmoEjecutado, and its GraphicMethod once a graph got a series. Nothing for a
// partition without records.
void DiagramaDeDispersion(TOperGen& op, const TOpcionesDiagramaDeDispersion& opciones,
                          TGraficosDeLaCorrida& corrida, TGraficos& coleccion);

}  // namespace corvana

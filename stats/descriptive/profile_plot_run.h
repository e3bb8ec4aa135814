// The work of one call of the multivariate profiles: the chosen variables side by side on a
// categorical X axis, one series per group of the classification variables, each position
// summarising the group's values of one variable as a dot, a box, a bar or a dot strip.
#pragma once

namespace corvana {

class TGraficos;
class TGraficosDeLaCorrida;
class TOperGen;

// The choices of the dialog.
struct TOpcionesPerfiles {
  // 0 dots joined into a profile line, 1 boxes, 2 bars, 3 dot-density strips.
  int tipo = 0;
  // The partitions add their series to the run's first graph.
  bool particionesEnElMismoGrafico = false;
};

// The active partition's profiles into the collection and AlgoritmoEjecutado set; a
// partition without records sets the operator's error with its message and draws nothing.
void PerfilesMultivariados(TOperGen& op, const TOpcionesPerfiles& opciones,
                           TGraficosDeLaCorrida& corrida, TGraficos& coleccion);

}  // namespace corvana

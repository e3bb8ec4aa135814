// The histograms of one partition: one graph per variable of the Y role, each with one
// histogram series, added to the graph collection. The options are the histogram dialog's,
// which keeps them as designed.
#pragma once

namespace corvana {

class TOperGen;

struct TOpcionesHistograma {
  // The frequency kind (THistogramaTipo).
  int tipo = 1;
  // Automatic number of classes, or `clases`.
  bool automatico = true;
  int clases = 3;
  bool poligono = false;
  // The fit: 0 none, 1 Normal, 2 Chi-square.
  int ajuste = 0;
};

// The compute step of the histogram dialog, once per partition. A variable without any
// valid value in the partition makes no graph.
void HistogramasDeLaParticion(TOperGen& operador, const TOpcionesHistograma& opciones);

}  // namespace corvana

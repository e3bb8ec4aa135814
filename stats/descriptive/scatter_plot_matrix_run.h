// The work of one call of the scatter-plot matrix: the chosen variables of the active
// partition, each rescaled to its own range, drawn as one graph of k x k panels in panel
// units, one series per off-diagonal panel, grey lines between the panels and the variables'
// names on the diagonal.
#pragma once

namespace corvana {

class TGraficos;
class TGraficosDeLaCorrida;
class TOperGen;
class TGrafico;

// The gap between panels, in units of the drawing surface.
inline constexpr int kSeparacionDePaneles = 12;

// The size of one panel on a surface of `lado` units for k variables.
constexpr int LadoDePanel(int lado, int k) { return (lado - (k + 1) * kSeparacionDePaneles) / k; }

// The point of a record in the panel of column variable i and row variable j (1-based, rows
// counted from the top) for its rescaled values u of i and v of j, in panel units.
struct TPuntoDePanel {
  double x;
  double y;
};
TPuntoDePanel PuntoEnElPanel(int i, int j, int k, double u, double v, int W, int H);

// The active partition's matrix into the collection: sets AlgoritmoEjecutado, or the
// operator's error with its message for fewer than two variables or when no pair of
// variables has a record valid in both (no graph then). Nothing for a partition without
// records.
void MatrizDeDispersion(TOperGen& op, TGraficosDeLaCorrida& corrida, TGraficos& coleccion);

}  // namespace corvana

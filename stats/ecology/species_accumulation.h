// Species accumulation curves: how the number of distinct species grows with the number of
// records sampled, estimated from random sampling trajectories drawn with replacement, and
// drawn as the median and two percentile curves, smoothed, in a graph.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TBarradeProgreso;
class TGraficos;
class TOperGen;
class TvectorReal;

struct TOpcionesAcumulacion {
  std::string trayectorias = "300";  // the text typed: number of trajectories T
  int confianzaPorCiento = 95;
  bool particionesEnElMismoGrafico = false;
};

// T from the typed text: the whole number when it reads as a number (a number with decimals
// raises the conversion error), 100 when it does not; at least 10.
int TrayectoriasPedidas(const std::string& texto);

// Each record's species as a number from 0, values compared by their text (1 and 1.0 are one
// species); -1 for a missing identifier, which is no species. `distintas` gets the count.
std::vector<int> EspeciesDeLosRegistros(const TvectorReal& valores, int& distintas);

// The T-by-n counts S, stored column by column (entry (k, L) at (L - 1) * T + k - 1): the
// distinct species after L draws of trajectory k, each draw a record taken uniformly among
// the n with the program-wide generator. A draw of a record without identifier still counts
// as a sampled record. The progress window, when given, advances once per trajectory.
std::vector<int> TrayectoriasDeAcumulacion(const std::vector<int>& especies, int distintas, int T,
                                           TBarradeProgreso* progreso = nullptr);

// Per sample size L = 1..n: the median and the percentiles (100 - c)/2 and 100 - (100 - c)/2
// of column L of S; the progress window, when given, advances once per sample size.
struct TCurvasDeAcumulacion {
  std::vector<double> mediana, inferior, superior;
};
TCurvasDeAcumulacion ResumenDeTrayectorias(const std::vector<int>& S, int T, int n,
                                           int confianzaPorCiento,
                                           TBarradeProgreso* progreso = nullptr);

// The span of the smoothing: min(0.5, 50/n) to 5 decimals.
double FraccionDeSuavizado(int n);
// The upper limit of an axis: 4·⌊(m + 4)/4⌋.
double LimiteDeEje(double m);

// One partition's run: for each dependent column, its three smoothed curves in the run's
// graph. `indiceDelGrafico` is the dialog's remembered index of the run's graph (-1 until
// its first run); a new graph goes to `coleccion` when the partition ends.
void CurvasDeAcumulacionDeEspecies(TOperGen& op, const TOpcionesAcumulacion& o,
                                   TGraficos& coleccion, int& indiceDelGrafico);

}  // namespace corvana

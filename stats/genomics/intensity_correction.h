// The intensity correction of two-colour cDNA arrays: per spot the log-ratio M = log2(g/r)
// and the log-intensity A = log2(g*r) of the green and red channels, a LOWESS curve of M on
// A fitted and drawn in R's graphics window, and M less the curve written beside A and M.
// A spot is missing only when a channel is not positive: a spot with equal channels (M = 0)
// keeps its corrected value.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TGrilla;

// M and A of the spots of a partition, in row order; the missing spots hold 0.
struct TValoresMA {
  std::vector<double> m, a;
  std::vector<bool> validos;
  int NumeroDeValidos() const;
};

TValoresMA CalcularValoresMA(const std::vector<double>& rojo, const std::vector<double>& verde);

// The fraction the edit's text gives: 0.1 for a text that is not a number in the program's
// number format or a number not strictly between 0 and 1.
double FraccionDeSuavizado(const std::string& texto);
// The edit's text of a fraction, in the program's number format.
std::string TextoDeFraccion(double f);

// The columns of one partition's results, 1-based.
struct TColumnasMA {
  int a = 0, m = 0, correccion = 0;
};
// The columns "A", "M" and "EGcMA": with `sobrescribir` the column "EGcMA" and the two before
// it when they are labelled "A" and "M", else three columns appended. The first two are
// labelled now; the third only when the results are written.
TColumnasMA UbicarColumnasMA(TGrilla& tabla, bool sobrescribir);

// Draws the MA plot with the LOWESS curve of fraction f in a new R window placed
// `corrimiento` pixels down and right, and gives the fitted values of the valid spots in row
// order. A failed command raises ErrorCorvana with R's text.
std::vector<double> DibujarAjusteLowess(const TValoresMA& v, double f, int corrimiento);

// Writes A, M and M less its fitted value into the rows of the valid spots, labels and
// describes the third column. Fewer fitted values than valid spots raise ErrorCorvana.
void EscribirCorreccionMA(TGrilla& tabla, const TColumnasMA& columnas,
                          const std::vector<int>& registros, const TValoresMA& v,
                          const std::vector<double>& ajustados);

}  // namespace corvana

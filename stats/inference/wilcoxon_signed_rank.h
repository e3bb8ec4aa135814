// The Wilcoxon signed-rank test for paired observations: the rank sum of the positive
// differences, its p-value estimated by resampling the pooled observations up to 40 pairs and
// by the normal approximation above; one row per pair of the chosen variables in one table for
// the run.
#pragma once

namespace corvana {

class TOperGen;
class TStatMatrix;
class TvectorReal;

// What the dialog collects; the columns in the order of their check boxes.
struct TOpcionesWilcoxonApareada {
  bool n = true, SR = true, p = true, Z = true, dedif = false, mdif = false, ESR = true, VSR = true;
};

// The resampling cycles the dialog asks for.
inline constexpr int kCiclosWilcoxon = 5000;

// The signed-rank sum SR of a vector of differences (zero differences take the lowest ranks
// and add nothing) and the tie term C = sum (t - 1) t (t + 1) / 48; d becomes |d|.
void WilcoxonCore(TvectorReal& d, double& SR, double& C);

// The test on a two-column matrix of pairs, rows with a missing value deleted. Reseeds the
// program-wide generator with 3141592, so the resampled P is the same on every run.
void Wilcoxon(TStatMatrix& pares, int& n, double& SR, double& ESR, double& VSR, double& Z,
              double& P, bool& permutationtest, int boosttrapcicles);

// Writes the rows of the operator's active partition.
void PruebaDeWilcoxonApareada(TOperGen& operador, const TOpcionesWilcoxonApareada& opciones);

}  // namespace corvana

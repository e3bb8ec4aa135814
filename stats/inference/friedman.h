// The Friedman test: k treatments (the chosen variables) observed in b blocks (the complete
// records), ranked within each block, with the F form of the statistic and, on request, the
// treatments grouped by letters through the least significant difference between rank sums.
#pragma once

#include <string>
#include <vector>

#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TOperGen;

class TFriedman {
 public:
  TFriedman();
  // Ranks data within each block in place and computes the statistic; false only without
  // data. With fewer than two blocks, or equal ranks in every block (A1 = C1), T2 and p stay
  // missing.
  bool execute();

  TStatMatrix* data = nullptr;  // k treatments (rows) x b blocks (columns), not owned
  double T2, p;
  int b = 0, k = 0;
  double C1 = 0, A1 = 0, T1 = 0;
  TvectorReal R;  // the rank sum of each treatment
};

// The treatments in ascending rank sum with their letters: one row per treatment holding its
// position, rank sum, mean rank and number of blocks, then one column per letter with 1 for the
// treatments that carry it and the missing-value code otherwise.
class TpresentacionEnlista : public TStatMatrix {
 public:
  void execute();
  // Writes the list into the operator's result document.
  void mostrar() const;

  const TStatMatrix* data = nullptr;  // the ranked matrix, not owned
  double cutoff = 0;                  // the least significant difference
  double Nivel = 0.05;                // alpha
  std::vector<std::string> Lista;     // the treatments' labels
  TOperGen* Metodo = nullptr;         // not owned
};

// What the dialog collects.
struct TOpcionesFriedman {
  bool aPosteriori = true;
  double alfa = 0.05;
};

// The least significant difference between rank sums of a computed test at level alfa.
double DiferenciaMinimaSignificativa(const TFriedman& f, double alfa);

// Writes the table (and the list) of the operator's active partition.
void PruebaDeFriedman(TOperGen& operador, const TOpcionesFriedman& opciones);

}  // namespace corvana

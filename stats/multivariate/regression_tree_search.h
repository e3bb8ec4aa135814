// The search of a tree node's best cut: each regressor sorted once, its candidate cuts
// evaluated in one pass from running category counts (the deviance) or running shifted sums
// in extended precision (the corrected sum of squares), so that a node of m records costs
// m log m per regressor instead of a pass over the node for each of its m candidates.
#pragma once

#include <span>
#include <vector>

#include "core/constants.h"

namespace corvana {

class TStatMatrix;

// What the searches of one tree share: the response values' numbers for the deviance and
// n·ln(n) in fixed point.
struct TTablasDeCortes {
  // From the root's responses: every distinct value numbered from 0 in ascending order,
  // values that write alike with 15 significant digits sharing a number (as the deviance
  // groups them); n·ln(n) for n = 0 .. the number of responses.
  void Preparar(std::span<const double> respuestas);
  // The number of a value that Preparar saw.
  int Codigo(double y) const;

  std::vector<double> valores;  // ascending, distinct
  std::vector<int> codigos;     // the number of each
  // n·ln(n)·2^40 rounded: sums of these are exact whatever their order, so two cuts whose
  // halves hold the same counts compare equal, as the tie rules need.
  std::vector<__int128> nLogN;
  std::vector<int> local;  // scratch of a search, one slot per number, -1 when free
};

struct TCorteElegido {
  int regresora = 0;  // 1-based among the regressors; 0 when no regressor offers a cut
  double valor = 0;
  int posicion = 0;  // the records that go to the first child
  // The node's rows (0-based) in the order of the chosen regressor.
  std::vector<int> orden;
};

// The proper cut (records on both sides) with the smallest sum of the halves' heterogeneity
// (tipo 0 deviance, 1 corrected sum of squares) over the regressors, columns 2 on of datos
// (which holds no missing value). A category regressor (or one of no numeric type) cuts at
// the value of a run of equal values, any other midway to the next value. Ties keep the
// first found: regressors in order, cuts from small to large.
TCorteElegido MejorCorte(const TStatMatrix& datos, int tipo, const std::vector<TTipoDato>& tipos,
                         TTablasDeCortes& tablas);

}  // namespace corvana

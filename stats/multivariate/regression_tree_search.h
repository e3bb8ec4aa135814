// The search of a tree node's best cut: the records in the order of each regressor (sorted
// once at the root and handed down to the children in the same order), the candidate cuts
// evaluated in one pass from running category counts (the deviance) or running shifted sums
// in extended precision (the corrected sum of squares), so that a node of m records costs
// a pass of m per regressor instead of a pass over the node for each of its m candidates.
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
  int posicion = 0;  // the records that go to the first child, in the regressor's order
};

// The rows (0-based) of the regressors, columns 2 on of datos, each in ascending order of
// its values.
std::vector<std::vector<int>> OrdenesDeRegresoras(const TStatMatrix& datos);
// The orders of the two children of a node split after `posicion` rows of the chosen
// regressor's order `elegido`: each child's rows numbered as they come in that order, every
// regressor's order kept. The first child's orders are returned, the second's left in
// `segundo`.
std::vector<std::vector<int>> OrdenesDeLosHijos(const std::vector<std::vector<int>>& ordenes,
                                                const std::vector<int>& elegido, int posicion,
                                                std::vector<std::vector<int>>& segundo);

// The proper cut (records on both sides) with the smallest sum of the halves' heterogeneity
// (tipo 0 deviance, 1 corrected sum of squares) over the regressors, columns 2 on of datos
// (which holds no missing value), with the rows of each in `ordenes`. A category regressor
// (or one of no numeric type) cuts at the value of a run of equal values, any other midway to
// the next value. Ties keep the first found: regressors in order, cuts from small to large.
TCorteElegido MejorCorte(const TStatMatrix& datos, int tipo, const std::vector<TTipoDato>& tipos,
                         const std::vector<std::vector<int>>& ordenes, TTablasDeCortes& tablas);

}  // namespace corvana

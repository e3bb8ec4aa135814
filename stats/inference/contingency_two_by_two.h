// The measures of a 2 x 2 table of counts: phi, McNemar's test of the discordant cells, the
// odds ratio and the relative risk of the first column with their 95 % limits, and the
// Irwin-Fisher comparison of the two row proportions.
#pragma once

#include "core/numeric/stat_matrix.h"

namespace corvana {

class TIrwinFisherTest {
 public:
  // a, b, c, d are the cells (1,1), (1,2), (2,1), (2,2) of tabla.
  void execute(const TStatMatrix& tabla);

  // The counts a and c before execute, the proportions of the two rows after it.
  double p1 = 0, p2 = 0;
  // Two-sided, left and right p of the comparison of the two proportions.
  double p = 0, pi = 0, pd = 0;
  double Estadistico = 0;  // p1 - p2
  double PhiCoef = 0;
  double McNemar = 0, McNemarProbability = 0;
  double OddsRatio = 0, LIOR = 0, LSOR = 0, EELOGOR = 0;
  // Relative risk of the first column, row 1 against row 2; EELOGRRFilas is the variance of
  // its logarithm.
  double RRFila = 0, LIRRFILAS = 0, LSRRFILAS = 0, EELOGRRFilas = 0;
};

}  // namespace corvana

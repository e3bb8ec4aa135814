// TBiplotGenerico: the biplot of any groups-by-variables matrix with a free balance of the
// singular values between the row and the column markers (a GH biplot with exponent alfa),
// drawn by TBiplot for every pair of axes; and the run of the generic biplot dialog, which
// summarises the groups of the active partition into that matrix.
#pragma once

#include "stats/multivariate/biplot.h"

namespace corvana {

class TGraficos;
class TOperGen;

class TBiplotGenerico : public TBiplot {
 public:
  // Axis titles read "Eje".
  TBiplotGenerico() { graficoparacomponentesprincipales = false; }

  // Decomposes datos, U diag(w^alfa) into cp and V diag(w^(1 - alfa)) into av, and draws
  // every pair of the first numerodeejes axes without percentages.
  void execute();

  TStatMatrix datos;
  double alfa = 0.5;
  bool DatosEstandarizados = false;
  int numerodeejes = 0;
};

// The choices of the dialog as the run reads them.
struct TOpcionesBiplotGenerico {
  bool estandarizar = true;  // otherwise centred
  double alfa = 0.5;
  double escala = 1.0;  // the column-marker multiplier
  bool arbol = false;
  int numeroEjes = 2;
};

// Runs the biplot of the operator's active partition into the graph collection. No records
// set the operator's error. A missing summary of a group counts as its column's mean, so a
// group lacking some variables keeps its row.
void BiplotGenerico(TOperGen& op, const TOpcionesBiplotGenerico& o, TGraficos* graficos);

}  // namespace corvana

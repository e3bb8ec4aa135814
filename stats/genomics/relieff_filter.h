// TFiltroRelief: the ReliefF relevance of every variable (column) of a cases x variables
// matrix for telling known classes of cases apart. For every case H it takes, per class, the
// nearest other case of that class under the chosen measure of `distancias`, and adds to each
// variable's weight w(c) * diff(H, nearest of c): the own class counts against (-1), the
// others for, in proportion to their share among the other classes. One neighbour per class,
// every case used once, no division by the number of cases. The feature filter and the gene
// filter share it: the first with a 0/1 difference on categorical columns and any measure, the
// second with the Euclidean distance.
#pragma once

#include <string>
#include <vector>

#include "core/numeric/stat_matrix.h"
#include "stats/multivariate/distance_matrix.h"

namespace corvana {

class TFiltroRelief {
 public:
  // The cases x variables matrix; the caller keeps it alive during execute.
  TStatMatrix* data = nullptr;
  // The measure between cases: Tipo and MITransformacion are read, data is set by execute.
  TDistancia distancias;
  // The class code (0 or more) of each case, one per row of data.
  std::vector<int> indicetrat;
  // Per variable, true when its difference is 0 for equal values and 1 otherwise; empty or
  // false: the squared difference scaled by the column's range.
  std::vector<bool> categorica;
  // Per class code: its share of the cases, and during a case its nearest case (0-based,
  // -1 when the class has no other case).
  std::vector<double> proporciones;
  std::vector<int> Indices;

  // Fills W with one weight per column of data and reorders W and nombres (one name per
  // column) by weight, largest first; equal weights keep their column order.
  void execute(std::vector<double>& W, std::vector<std::string>& nombres);

  void calcularproporciones();
  // Indices filled for case H (0-based) from the computed distances.
  void seleccionarindices(int H);
  // The weight of class c for a case of class claseH.
  double ponderador(int claseH, int c) const;
  // The difference between cases H and N (0-based) on variable a (0-based).
  double DiffReliefF(int H, int N, int a) const;

 private:
  // data row-major and the column ranges, copied once per execute.
  int n_ = 0;
  int p_ = 0;
  std::vector<double> filas_;
  std::vector<double> rangos_;
};

// The number of variables a share of pct percent of n retains: Round(pct/100 * n), at least 1.
int CantidadRetenida(double pct, int n);

}  // namespace corvana

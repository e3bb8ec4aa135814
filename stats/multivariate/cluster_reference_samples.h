// The reference samples of the gap statistic and the cubic clustering criterion: uniform
// points in the box that the principal axes of the data span, rotated back into the data's
// space, measured with the distance matrix's own kind, and summed within the groups of a
// membership into W.
#pragma once

#include <vector>

#include "core/numeric/matrix.h"
#include "stats/multivariate/cluster_indices.h"
#include "stats/multivariate/distance_matrix.h"

namespace corvana {

class TMuestrasDeReferencia {
 public:
  // The axes and ranges come from a centred copy of D's data, which stays as it was (the
  // caller may measure it again).
  explicit TMuestrasDeReferencia(const TDistancia& D);

  // D's data hold exactly D's objects, so the samples can follow D's memberships.
  bool Disponible() const { return disponible_; }
  // W of a new sample under M, a membership of D's objects (logical rows of D), each
  // coordinate drawn from `uniforme` column by column of the scores.
  double WDeUnaMuestra(const TMembresia& M, const FuenteUniforme& uniforme);

 private:
  bool disponible_ = false;
  int filas_ = 0;                // rows of the data
  int p_ = 0;                    // columns of the data
  std::vector<double> V_;        // the right singular vectors of the centred data, row-major
  std::vector<double> minimos_;  // per score column
  std::vector<double> maximos_;
  std::vector<int> filaDe_;   // the data row of each of D's objects (1-based)
  TDistancia medida_;         // measures the samples with D's kind, transformation and
                              // pooled inverse
  Tmatriz muestra_;           // one sample, one column per data row
  std::vector<double> azar_;  // one sample's draws, by score column
};

}  // namespace corvana

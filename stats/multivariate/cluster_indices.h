// The number-of-clusters criteria over a distance matrix and a membership vector g (n group
// numbers 1..K): the within-group sum W, the gap statistic, the pseudo-F of Calinski and
// Harabasz, Hartigan's statistic, the mean silhouette width and the cubic clustering
// criterion. THCluster cuts its hierarchy at every k and collects them; the cluster chart
// draws them. A value that cannot be computed is MissingValue.
//
// W = sum over the groups of (sum of D over the pairs of members) / (group size), and
// T = (sum of D over all pairs) / n.
#pragma once

#include <functional>
#include <vector>

#include "core/numeric/integer_vector.h"
#include "stats/multivariate/distance_matrix.h"

namespace corvana {

// The membership matrix M of g: column j (0-based) lists the objects of group j + 1 in
// object order. Group numbers outside 1..n are left out.
using TMembresia = std::vector<std::vector<int>>;
TMembresia MatrizDeMembresia(const TVectorEntero& g);

// The uniform draws in [0, 1) of the reference samples of the gap and the cubic clustering
// criterion; an empty one is the program-wide generator.
using FuenteUniforme = std::function<double()>;

double WithinClusterSS(const TDistancia& D, const TMembresia& M);

// The gap, the number of groups K and the spread s of the reference samples.
struct TGap {
  double gap = MissingValue;
  int K = 0;
  double s = MissingValue;
};
// B reference samples; missing when W or a sample's W is not positive (no logarithm) or D's
// data do not hold D's objects.
TGap gapTibshirani2001(const TDistancia& D, const TVectorEntero& g, int B,
                       const FuenteUniforme& uniforme = {});

// Missing when W is not positive or there is a single group.
double PseudoFCalinskiHarabasz1974(const TDistancia& D, const TVectorEntero& g);
// k is the number of groups of gk; missing when W of gk1 is not positive.
double Hartigan1975(const TDistancia& D, const TVectorEntero& gk, const TVectorEntero& gk1);
// Missing when no object has a width (a single group, or every object at distance 0).
double SilhouetteKaufmanRousseeuw1990(const TDistancia& D, const TVectorEntero& g);
// B reference samples; missing unless R^2 = (T - W) / T is positive and the logarithm is
// defined, or when D's data do not hold D's objects.
double CCCSarle1983(const TDistancia& D, const TVectorEntero& g, int B,
                    const FuenteUniforme& uniforme = {});

}  // namespace corvana

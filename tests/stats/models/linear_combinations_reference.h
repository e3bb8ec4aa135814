// Made by linear_combinations_reference.R from car::linearHypothesis and p.adjust; do not
// edit by hand.
#pragma once

#include <vector>

namespace corvana::prueba::referencia_combinaciones {

// Expected values for chi-square tests of linear combinations of model coefficients, with some
// p-value adjustments. Within each family the Chi and P lists run parallel, one entry for each
// line tested, in the order the lines are given. Each Total holds two numbers, the joint
// chi-square and its p-value. The joint value is not the sum of the single ones, because the
// estimates are correlated: here 1.392 + 4.907 + 17.341 is 23.640, against 22.058.
inline const std::vector<double> LogitChi = {1.3920501969482149, 4.9065026464024317, 17.340666722501396};
inline const std::vector<double> LogitP = {0.23805917540171229, 0.026755763032218109, 3.1242887162748521e-05};
inline const std::vector<double> LogitTotal = {22.058393505536447, 6.3431386697979623e-05};
inline const std::vector<double> LogitCaminoChi = {5.3574430700456466};
inline const std::vector<double> LogitCaminoP = {0.020634005651952034};
inline const std::vector<double> LogitCaminoTotal = {5.3574430700456466, 0.020634005651952034};
inline const std::vector<double> ProbitChi = {1.3976918326756653, 1.7822183704032766};
inline const std::vector<double> ProbitP = {0.23711041562992602, 0.18187715911595267};
// Two lines give 2 degrees of freedom, where p = exp(-chi/2): exp(-2.7303) = 0.0652.
inline const std::vector<double> ProbitTotal = {5.460555261077948, 0.065201185314862423};
inline const std::vector<double> PoissonChi = {0.27925693346946634, 0.66628055130454178, 2.8340012294803172, 4.217975374485758};
inline const std::vector<double> PoissonP = {0.59718866287581529, 0.41435138947461014, 0.09228816449123757, 0.039997859722399755};
inline const std::vector<double> PoissonTotal = {14.992873706409982, 0.0047160203966094419};
inline const std::vector<double> PoissonConstanteChi = {1371.3628430371796};
inline const std::vector<double> PoissonConstanteP = {3.5106703417338145e-300};
inline const std::vector<double> PoissonConstanteTotal = {1371.3628430371796, 3.5106703417338145e-300};
inline const std::vector<double> PoissonBonferroni = {1, 1, 0.36915265796495028, 0.15999143888959902};
inline const std::vector<double> PoissonSidak = {0.9736726746104043, 0.88236177337627397, 0.32112159711276855, 0.15064586565209837};
// Sorted p-values times 4 / rank: 0.0400 * 4 / 1 = 0.1600 and 0.0923 * 4 / 2 = 0.1846, stored in
// line order.
inline const std::vector<double> PoissonBH = {0.59718866287581529, 0.55246851929948015, 0.18457632898247514, 0.15999143888959902};
inline const std::vector<double> PoissonBY = {1, 1, 0.38453401871348991, 0.33331549768666463};

}  // namespace corvana::prueba::referencia_combinaciones

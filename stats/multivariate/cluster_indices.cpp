/*
 * Computes indices that judge a partition from the distance matrix and the group number of each
 * object, without the original data. The pseudo-F, Hartigan, gap and cubic criterion rest on W,
 * the pooled within-group sum, which is taken from lists of members built out of the group vector.
 * The gap and the cubic criterion also compare W with B reference samples drawn through the
 * caller's uniform source. The silhouette works directly on the distances. Objects and groups are
 * numbered from 1, and an index that cannot be computed comes back as MissingValue or, for the
 * gap, as a partly filled TGap.
 */
#include "stats/multivariate/cluster_indices.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "stats/multivariate/cluster_reference_samples.h"

namespace corvana {

namespace {

// T: the sum of D over all pairs of objects, over n.
double SumaTotalPorObjeto(const TDistancia& D) {
  const int n = D.GetRows();
  if (n == 0) return MissingValue;
  long double s = 0;
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j) s += D.Getvalue(i, j);
  return static_cast<double>(s / n);
}

// The number of groups K of a membership: its largest group number.
int GruposDe(const TVectorEntero& g) { return g.Count() > 0 ? g.maximo() : 0; }

}  // namespace

// Groups (1, 3, 1) give the lists {1, 3}, {} and {2}: an unused number keeps an empty list, so
// list j - 1 is still group j. There are at most n lists, and an object whose number falls outside
// them joins none.
TMembresia MatrizDeMembresia(const TVectorEntero& g) {
  const int n = g.Count();
  TMembresia M(static_cast<std::size_t>(std::clamp(GruposDe(g), 0, n)));
  for (int i = 1; i <= n; ++i) {
    const int j = g.Getvalue(i);
    if (j >= 1 && j <= static_cast<int>(M.size())) M[j - 1].push_back(i);
  }
  return M;
}

// With squared Euclidean distances, the pair sum over the group size equals the sum of squares
// about the group mean. Points 0, 2 and 4 give (4 + 16 + 4) / 3 = 8, the same as 4 + 0 + 4 about
// the mean 2. A group of one adds 0.
double WithinClusterSS(const TDistancia& D, const TMembresia& M) {
  long double W = 0;
  for (const std::vector<int>& grupo : M) {
    if (grupo.empty()) continue;
    long double pares = 0;
    for (std::size_t a = 0; a < grupo.size(); ++a)
      for (std::size_t b = a + 1; b < grupo.size(); ++b) pares += D.Getvalue(grupo[a], grupo[b]);
    W += pares / static_cast<long double>(grupo.size());
  }
  return static_cast<double>(W);
}

double PseudoFCalinskiHarabasz1974(const TDistancia& D, const TVectorEntero& g) {
  const int n = D.GetRows();
  const int K = GruposDe(g);
  const double W = WithinClusterSS(D, MatrizDeMembresia(g));
  const double T = SumaTotalPorObjeto(D);
  // The negated comparison also rejects a NaN, which W <= 0 would let through.
  if (!(W > 0) || K < 2 || !EsValido(T)) return MissingValue;
  // With n = 6, K = 2, T = 20 and W = 4 this is 4 * (16 / 4) / 1 = 16.
  return (n - K) * ((T - W) / W) / (K - 1);
}

// gk1 must be the partition with one group more than gk, since k is read from gk alone. With n =
// 10, k = 2, Wk = 30 and Wk1 = 20 the result is 7 * 0.5 = 3.5.
double Hartigan1975(const TDistancia& D, const TVectorEntero& gk, const TVectorEntero& gk1) {
  const int n = D.GetRows();
  const int k = GruposDe(gk);
  const double Wk = WithinClusterSS(D, MatrizDeMembresia(gk));
  const double Wk1 = WithinClusterSS(D, MatrizDeMembresia(gk1));
  if (!(Wk1 > 0)) return MissingValue;
  return (n - k - 1) * (Wk / Wk1 - 1);
}

double SilhouetteKaufmanRousseeuw1990(const TDistancia& D, const TVectorEntero& g) {
  const int n = std::min(D.GetRows(), g.Count());
  const int K = GruposDe(g);
  if (K < 1) return MissingValue;
  std::vector<int> tamanio(static_cast<std::size_t>(K) + 1, 0);
  for (int i = 1; i <= n; ++i)
    if (g.Getvalue(i) >= 1) ++tamanio[g.Getvalue(i)];
  std::vector<long double> suma(static_cast<std::size_t>(K) + 1);
  long double total = 0;
  int conAncho = 0;
  for (int i = 1; i <= n; ++i) {
    const int l = g.Getvalue(i);
    if (l < 1) continue;
    std::fill(suma.begin(), suma.end(), 0.0L);
    // The object itself is skipped, which is why the mean over its own group divides by the size
    // less one.
    for (int y = 1; y <= n; ++y)
      if (y != i && g.Getvalue(y) >= 1) suma[g.Getvalue(y)] += D.Getvalue(i, y);
    const double a = tamanio[l] > 1 ? static_cast<double>(suma[l] / (tamanio[l] - 1)) : 0.0;
    bool hayOtro = false;
    double b = 0;
    for (int k = 1; k <= K; ++k) {
      if (k == l || tamanio[k] == 0) continue;
      const double m = static_cast<double>(suma[k] / tamanio[k]);
      if (!hayOtro || m < b) b = m;
      hayOtro = true;
    }
    const double mayor = std::max(a, b);
    // Without another occupied group, or with both means 0, the width is undefined; the object
    // then counts neither in the sum nor in the divisor.
    if (!hayOtro || mayor == 0) continue;
    // Means a = 1 within the group and b = 4 to the nearest other group give 3 / 4 = 0.75.
    total += (b - a) / mayor;
    ++conAncho;
  }
  return conAncho > 0 ? static_cast<double>(total / conAncho) : MissingValue;
}

TGap gapTibshirani2001(const TDistancia& D, const TVectorEntero& g, int B,
                       const FuenteUniforme& uniforme) {
  TGap r;
  r.K = GruposDe(g);
  const TMembresia M = MatrizDeMembresia(g);
  const double W = WithinClusterSS(D, M);
  TMuestrasDeReferencia muestras(D);
  // This and the return in the loop hand back K alone, with gap and s as TGap initialises them,
  // because the logarithms need positive sums.
  if (!(W > 0) || B < 1 || !muestras.Disponible()) return r;
  const double L = std::log(W);
  TvectorReal Ll;
  Ll.dim(B);
  for (int l = 1; l <= B; ++l) {
    const double Wl = muestras.WDeUnaMuestra(M, uniforme);
    if (!(Wl > 0)) return r;
    Ll.Setvalue(l, std::log(Wl));
  }
  r.gap = Ll.Media() - L;
  const double sd = Ll.Desvio();
  // The factor adds the simulation error of the mean over B samples: sd = 0.2 with B = 4 gives
  // about 0.224. An invalid deviation makes s missing but keeps the gap.
  r.s = EsValido(sd) ? sd * std::sqrt(1 + 1.0 / B) : MissingValue;
  return r;
}

double CCCSarle1983(const TDistancia& D, const TVectorEntero& g, int B,
                    const FuenteUniforme& uniforme) {
  const int n = D.GetRows();
  const int K = GruposDe(g);
  const TMembresia M = MatrizDeMembresia(g);
  const double W = WithinClusterSS(D, M);
  const double T = SumaTotalPorObjeto(D);
  if (!EsValido(T) || !(T > 0)) return MissingValue;
  const double R2 = (T - W) / T;
  TMuestrasDeReferencia muestras(D);
  // R2 must lie strictly between 0 and 1, otherwise 1 - R2 could not serve as a positive divisor
  // below.
  if (!(R2 > 0) || !(R2 < 1) || B < 1 || !muestras.Disponible()) return MissingValue;
  long double suma = 0;
  for (int l = 1; l <= B; ++l) suma += (T - muestras.WDeUnaMuestra(M, uniforme)) / T;
  const double E = static_cast<double>(suma / B);
  const double cociente = (1 - E) / (1 - R2);
  if (!(cociente > 0)) return MissingValue;
  // E is the mean R2 of the samples. With R2 = 0.8, E = 0.6, n = 50 and K = 3 this is ln 2 *
  // sqrt(50) / 0.601, about 8.2. One group gives 0 through K - 1. E can be negative, so the
  // divisor can reach 0; the finite check turns that into a missing value.
  const double ccc = std::log(cociente) * std::sqrt(n * (K - 1) / 2.0) / (E + 0.001);
  return std::isfinite(ccc) ? ccc : MissingValue;
}

}  // namespace corvana

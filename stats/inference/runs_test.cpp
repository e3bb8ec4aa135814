/*
 * Tests a two-valued sequence for randomness by its number of runs. The vector overload only
 * counts runs and class sizes and hands them to the count overload, which picks the exact
 * distribution or the normal approximation. PDosColas then reads the stored distribution, so it
 * depends on the exact road having filled it.
 */
#include "stats/inference/runs_test.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/normal_distribution.h"
#include "core/numeric/real_vector.h"
#include "core/services/arithmetic_helpers.h"
#include "texts/inference.h"

namespace corvana {

namespace {
// The classes' size beyond which the normal road is taken.
constexpr int LimiteExacto = 31;
// Capping z loses nothing: at 10 the normal tail is already far below double precision near 1.
constexpr double ZMaximo = 10;
}  // namespace

std::vector<double> DistribucionDeRachas(int n1, int n2) {
  const int n = n1 + n2;
  std::vector<double> d(static_cast<std::size_t>(n + 1), 0.0);
  const double total = Combinatoria(n, n1);
  for (int k = 2; k <= n; ++k) {
    double c;
    // With k even each kind forms k / 2 groups and either may start, hence the factor 2; with k
    // odd one kind has an extra group. For n1 = n2 = 2, k = 2, 3 and 4 each get 2 of the 6 orders.
    if (k % 2 == 0) {
      const int j = k / 2;
      c = 2 * Combinatoria(n1 - 1, j - 1) * Combinatoria(n2 - 1, j - 1);
    } else {
      const int j = (k - 1) / 2;
      c = Combinatoria(n1 - 1, j) * Combinatoria(n2 - 1, j - 1) +
          Combinatoria(n1 - 1, j - 1) * Combinatoria(n2 - 1, j);
    }
    d[static_cast<std::size_t>(k)] = c / total;
  }
  return d;
}

TRachas PruebadeRachas(const TvectorReal& y) {
  TRachas t;
  // The runs and the two classes in one pass.
  const int count = y.Count();
  const double ultimo = y.Getvalue(count);
  double anterior = 0;
  for (int i = 1; i <= count; ++i) {
    const double x = y.Getvalue(i);
    if (i == 1 || x != anterior) ++t.r;
    anterior = x;
    (x == ultimo ? t.nn1 : t.nn2) += y.GetFreq(i);
  }
  return PruebadeRachas(t.r, t.nn1, t.nn2);
}

TRachas PruebadeRachas(int r, int nn1, int nn2) {
  TRachas t;
  t.r = r;
  t.nn1 = nn1;
  t.nn2 = nn2;
  const double n1 = t.nn1;
  const double n2 = t.nn2;
  const double N = n1 + n2;
  double sd = 0;
  if (n1 > 0 && n2 > 0) sd = std::sqrt(2 * n1 * n2 * (2 * n1 * n2 - n1 - n2) / (N * N * (N - 1)));
  // One element of each kind gives sd = 0, since 2 * 1 * 1 - 1 - 1 is 0, and is rejected too.
  if (n1 <= 0 || n2 <= 0 || !(sd > 0)) {
    t.error = true;
    t.errormessage = TextoDe(Texto::NumeroInsuficienteDeObservaciones);
    return t;
  }
  t.m = 2 * n1 * n2 / N + 1;
  t.z = std::fabs(t.r - t.m) / sd;
  if (t.nn1 >= LimiteExacto || t.nn2 >= LimiteExacto) {
    t.p = 2 * (1 - NormalDFunction(std::min(t.z, ZMaximo), 0, 1));
    return t;
  }
  t.exacta = true;
  t.distribucion = DistribucionDeRachas(t.nn1, t.nn2);
  double s = 0;
  for (int k = 2; k <= t.r && k < static_cast<int>(t.distribucion.size()); ++k)
    s += t.distribucion[static_cast<std::size_t>(k)];
  t.p = s;
  return t;
}

double TRachas::PDosColas() const {
  if (!exacta || !EsValido(p)) return p;
  double arriba = 0;
  for (std::size_t k = static_cast<std::size_t>(std::max(r, 0)); k < distribucion.size(); ++k)
    arriba += distribucion[k];
  // Both tails include P(R = r), so doubling can pass 1: with n1 = n2 = 2 and r = 3 each tail is
  // 2/3.
  return std::min(1.0, 2 * std::min(p, arriba));
}

}  // namespace corvana

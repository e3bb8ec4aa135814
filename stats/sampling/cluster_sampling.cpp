/*
 * Estimates a total from sampled clusters, with a variance based on the spread between cluster
 * totals, and passes both to Estimar after scaling.
 */
#include "stats/sampling/cluster_sampling.h"

#include <cstddef>

#include "core/numeric/real_vector.h"

namespace corvana {

void TMuestreoPorConglomerados::execute() {
  const auto c = static_cast<TCaracteristica>(Estadistico);
  const auto K = static_cast<double>(data->size());
  double observaciones = 0;
  double T = 0;
  std::vector<double> totales;
  totales.reserve(data->size());
  for (const TvectorReal& conglomerado : *data) {
    observaciones += conglomerado.NumeroDeObservaciones();
    totales.push_back(conglomerado.suma());
    T += totales.back();
  }
  npumpc = observaciones / K;
  const double r = npumpc / TPC;
  nn = K * npumpc;
  N = M * TPC;
  // With M = 10, TPC = 4 and two clusters of two observations totalling 6 and 10, this is 40 * 16
  // / 4 = 160.
  const double Y = N * T / nn;  // T / ((K / M) · r)
  // The variance between the cluster totals, in two passes.
  const double media = T / K;
  double suma = 0;
  for (double t : totales) suma += (t - media) * (t - media);
  // At least two clusters are needed, or the divisor is zero.
  const double s2t = suma / (K - 1);
  const double V = (M / r) * (M / r) * s2t / K * (N - nn) / N;
  double divisor = 1;
  if (c == TCaracteristica::Media)
    divisor = M;
  else if (c == TCaracteristica::ProporcionDeExitos)
    divisor = N;
  output = Estimar(Y / divisor, V / (divisor * divisor), confianza, true);
}

}  // namespace corvana

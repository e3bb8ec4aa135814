/*
 * Computes an estimate with its variance for each stratum and then over all strata. A first pass
 * sums the sizes and observation counts, since the weights and the post-stratified term need both
 * totals. The second hands each stratum to Estimar while accumulating the combined estimate and
 * variance, which fill the last entry.
 */
#include "stats/sampling/stratified_sampling.h"

#include <cmath>
#include <cstddef>

#include "core/missing_value.h"
#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"

namespace corvana {

void TMuestreoEstratificado::execute() {
  const auto c = static_cast<TCaracteristica>(Estadistico);
  const int H = Nh->Count();
  const bool total = EsTotal(c);
  N = 0;
  double n = 0;
  for (int h = 1; h <= H; ++h) {
    N += Nh->Getvalue(h);
    n += (*data)[static_cast<std::size_t>(h - 1)].NumeroDeObservaciones();
  }
  output.assign(static_cast<std::size_t>(H) + 1, TEstimacion{});
  observaciones.assign(static_cast<std::size_t>(H) + 1, 0);

  double estimador = 0;
  double varianza = 0;
  bool varianzaValida = true;
  for (int h = 1; h <= H; ++h) {
    const TvectorReal& columna = (*data)[static_cast<std::size_t>(h - 1)];
    const double Nh_ = Nh->Getvalue(h);  // squared in reals: 50000² is beyond an int
    const double nh = columna.NumeroDeObservaciones();
    const double s2 = columna.Varianza();
    // Finite population correction: 20 observations out of 100 leave 0.8, a full count leaves 0,
    // and more observations than the size make it negative.
    const double f = 1 - nh / Nh_;
    double est = columna.Media();
    double var = EsDeExitos(c) ? est * (1 - est) / (nh - 1) * f : s2 / nh * f;
    if (total) {
      est *= Nh_;
      var *= Nh_ * Nh_;
    }
    const double W = Nh_ / N;
    double termino = 0;
    if (postestratificado) {
      // The textbook post-stratified variance: the stratified one with the sample's
      // allocation, plus what the randomness of the stratum counts adds, of order 1/n².
      termino = s2 * ((N - Nh_) / (N * n * n) + W * (N - n) / (N * n));
      if (total) termino *= N * N;
    } else {
      // Means are weighted by size, so strata of 100 and 300 count 0.25 and 0.75, squared for the
      // variance; totals, already scaled by the size, simply add up.
      termino = total ? var : W * W * var;
    }
    estimador += total ? est : W * est;
    // Checked term by term, because a negative one could vanish in a positive sum.
    if (!std::isfinite(termino) || termino < 0) varianzaValida = false;
    varianza += termino;
    output[static_cast<std::size_t>(h - 1)] = Estimar(est, var, confianza, true);
    observaciones[static_cast<std::size_t>(h - 1)] = nh;
  }
  output[static_cast<std::size_t>(H)] = Estimar(
      H > 0 ? estimador : MissingValue, varianzaValida ? varianza : MissingValue, confianza, true);
  observaciones[static_cast<std::size_t>(H)] = n;
}

}  // namespace corvana

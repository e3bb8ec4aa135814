/*
 * Computes the power of a comparison from its sample size, and sample sizes from a wanted interval
 * width or standard error. Confidence and relative widths come in percent, while alfa and the
 * proportions are fractions. The sizes are returned unrounded; TamanioRedondeado turns one into a
 * count as a separate step.
 */
#include "stats/inference/sample_size.h"

#include <cmath>

#include "core/numeric/f_distribution.h"
#include "core/numeric/normal_distribution.h"

namespace corvana {

std::optional<TPotenciaDMS> PotenciaDMS(int t, int n, double d, double varianza, double alfa) {
  if (!(varianza > 0)) return std::nullopt;
  TPotenciaDMS r{};
  r.lambda = n * d * d / (4 * varianza);
  r.gl1 = t - 1;
  r.gl2 = t * (n - 1);
  if (alfa <= 0) {
    r.potencia = 0;
  } else if (alfa >= 1) {
    r.potencia = 1;
  } else {
    // The critical value comes from the central F, with noncentrality 0; the power is then the
    // tail beyond it under lambda.
    const double critico = InverseFSnedecorDFunction(1 - alfa, r.gl1, r.gl2, 0);
    r.potencia = 1 - FSnedecorDFunction(critico, r.gl1, r.gl2, r.lambda);
  }
  return r;
}

// Two-sided: c = 95 asks for the 0.975 quantile, about 1.96.
double ZDeConfianza(double c) { return InverseNormalDFunction(1 - (1 - c / 100) / 2, 0, 1); }

double TamanioPorAmplitud(double varianzaMaxima, double amplitud, double c) {
  const double z = ZDeConfianza(c);
  // The amplitude is the full width, twice z standard errors, hence the 4. With z = 1.96, variance
  // 25 and width 4 the size is about 24.01.
  return 4 * z * z * varianzaMaxima / (amplitud * amplitud);
}

double TamanioPorErrorEstandar(double varianzaMaxima, double error) {
  return varianzaMaxima / (error * error);
}

TTamanioProporcion TamanioParaProporcion(double p, double a, double c) {
  const double V = p * (1 - p);
  const double W = a / 100 * p;
  const double z = ZDeConfianza(c);
  const double n = 4 * z * z * V / (W * W);
  return {W, n, std::sqrt(V / n)};
}

TDiferenciaDeProporciones TamanioParaDiferencia(double p1, double p2, double a, double c,
                                                std::optional<double> fijo) {
  TDiferenciaDeProporciones r{};
  r.V = p1 * (1 - p1) + p2 * (1 - p2);
  const double diferencia = std::fabs(p1 - p2);
  r.W = diferencia * a / 100;
  const double z = ZDeConfianza(c);
  if (fijo)
    r.n = *fijo;
  else
    r.n = r.W != 0 ? 4 * z * z * r.V / (r.W * r.W) : 0;
  double zd = 0;
  if (r.n > 0) {
    r.ee = r.V > 0 ? std::sqrt(r.V / r.n) : 0;
    zd = r.ee > 0 ? diferencia / r.ee : 1e30;
  }
  const double zc = InverseNormalDFunction(c / 100, 0, 1);
  // Equal proportions without a fixed size leave n and zd at 0, so the power is 1 - c / 100.
  r.potencia = 1 - NormalDFunction(zc, zd, 1);
  return r;
}

std::optional<std::int64_t> TamanioRedondeado(double n) {
  const double r = std::nearbyint(n);
  // 2^63 is the first double beyond the range of a signed 64-bit count.
  if (!(std::fabs(r) < 0x1p63)) return std::nullopt;
  return static_cast<std::int64_t>(r);
}

}  // namespace corvana

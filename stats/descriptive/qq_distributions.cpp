/*
 * Fits a chosen theoretical distribution to a sample and supplies what a quantile plot needs from
 * it. AjustarQQ estimates the parameters by maximum likelihood and tags them with their
 * distribution. CuantilQQ and TituloTeorico switch on that tag, so they read the same fields the
 * fit filled. PosicionDeGraficacion gives the probability to pass to CuantilQQ for each ordered
 * observation.
 */
#include "stats/descriptive/qq_distributions.h"

#include "core/numeric/beta_distribution.h"
#include "core/numeric/chi_square_distribution.h"
#include "core/numeric/exponential_distribution.h"
#include "core/numeric/gumbel_distribution.h"
#include "core/numeric/maximum_likelihood.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/weibull_distribution.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "texts/descriptive.h"

namespace corvana {

// Which fields are filled depends on the distribution: chi-square sets just gradosDeLibertad, the
// exponential just a, and the others both a and b. A new distribution needs a matching case in
// CuantilQQ, NombreDeLaLey and TituloTeorico.
TAjusteQQ AjustarQQ(TDistribucionQQ distribucion, const TvectorReal& validos) {
  TAjusteQQ ajuste;
  ajuste.distribucion = distribucion;
  // The estimators' success flags do not stop the plot.
  switch (distribucion) {
    case TDistribucionQQ::Normal:
      EMVNormal(validos, ajuste.a, ajuste.b);
      break;
    case TDistribucionQQ::ChiCuadrado:
      EMVChiCuadradoCentral(validos, ajuste.gradosDeLibertad);
      break;
    case TDistribucionQQ::Exponencial:
      EMVExponencial(validos, ajuste.a);
      break;
    case TDistribucionQQ::Weibull:
      EMVWeibull(validos, ajuste.a, ajuste.b);
      break;
    case TDistribucionQQ::Gumbel:
      EMVGumbel(validos, ajuste.a, ajuste.b);
      break;
    case TDistribucionQQ::Beta:
      EMVBeta(validos, ajuste.a, ajuste.b);
      break;
  }
  return ajuste;
}

double CuantilQQ(const TAjusteQQ& ajuste, double p) {
  switch (ajuste.distribucion) {
    case TDistribucionQQ::Normal:
      return InverseNormalDFunction(p, ajuste.a, ajuste.b);
    case TDistribucionQQ::ChiCuadrado:
      return InverseChiSquareDFunction(p, ajuste.gradosDeLibertad, 0);
    case TDistribucionQQ::Exponencial:
      return InverseExponentialDFunction(p, ajuste.a);
    case TDistribucionQQ::Weibull:
      return InverseWeibullDFunction(p, ajuste.a, ajuste.b);
    case TDistribucionQQ::Gumbel:
      return InverseGumbelDFunction(p, ajuste.a, ajuste.b);
    case TDistribucionQQ::Beta:
      return InverseBetaDFunction(p, ajuste.a, ajuste.b);
  }
  return MissingValue;
}

// The rank i is 1-based. For i from 1 to n the result stays strictly between 0 and 1, where a
// normal quantile is finite: with n = 10, rank 1 gives 0.625 / 10.25 = 0.061 and rank 10 gives
// 0.939.
double PosicionDeGraficacion(int i, int n) { return (i - 0.375) / (n + 0.25); }

std::string ParametroDelTitulo(double x) {
  std::string texto = RtlFormat::EscribirGeneral(x, currentdecimalseparator, 5);
  const std::size_t e = texto.find('E');
  if (e == std::string::npos) return texto;
  std::size_t digitos = e + 1;
  if (digitos < texto.size() && (texto[digitos] == '-' || texto[digitos] == '+')) ++digitos;
  const std::size_t cuantos = texto.size() - digitos;
  // Exponents are padded with zeros to three digits after any sign: "1.2E-5" has one digit, gets
  // two zeros and becomes "1.2E-005". Longer ones stay as they are.
  if (cuantos < 3) texto.insert(digitos, 3 - cuantos, '0');
  return texto;
}

namespace {

IdTexto NombreDeLaLey(TDistribucionQQ d) {
  switch (d) {
    case TDistribucionQQ::Normal:
      return Texto::QQCuantilesNormal;
    case TDistribucionQQ::ChiCuadrado:
      return Texto::QQCuantilesChiCuadrado;
    case TDistribucionQQ::Exponencial:
      return Texto::QQCuantilesExponencial;
    case TDistribucionQQ::Weibull:
      return Texto::QQCuantilesWeibull;
    case TDistribucionQQ::Gumbel:
      return Texto::QQCuantilesGumbel;
    case TDistribucionQQ::Beta:
      break;
  }
  return Texto::QQCuantilesBeta;
}

}  // namespace

std::string TituloTeorico(const TAjusteQQ& ajuste, bool conParametros) {
  std::string titulo(TextoDe(NombreDeLaLey(ajuste.distribucion)));
  if (!conParametros) return titulo;
  switch (ajuste.distribucion) {
    case TDistribucionQQ::ChiCuadrado:
      return titulo + "(" + std::to_string(ajuste.gradosDeLibertad) + ")";
    case TDistribucionQQ::Exponencial:
      return titulo + "(" + ParametroDelTitulo(ajuste.a) + ")";
    // The remaining distributions all have two parameters, written in the order a, b.
    default:
      return titulo + "(" + ParametroDelTitulo(ajuste.a) + "," + ParametroDelTitulo(ajuste.b) + ")";
  }
}

}  // namespace corvana

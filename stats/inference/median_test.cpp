/*
 * Counts how many observations of each sample lie above the pooled median and tests whether the
 * two shares differ. The calculation splits the pair vector, checks that the samples can be
 * compared and then picks the approximate or the exact road by sample size. The class around it
 * keeps the last pair's results in its fields, from which the row is written, so the calculation
 * or the reset has to come before the cells. Headings and cells test the same options in the same
 * order, which keeps the columns aligned.
 */
#include "stats/inference/median_test.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "core/numeric/normal_distribution.h"
#include "stats/inference/two_proportions.h"
#include "texts/inference.h"

namespace corvana {

namespace {

constexpr int LimiteDelCaminoExacto = 100;

// The summed frequencies of the values strictly above x.
double PorEncimaDe(const TvectorReal& muestra, double x) {
  double cuenta = 0;
  for (int i = 1; i <= muestra.Count(); ++i)
    if (muestra.Getvalue(i) > x) cuenta += muestra.GetFreq(i);
  return cuenta;
}

}  // namespace

void Median(const TvectorReal& y, TDescriptivosDeDosMuestras& d, double& mediana, double& p1,
            double& p2, double& p, bool& error, std::string& errorMessage) {
  p1 = p2 = p = MissingValue;
  mediana = y.Mediana();
  const TDosMuestras m = SepararMuestras(y);
  // Copied before the check, so the descriptive cells can still be filled when the test is
  // refused.
  d = m.d;
  error = !MuestrasComparables(d, y, errorMessage);
  if (error) return;
  const double x1 = PorEncimaDe(m.muestra1, mediana);
  const double x2 = PorEncimaDe(m.muestra2, mediana);
  if (d.nn1 > LimiteDelCaminoExacto && d.nn2 > LimiteDelCaminoExacto) {
    p1 = x1 / d.nn1;
    p2 = x2 / d.nn2;
    const double varianza = p1 * (1 - p1) / d.nn1 + p2 * (1 - p2) / d.nn2;
    // The variance is 0 when each share is 0 or 1, for example when more than half of the pooled
    // values equal the maximum and none lies above the median. Otherwise, shares of 0.6 and 0.5 in
    // samples of 200 give a variance of 0.00245, z of about 2.02 and p of about 0.043.
    if (varianza > 0)
      p = 2 * (1 - NormalDFunction(std::fabs(p1 - p2) / std::sqrt(varianza), 0, 1));
    else
      p = p1 == p2 ? 1 : 0;
  } else {
    // The exact routine receives the counts above the median here, not the proportions used in the
    // branch above.
    p1 = x1;
    p2 = x2;
    double delta = 0;
    ProbExacDifProp(d.nn1, d.nn2, p1, p2, delta, p);
  }
}

void TPruebaDeLaMediana::SinDosPoblaciones() {
  d_ = {};
  mediana_ = p1_ = p2_ = p_ = MissingValue;
}

void TPruebaDeLaMediana::Calcular(TOperGen& op, TvectorReal& par) {
  bool error = false;
  std::string mensaje;
  Median(par, d_, mediana_, p1_, p2_, p_, error, mensaje);
  op.Error = error;
  if (error) op.ErrorMessage = mensaje;
}

std::vector<std::string> TPruebaDeLaMediana::Encabezados() const {
  const TOpcionesMediana& o = opciones_;
  std::vector<std::string> h;
  EncabezadosDescriptivos(o.descriptivas, h);
  const std::pair<bool, IdTexto> columnas[] = {{o.cbmediana, Texto::MedianaMed},
                                             {o.cbX1M, Texto::MedianaX1M},
                                             {o.cbX2M, Texto::MedianaX2M},
                                             {o.cbp, Texto::PDosColas}};
  for (const auto& [marcada, texto] : columnas)
    if (marcada) h.emplace_back(TextoDe(texto));
  return h;
}

void TPruebaDeLaMediana::Celdas(TResultado& r) const {
  const TOpcionesMediana& o = opciones_;
  CeldasDescriptivas(o.descriptivas, d_, r);
  if (o.cbmediana) r.AddFloat(mediana_);
  if (o.cbX1M) r.AddFloat(p1_);
  if (o.cbX2M) r.AddFloat(p2_);
  if (o.cbp) r.AddPvalue(p_);
}

}  // namespace corvana

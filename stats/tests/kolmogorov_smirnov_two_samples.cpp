/*
 * Measures the greatest gap between the empirical distribution functions of two samples and
 * reports its P as a band, not an exact value. Calcular leaves the descriptives, the statistic and
 * a scale factor in the object, and Celdas writes the row from them. Encabezados and Celdas must
 * test the same options in the same order, or the columns would not match their headings.
 */
#include "stats/tests/kolmogorov_smirnov_two_samples.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "core/resource_strings.h"

namespace corvana {

namespace {

// The distance between the two distribution functions of a sorted pair vector. Inside a run
// of equal values the functions are not yet defined, so the distance is taken only once the
// run has ended.
double Distancia(const TvectorReal& y, int nn1, int nn2) {
  double ks = 0;
  long double f1 = 0, f2 = 0;
  const int n = y.Count();
  for (int i = 1; i <= n; ++i) {
    const std::intptr_t c = y.GetCaso(i);
    if (c == 0)
      f1 += y.GetFreq(i);
    else if (c == 1)
      f2 += y.GetFreq(i);
    // The test of i < n avoids reading past the end and lets the last value be measured. With
    // samples {1, 2} and {2, 3}, the gap is 0.5 after 1, 0.5 after both 2s and 0 after 3, so the
    // result is 0.5.
    if (i < n && y.Getvalue(i + 1) == y.Getvalue(i)) continue;
    ks = std::max(ks, static_cast<double>(std::fabs(f1 / nn1 - f2 / nn2)));
  }
  return ks;
}

}  // namespace

void KolmogorovSmirnov(TvectorReal& y, TDescriptivosDeDosMuestras& d, double& ks, double& c,
                       bool& error, std::string& errorMessage) {
  error = false;
  c = MissingValue;
  // The caller's vector itself is changed: missing values go first, then the rest is sorted, as
  // Distancia needs equal values side by side.
  y.DropMissing();
  y.ordenar(1, y.Count());
  d = SepararMuestras(y).d;
  // Distancia divides by both sizes, so an empty sample gives a missing statistic. When the
  // samples are not comparable ks may still hold a value, but c stays missing.
  ks = d.nn1 > 0 && d.nn2 > 0 ? Distancia(y, d.nn1, d.nn2) : MissingValue;
  error = !MuestrasComparables(d, y, errorMessage);
  if (error) return;
  const double n1 = d.nn1;
  const double n2 = d.nn2;
  // Scales the critical factors of IntervaloDeP: two samples of 50 give sqrt(100 / 2500) = 0.2.
  // The sizes are doubles, so their product cannot overflow an int.
  c = std::sqrt((n1 + n2) / (n1 * n2));
}

std::string IntervaloDeP(double ks, double c) {
  if (!EsValido(c)) return std::string(TextoDe(Texto::SinDato));
  // The factors must stay in descending order, because the first one exceeded decides. With ks
  // 0.30 and c 0.2, the limits 0.326 and 0.304 are not passed but 0.272 is, which gives
  // KSMenor005.
  const std::pair<double, Texto> cortes[] = {{1.63, Texto::KSMenor001},
                                             {1.52, Texto::KSMenor002},
                                             {1.36, Texto::KSMenor005},
                                             {1.22, Texto::KSMenor010},
                                             {1.07, Texto::KSMenor020}};
  for (const auto& [factor, texto] : cortes)
    if (ks > factor * c) return std::string(TextoDe(texto));
  return std::string(TextoDe(Texto::KSMayor020));
}

void TPruebaKolmogorovSmirnov::SinDosPoblaciones() {
  d_ = {};
  ks_ = c_ = MissingValue;
}

void TPruebaKolmogorovSmirnov::Calcular(TOperGen& op, TvectorReal& par) {
  bool error = false;
  std::string mensaje;
  KolmogorovSmirnov(par, d_, ks_, c_, error, mensaje);
  op.Error = error;
  // The operator's message is replaced only on failure, so a success leaves the earlier text in
  // place.
  if (error) op.ErrorMessage = mensaje;
}

std::vector<std::string> TPruebaKolmogorovSmirnov::Encabezados() const {
  std::vector<std::string> h;
  EncabezadosDescriptivos(opciones_.descriptivas, h);
  if (opciones_.cbks) h.emplace_back(TextoDe(Texto::KSEstadistico));
  if (opciones_.cbp) h.emplace_back(TextoDe(Texto::PDosColas));
  return h;
}

void TPruebaKolmogorovSmirnov::Celdas(TResultado& r) const {
  CeldasDescriptivas(opciones_.descriptivas, d_, r);
  if (opciones_.cbks) r.AddFloat(ks_);
  if (opciones_.cbp) r.AddStr(IntervaloDeP(ks_, c_));
}

}  // namespace corvana

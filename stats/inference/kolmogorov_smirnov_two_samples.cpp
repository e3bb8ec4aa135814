#include "stats/inference/kolmogorov_smirnov_two_samples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "core/numeric/radix_sort.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// A sample's values in ascending order, each with its frequency.
using Ordenada = std::vector<std::pair<double, std::int32_t>>;

// The valid elements of case 0 and of case 1 in y, each sample sorted on its own, once, in
// linear time.
std::array<Ordenada, 2> MuestrasOrdenadas(const TvectorReal& y) {
  std::array<Ordenada, 2> m;
  for (Ordenada& e : m) e.reserve(static_cast<std::size_t>(y.Count()));
  for (int i = 1; i <= y.Count(); ++i) {
    const std::intptr_t caso = y.GetCaso(i);
    if (const double x = y.Getvalue(i); EsValido(x) && (caso == 0 || caso == 1))
      m[static_cast<std::size_t>(caso)].emplace_back(x, y.GetFreq(i));
  }
  for (Ordenada& e : m) OrdenarPorClave(e);
  return m;
}

// The sorted sample as a vector, for the descriptive statistics.
TvectorReal Vector(const Ordenada& e) {
  TvectorReal m;
  m.dim(static_cast<int>(e.size()));
  // A vector without a frequency other than 1 keeps no array of them.
  bool conFrecuencias = false;
  for (std::size_t k = 0; k < e.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    m.Setvalue(i, e[k].first);
    conFrecuencias = conFrecuencias || e[k].second != 1;
    if (conFrecuencias) m.SetFreq(i, e[k].second);
  }
  m.Setsorted(true);
  return m;
}

// The distance between the two distribution functions of two sorted samples. Inside a run
// of equal values the functions are not yet defined, so the distance is taken only once the
// run has ended in both samples.
double Distancia(const Ordenada& a, const Ordenada& b, int nn1, int nn2) {
  double ks = 0;
  long double f1 = 0, f2 = 0;
  std::size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    const double v =
        j == b.size() || (i < a.size() && a[i].first < b[j].first) ? a[i].first : b[j].first;
    for (; i < a.size() && a[i].first == v; ++i) f1 += a[i].second;
    for (; j < b.size() && b[j].first == v; ++j) f2 += b[j].second;
    ks = std::max(ks, static_cast<double>(std::fabs(f1 / nn1 - f2 / nn2)));
  }
  return ks;
}

}  // namespace

void KolmogorovSmirnov(const TvectorReal& y, TDescriptivosDeDosMuestras& d, double& ks, double& c,
                       bool& error, std::string& errorMessage) {
  error = false;
  c = MissingValue;
  const std::array<Ordenada, 2> m = MuestrasOrdenadas(y);
  d = Describir(Vector(m[0]), Vector(m[1]));
  ks = d.nn1 > 0 && d.nn2 > 0 ? Distancia(m[0], m[1], d.nn1, d.nn2) : MissingValue;
  error = !MuestrasComparables(d, y, errorMessage);
  if (error) return;
  const double n1 = d.nn1;
  const double n2 = d.nn2;
  c = std::sqrt((n1 + n2) / (n1 * n2));
}

std::string IntervaloDeP(double ks, double c) {
  if (!EsValido(c)) return std::string(TextoDe(Texto::SinDato));
  const std::pair<double, IdTexto> cortes[] = {{1.63, Texto::KSMenor001},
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

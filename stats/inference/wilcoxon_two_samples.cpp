/*
 * Runs the rank test of two independent samples one pair at a time and turns the outcome into
 * table columns. Calcular loads a pair into the single kernel and executes it, and Celdas reads
 * the figures back from that kernel, so a pair's row has to be written before the next pair is
 * loaded. Subtitulos depends on the same state, which is why the resets take care over the exact
 * setting.
 */
#include "stats/inference/wilcoxon_two_samples.h"

#include <utility>

#include "analysis/analysis_operator.h"
#include "core/numeric/real_vector.h"
#include "texts/inference.h"

namespace corvana {

void TPruebaWilcoxonDosMuestras::NuevaClasificacion() {
  kernel_ = TMannWhitney{};
  kernel_.exacta = opciones_.cbExacta;
}

void TPruebaWilcoxonDosMuestras::SinDosPoblaciones() {
  // The earlier results are dropped, but exacta is carried across because Subtitulos reads it; a
  // plain reset would leave the kernel's default there.
  const bool exacta = kernel_.exacta;
  kernel_ = TMannWhitney{};
  kernel_.exacta = exacta;
}

void TPruebaWilcoxonDosMuestras::Calcular(TOperGen& op, TvectorReal& par) {
  // Each pair asks for the road the box chooses: the kernel reports in `exacta` the road
  // its last pair took, which must not decide the next pair's.
  kernel_.exacta = opciones_.cbExacta;
  kernel_.y.dim(par.Count());
  for (int i = 1; i <= par.Count(); ++i) {
    // A value with a negative case number enters as missing, while the number itself is copied
    // unchanged so that positions still match the pair.
    kernel_.y.Setvalue(i, par.GetCaso(i) < 0 ? MissingValue : par.Getvalue(i));
    kernel_.y.SetCaso(i, par.GetCaso(i));
  }
  kernel_.execute();
  op.Error = false;
}

void TPruebaWilcoxonDosMuestras::Subtitulos(TResultado& r) {
  if (opciones_.cbp && kernel_.exacta)
    r.SubTitle(std::string(TextoDe(Texto::CalculoExactoDeProbabilidades)));
  r.SubTitle("");
}

std::vector<std::string> TPruebaWilcoxonDosMuestras::Encabezados() const {
  const TOpcionesWilcoxonDosMuestras& o = opciones_;
  // This order is the column order: Celdas writes the two sizes, the nine reals and then p in the
  // same sequence, so an entry moved here must move there too.
  const std::pair<bool, IdTexto> columnas[] = {
      {o.cbn1, Texto::Mannn1},        {o.cbn2, Texto::Mannn2},        {o.cbm1, Texto::MannMedia1},
      {o.cbm2, Texto::MannMedia2},    {o.cbDE1, Texto::MannDE1},      {o.cbde2, Texto::MannDE2},
      {o.cbmed1, Texto::MannMediana1}, {o.Cbmed2, Texto::MannMediana2},
      {o.cbrm1, Texto::MannRMedia1},  {o.cbrm2, Texto::MannRMedia2},  {o.cbU, Texto::MannW},
      {o.cbp, Texto::PDosColas}};
  std::vector<std::string> h;
  for (const auto& [marcada, texto] : columnas)
    if (marcada) h.emplace_back(TextoDe(texto));
  return h;
}

void TPruebaWilcoxonDosMuestras::Celdas(TResultado& r) const {
  const TOpcionesWilcoxonDosMuestras& o = opciones_;
  const TMannWhitney& k = kernel_;
  if (o.cbn1) r.AddInt(k.nn1);
  if (o.cbn2) r.AddInt(k.nn2);
  const std::pair<bool, double> reales[] = {{o.cbm1, k.m1},    {o.cbm2, k.m2},   {o.cbDE1, k.ds1},
                                            {o.cbde2, k.ds2},  {o.cbmed1, k.med1},
                                            {o.Cbmed2, k.med2}, {o.cbrm1, k.mr1}, {o.cbrm2, k.mr2},
                                            {o.cbU, k.W}};
  for (const auto& [marcada, x] : reales)
    if (marcada) r.AddFloat(x);
  if (o.cbp) r.AddPvalue(k.P());
}

}  // namespace corvana

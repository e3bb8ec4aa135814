// The Wilcoxon (Mann-Whitney U) test of two independent samples in the shared two-sample
// run: the samples' descriptive statistics, mean ranks, W and the two-sided p.
#pragma once

#include <string>
#include <vector>

#include "stats/inference/mann_whitney.h"
#include "stats/inference/two_sample_pairs.h"

namespace corvana {

struct TOpcionesWilcoxonDosMuestras {
  bool cbn1 = true, cbn2 = true, cbrm1 = false, cbrm2 = false, cbp = true, cbmed1 = false,
       Cbmed2 = false, cbm1 = true, cbm2 = true, cbDE1 = true, cbde2 = true, cbU = true,
       cbExacta = true;
};

class TPruebaWilcoxonDosMuestras final : public TPruebaDeDosMuestras {
 public:
  explicit TPruebaWilcoxonDosMuestras(TOpcionesWilcoxonDosMuestras opciones)
      : opciones_(opciones) {}
  void NuevaClasificacion() override;
  void SinDosPoblaciones() override;
  // A failed kernel leaves its test fields missing and raises no flag.
  void Calcular(TOperGen& operador, TvectorReal& par) override;
  // "Cálculo exacto de probabilidades" when p is shown and the first pair left the kernel
  // exact (the exact road, or no test with "Exacta" checked); then an empty subtitle.
  void Subtitulos(TResultado& resultado) override;
  std::vector<std::string> Encabezados() const override;
  void Celdas(TResultado& resultado) const override;

 private:
  TOpcionesWilcoxonDosMuestras opciones_;
  TMannWhitney kernel_;
};

}  // namespace corvana

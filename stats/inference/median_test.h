// The median test of two independent samples: the proportions of each sample above the
// pooled sample's median, compared exactly with the two-proportion test unless both samples
// are large, with the normal approximation then.
#pragma once

#include <string>
#include <vector>

#include "stats/inference/two_sample_description.h"
#include "stats/inference/two_sample_pairs.h"

namespace corvana {

// y: the pair vector of the two groups (case 0 sample 1, case 1 sample 2). mediana is the
// median of their pooled valid values; p1 and p2 the proportions of each sample strictly above
// it. Both samples above 100 observations: p from the unpooled normal approximation (1 when
// the proportions are equal and their variance 0, 0 when they differ so); otherwise the exact
// two-sided p. Without two samples of 2 or more or with constant values: error and its
// message, p1, p2 and p missing.
void Median(const TvectorReal& y, TDescriptivosDeDosMuestras& d, double& mediana, double& p1,
            double& p2, double& p, bool& error, std::string& errorMessage);

struct TOpcionesMediana {
  TCasillasDescriptivas descriptivas{.cbm1 = false, .cbm2 = false, .cbDE1 = false, .cbde2 = false};
  bool cbp = true, cbX1M = true, cbX2M = true, cbmediana = true;
};

class TPruebaDeLaMediana final : public TPruebaDeDosMuestras {
 public:
  explicit TPruebaDeLaMediana(TOpcionesMediana opciones) : opciones_(opciones) {}
  void SinDosPoblaciones() override;
  void Calcular(TOperGen& operador, TvectorReal& par) override;
  std::vector<std::string> Encabezados() const override;
  void Celdas(TResultado& resultado) const override;

 private:
  TOpcionesMediana opciones_;
  TDescriptivosDeDosMuestras d_;
  double mediana_ = MissingValue, p1_ = MissingValue, p2_ = MissingValue, p_ = MissingValue;
};

}  // namespace corvana

// The two-sample Kolmogorov-Smirnov test: the largest distance D between the empirical
// distribution functions of two samples, with the factor of its large-sample critical values
// and the p bracket those values give.
#pragma once

#include <string>
#include <vector>

#include "stats/inference/two_sample_description.h"
#include "stats/inference/two_sample_pairs.h"

namespace corvana {

// y: the pair vector (case 0 sample 1, case 1 sample 2), in any order, missing elements
// skipped. ks is D, taken where both distribution functions are defined: after the last
// element of every run of equal values (missing when a sample is empty). c is
// sqrt((nn1 + nn2) / (nn1 nn2)); missing, with error and its message, when a sample has fewer
// than 2 observations or y is constant.
// The samples' sizes, means, deviations and medians go to d.
void KolmogorovSmirnov(const TvectorReal& y, TDescriptivosDeDosMuestras& d, double& ks, double& c,
                       bool& error, std::string& errorMessage);

// The p cell: "sd" without c, else the bracket of the first critical value ks exceeds (1.63,
// 1.52, 1.36, 1.22, 1.07 times c), ">0.20" when it exceeds none.
std::string IntervaloDeP(double ks, double c);

struct TOpcionesKolmogorovSmirnov {
  TCasillasDescriptivas descriptivas;
  bool cbp = true, cbks = false;
};

class TPruebaKolmogorovSmirnov final : public TPruebaDeDosMuestras {
 public:
  explicit TPruebaKolmogorovSmirnov(TOpcionesKolmogorovSmirnov opciones) : opciones_(opciones) {}
  void SinDosPoblaciones() override;
  void Calcular(TOperGen& operador, TvectorReal& par) override;
  std::vector<std::string> Encabezados() const override;
  void Celdas(TResultado& resultado) const override;

 private:
  TOpcionesKolmogorovSmirnov opciones_;
  TDescriptivosDeDosMuestras d_;
  double ks_ = MissingValue, c_ = MissingValue;
};

}  // namespace corvana

// The Irwin-Fisher test in the shared two-sample run: each dependent variable turned into
// successes and failures by a criterion, counted by group and tested for equal proportions.
#pragma once

#include <string>
#include <vector>

#include "core/missing_value.h"
#include "stats/inference/two_sample_pairs.h"

namespace corvana {

struct TOpcionesIrwinFisher {
  int criterio = 9;          // 1 .. 14, the item of "Se consideran éxitos a valores..."
  std::string umbral = "0";  // the text typed for items 9 to 14
  bool cbn1 = true, cbn2 = true, cbp1 = true, cbp2 = true, cbdelta = true, cbp = true;
};

// The typed threshold in the locale's number format; 0 for a text that is no number.
double UmbralTecleado(const std::string& texto);

class TPruebaIrwinFisher final : public TPruebaDeDosMuestras {
 public:
  explicit TPruebaIrwinFisher(TOpcionesIrwinFisher opciones) : opciones_(std::move(opciones)) {}
  bool ConFrecuencias() const override { return true; }
  void SinDosPoblaciones() override;
  void Calcular(TOperGen& operador, TvectorReal& par) override;
  // The criterion, with the typed threshold for items 9 to 14; then an empty subtitle.
  void Subtitulos(TResultado& resultado) override;
  std::vector<std::string> Encabezados() const override;
  void Celdas(TResultado& resultado) const override;

 private:
  TOpcionesIrwinFisher opciones_;
  int nn1_ = 0, nn2_ = 0;
  double p1_ = MissingValue, p2_ = MissingValue, delta_ = MissingValue, p_ = MissingValue;
};

}  // namespace corvana

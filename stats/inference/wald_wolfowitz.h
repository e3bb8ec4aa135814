// The Wald-Wolfowitz test: the runs of group labels in the pooled sorted sample of two
// groups, tested with the runs kernel (few runs are its one alternative).
#pragma once

#include <string>
#include <vector>

#include "stats/inference/runs_test.h"
#include "stats/inference/two_sample_pairs.h"

namespace corvana {

struct TOpcionesWaldWolfowitz {
  bool cbN = true, cbn1 = true, cbn2 = true, cbm = true, cbr = true, cbZ = true, cbp = true;
};

class TPruebaWaldWolfowitz final : public TPruebaDeDosMuestras {
 public:
  explicit TPruebaWaldWolfowitz(TOpcionesWaldWolfowitz opciones) : opciones_(opciones) {}
  void SinDosPoblaciones() override;
  // n1 is the size of the group that holds the largest observation; p is P(R <= r).
  void Calcular(TOperGen& operador, TvectorReal& par) override;
  std::vector<std::string> Encabezados() const override;
  void Celdas(TResultado& resultado) const override;

  const TRachas& Rachas() const { return rachas_; }

 private:
  TOpcionesWaldWolfowitz opciones_;
  TRachas rachas_;
};

}  // namespace corvana

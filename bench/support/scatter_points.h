// The scatter of the chart benchmarks and of their R scripts: 100,000 points (or fewer) whose
// coordinates are u_i = ((i p) mod 1000003 + 0.5) / 1000003 for two primes.
#pragma once

#include <cstdint>
#include <memory>

#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/series.h"

namespace corvana::banco {

inline double U(std::int64_t i, std::int64_t primo) {
  return double((i * primo) % 1000003 + 0.5) / 1000003;
}

// Adds the scatter series "y" of the first n points to the graph.
inline void AgregarDispersion(TGrafico& grafico, int n = 100000) {
  auto serie = std::make_unique<TSerie>(&grafico);
  serie->SetTipo(stScatterPlot);
  serie->SetEtiqueta("y");
  serie->PrepararParaCargarDatos(n);
  for (int i = 1; i <= n; ++i) {
    TItemGrafico* item = TItemGrafico::Create<TScatterplotItem>(serie.get());
    item->FDatos.Setvalue(1, U(i, 15485863));
    item->setXX(U(i, 7919));
  }
  serie->Update();
  grafico.AddSerie(std::move(serie));
}

}  // namespace corvana::banco

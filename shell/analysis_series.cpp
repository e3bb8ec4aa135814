#include "shell/analysis_series.h"

#include <memory>

#include "charts/series_factory.h"
#include "charts/spanning_tree_link.h"
#include "stats/multivariate/series_points_tree.h"
#include "stats/multivariate/spanning_tree_series.h"

namespace corvana {

void RegistrarSeriesDeAnalisis() {
  RegistrarFabricaDeSerie(stMSTPlot, [](TGrafico* owner) -> std::unique_ptr<TSerie> {
    return std::make_unique<TMSpanningTree>(owner);
  });
  InstalarArbolDeLaSerie(ArbolDeLosPuntos);
}

}  // namespace corvana

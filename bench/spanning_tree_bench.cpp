// The minimum spanning tree series of 10,000 points in the plane, which
// bench/spanning_tree_bench.R then times in R as vegan::spantree(dist(x)) on the same points
// in the same run, and of 100,000 points, ours alone (R's distance triangle would take 40 GB).
// The points: x_i = u(i, 7919) and y_i = u(i, 15485863), u(i, p) = ((i p) mod 1000003 + 0.5) /
// 1000003. The counter is the tree's total length, which R prints beside its time.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/beside_r.h"
#include "bench/support/scatter_points.h"
#include "charts/graph.h"
#include "core/numeric/stat_matrix.h"
#include "stats/multivariate/spanning_tree_series.h"

namespace {

using namespace corvana;

void BM_ArbolDeRecorridoMinimo(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TStatMatrix puntos;
  puntos.dim(n, 2);
  for (int i = 1; i <= n; ++i) {
    puntos.Setvalue(i, 1, banco::U(i, 7919));
    puntos.Setvalue(i, 2, banco::U(i, 15485863));
  }
  double longitud = 0;
  for (auto _ : state) {
    TGrafico grafico;
    auto arbol = std::make_unique<TMSpanningTree>(&grafico);
    arbol->Datos = &puntos;
    const TMSpanningTree& hecho = TMSpanningTree::execute(std::move(arbol), 1, 2);
    longitud = hecho.T.suma();
  }
  state.counters["longitud"] = longitud;
}
BENCHMARK(BM_ArbolDeRecorridoMinimo)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_SPANNING_TREE_BENCH_R}; });
}

// The confidence-interval simulation at its largest settings: 500 samples of n = 1000 drawn
// by inversion of the Normal model (500,000 draws) and their 500 intervals for the mean.
// bench/confidence_interval_simulation_bench.R, run after it, times R's
// replicate(500, t.test(qnorm(runif(1000)))$conf.int).
#include <benchmark/benchmark.h>

#include "bench/support/beside_r.h"
#include "charts/graph.h"
#include "charts/interval_series.h"
#include "core/platform/platform_random.h"

namespace {

using namespace corvana;

void BM_Simulacion500De1000(benchmark::State& state) {
  TSerieIntervalos::Resembrar() = [] { PlatformRandom::FijarSemilla(12345); };
  TGrafico grafico;
  TSerieIntervalos serie(&grafico);
  serie.SetTipo(stIntervalos);
  serie.Setn(1000);
  serie.Setintervalos(500);
  serie.Setconfianza(95);
  for (auto _ : state) {
    serie.execute();
    benchmark::DoNotOptimize(serie.aciertos);
  }
  state.SetItemsProcessed(state.iterations() * 500 * 1000);
}
BENCHMARK(BM_Simulacion500De1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return corvana::banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                                       [] {
                                         return QStringList{
                                             CORVANA_CONFIDENCE_INTERVAL_SIMULATION_BENCH_R};
                                       });
}

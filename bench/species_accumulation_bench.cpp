// The species accumulation trajectories on 100,000 records of 500 species with T = 300: each
// record's species looked up once, the draws with replacement and the median and percentile
// curves. R's replicate(T, cumsum(!duplicated(x[sample(n, n, TRUE)]))) with apply medians and
// quantiles on the same data (bench/species_accumulation_bench.R) is timed after it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/support/beside_r.h"
#include "core/numeric/real_vector.h"
#include "core/platform/platform_random.h"
#include "stats/ecology/species_accumulation.h"

namespace {

using namespace corvana;

constexpr int kRegistros = 100000;
constexpr int kCiclos = 300;

// Record i's species: floor(500 * frac(i * 0.6180339887)^2), uneven abundances, as in R.
TvectorReal Identificadores() {
  TvectorReal v;
  v.dim(kRegistros);
  for (int i = 1; i <= kRegistros; ++i) {
    const double u = std::fmod(i * 0.6180339887, 1.0);
    v.Setvalue(i, std::floor(500 * u * u));
  }
  return v;
}

void BM_CurvasDeAcumulacion(benchmark::State& state) {
  const TvectorReal v = Identificadores();
  PlatformRandom::FijarSemilla(2024);
  double ultima = 0;
  for (auto _ : state) {
    int distintas = 0;
    const std::vector<int> especies = EspeciesDeLosRegistros(v, distintas);
    const std::vector<int> S = TrayectoriasDeAcumulacion(especies, distintas, kCiclos);
    const TCurvasDeAcumulacion c = ResumenDeTrayectorias(S, kCiclos, kRegistros, 95);
    ultima = c.mediana.back();
  }
  state.counters["mediana_final"] = ultima;
}
BENCHMARK(BM_CurvasDeAcumulacion)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_SPECIES_ACCUMULATION_BENCH_R}; });
}

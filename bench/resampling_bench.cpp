// The resampling tool's schemes with the statistics it writes, on the values of one group:
// 250 bootstrap samples of 100,000 values with "Media", "D.E." and "P50", and the jackknife
// of 10,000 values with "Media" and "Varianza". bench/resampling_bench.R times R on the same
// data and the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/numeric/real_vector.h"
#include "core/platform/platform_random.h"
#include "datamgmt/resampling_schemes.h"
#include "datamgmt/resampling_statistics.h"

namespace {

using namespace corvana;

// The same values as the R script: ((i * 7919) mod 1000003) / 100 for i = 1..n.
std::vector<double> Valores(int n) {
  std::vector<double> x(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i)
    x[static_cast<std::size_t>(i - 1)] =
        static_cast<double>((static_cast<std::int64_t>(i) * 7919) % 1000003) / 100;
  return x;
}

void Bootstrap(benchmark::State& state) {
  const std::vector<double> x = Valores(100000);
  double suma = 0;
  for (auto _ : state) {
    PlatformRandom::FijarSemilla(2024);
    obtenermuestrasbootstrap(x, 250, [&](int, const TvectorReal& m) {
      for (int item : {1, 7, 19}) suma += EstadisticoDeMuestra(item, m);
    });
  }
  benchmark::DoNotOptimize(suma);
}
BENCHMARK(Bootstrap)->Unit(benchmark::kMillisecond);

void Jackknife(benchmark::State& state) {
  const std::vector<double> x = Valores(10000);
  double suma = 0;
  for (auto _ : state) {
    obtenermuestrasJackNiffe(x, [&](int, const TvectorReal& m) {
      for (int item : {1, 6}) suma += EstadisticoDeMuestra(item, m);
    });
  }
  benchmark::DoNotOptimize(suma);
}
BENCHMARK(Jackknife)->Unit(benchmark::kMillisecond);

}  // namespace

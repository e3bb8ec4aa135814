// The studentized range and its quantile over a grid of means, error degrees of freedom and
// points, as the multiple comparisons call them (per pair of means, for each k of a
// stepwise test), beside R's ptukey and qtukey on the same grid in the same run.
#include <benchmark/benchmark.h>

#include "bench/support/beside_r.h"
#include "core/numeric/normal_range_distribution.h"
#include "core/numeric/studentized_range_distribution.h"

namespace {

using namespace corvana;

constexpr int Medias[] = {2, 3, 5, 10, 20, 50, 100};
constexpr int Grados[] = {2, 3, 5, 10, 20, 60, 120, 1000};
constexpr double Probabilidades[] = {0.5, 0.9, 0.95, 0.99};

// Point i of the grid, the same in R below.
int MediasDe(int i) { return Medias[i % 7]; }
int GradosDe(int i) { return Grados[(i / 7) % 8]; }
double PuntoDe(int i) { return 1 + (i % 13) * 0.5; }
double ProbabilidadDe(int i) { return Probabilidades[i % 4]; }
int MediasDelCuantil(int i) { return Medias[(i / 4) % 7]; }
int GradosDelCuantil(int i) { return Grados[(i / 28) % 8]; }

const char* const CodigoR = R"(
i <- 0:999
k <- c(2, 3, 5, 10, 20, 50, 100)[i %% 7 + 1]
v <- c(2, 3, 5, 10, 20, 60, 120, 1000)[(i %/% 7) %% 8 + 1]
q <- 1 + (i %% 13) * 0.5
j <- 0:99
p <- c(0.5, 0.9, 0.95, 0.99)[j %% 4 + 1]
kq <- c(2, 3, 5, 10, 20, 50, 100)[(j %/% 4) %% 7 + 1]
vq <- c(2, 3, 5, 10, 20, 60, 120, 1000)[(j %/% 28) %% 8 + 1]
veces <- 5
t1 <- system.time(for (r in 1:veces) ptukey(q, k, v))[["elapsed"]] / veces
t2 <- system.time(for (r in 1:veces) suppressWarnings(qtukey(p, kq, vq)))[["elapsed"]] / veces
cat(sprintf("R ptukey, 1,000 values: %.1f ms   R qtukey, 100 quantiles: %.1f ms   (mean of %d runs)\n",
            1000 * t1, 1000 * t2, veces))
)";

void BM_MilValores(benchmark::State& s) {
  for (auto _ : s)
    for (int i = 0; i < 1000; ++i)
      benchmark::DoNotOptimize(RangosEstudentizadosDFunction(PuntoDe(i), MediasDe(i), GradosDe(i)));
}
void BM_CienCuantiles(benchmark::State& s) {
  for (auto _ : s)
    for (int i = 0; i < 100; ++i)
      benchmark::DoNotOptimize(InverseRangosEstudentizadosDFunction(
          ProbabilidadDe(i), MediasDelCuantil(i), GradosDelCuantil(i)));
}
void BM_RangosNormalesDFunction(benchmark::State& s) {
  const int k = static_cast<int>(s.range(0));
  for (auto _ : s) benchmark::DoNotOptimize(RangosNormalesDFunction(4.5, k));
}
BENCHMARK(BM_MilValores)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CienCuantiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangosNormalesDFunction)->Arg(3)->Arg(10)->Arg(100);

}  // namespace

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

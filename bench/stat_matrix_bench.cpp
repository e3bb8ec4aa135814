// The singular value decomposition and the LU inverse of a 500 x 500 matrix, the two
// decompositions behind the multivariate analyses and the linear models.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/uniform_matrix.h"
#include "core/numeric/stat_matrix.h"

namespace {

using corvana::TStatMatrix;

constexpr int kN = 500;

TStatMatrix Matriz(std::uint32_t semilla) {
  return corvana::banco::MatrizUniforme<TStatMatrix>(kN, semilla);
}

void BM_SVD500(benchmark::State& state) {
  TStatMatrix a = Matriz(1);
  for (auto _ : state) {
    a.svd();
    benchmark::DoNotOptimize(a.FW.Getvalue(1));
  }
}

void BM_Invertir500(benchmark::State& state) {
  const TStatMatrix original = Matriz(1);
  TStatMatrix a;
  for (auto _ : state) {
    state.PauseTiming();
    original.CopiarEn(a);
    state.ResumeTiming();
    benchmark::DoNotOptimize(a.Invertir());
  }
}

}  // namespace

BENCHMARK(BM_SVD500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Invertir500)->Unit(benchmark::kMillisecond);

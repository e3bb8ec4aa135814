// The product of two 500 x 500 matrices, the kernel of every linear model's cross products,
// and the symmetric cross product X'X of a 500 x 500 matrix.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/uniform_matrix.h"
#include "core/numeric/matrix.h"

namespace {

using corvana::Tmatriz;

constexpr int kN = 500;

Tmatriz Matriz(std::uint32_t semilla) {
  return corvana::banco::MatrizUniforme<Tmatriz>(kN, semilla);
}

void BM_Producto500(benchmark::State& state) {
  const Tmatriz a = Matriz(1);
  const Tmatriz b = Matriz(2);
  Tmatriz c;
  for (auto _ : state) {
    a.PosMultiplicarPor(b, c);
    benchmark::DoNotOptimize(c.Getvalue(1, 1));
  }
}

void BM_XprimaX500(benchmark::State& state) {
  const Tmatriz a = Matriz(1);
  Tmatriz c;
  for (auto _ : state) {
    a.XprimaX(c);
    benchmark::DoNotOptimize(c.Getvalue(1, 1));
  }
}

}  // namespace

BENCHMARK(BM_Producto500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XprimaX500)->Unit(benchmark::kMillisecond);

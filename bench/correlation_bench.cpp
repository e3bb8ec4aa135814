// The correlation analyses' measure matrices on 1,000,000 records of 20 variables: the
// Pearson matrix with pairwise records (every 997th value of each variable missing, at a
// different place in each), the Spearman matrix of complete data, and the partial
// correlations of 18 variables given 2. bench/correlation_bench.R times R on the same data.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "stats/inference/partial_correlations.h"
#include "stats/multivariate/distance_matrix.h"

namespace {

using namespace corvana;

constexpr int kRegistros = 1000000, kVariables = 20;

// A common factor plus a scramble of its own, so that the variables correlate; the same
// formula as the R companion. With missing values, every 997th record of variable j,
// shifted by j.
TStatMatrix Datos(bool conFaltantes) {
  TStatMatrix m;
  m.dim(kRegistros, kVariables);
  for (int j = 1; j <= kVariables; ++j) {
    TvectorReal& c = m.GetCol(j);
    for (std::int64_t i = 1; i <= kRegistros; ++i) {
      const double comun = static_cast<double>((i * 7919) % 1000003) / 1000;
      const double propio = static_cast<double>((i * 104729 + j * 15485863) % 1000003) / 1000;
      const bool falta = conFaltantes && (i + j) % 997 == 0;
      c.Setvalue(static_cast<int>(i), falta ? MissingValue : comun + j * propio / 10);
    }
  }
  m.ResetearFlags();
  return m;
}

std::vector<int> Todas() {
  std::vector<int> filas(kRegistros);
  for (int i = 0; i < kRegistros; ++i) filas[static_cast<std::size_t>(i)] = i + 1;
  return filas;
}

void Matriz(benchmark::State& estado, TTipoDistancia tipo, bool conFaltantes) {
  const TStatMatrix datos = Datos(conFaltantes);
  const std::vector<int> filas = Todas();
  for (auto _ : estado) {
    TDistancia d;
    d.Tipo = tipo;
    d.ejecutarsilenciosamente = true;
    d.executeEntreColumnas(datos, filas);
    benchmark::DoNotOptimize(d.FValues.data());
  }
}

void BM_PearsonPorPares(benchmark::State& s) { Matriz(s, TTipoDistancia::Pearson, true); }
void BM_SpearmanCompletos(benchmark::State& s) { Matriz(s, TTipoDistancia::Spearman, false); }
BENCHMARK(BM_PearsonPorPares)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SpearmanCompletos)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Parciales18Dadas2(benchmark::State& estado) {
  const TStatMatrix datos = Datos(false);
  const std::vector<int> filas = Todas();
  for (auto _ : estado) {
    TCorrParcial p;
    benchmark::DoNotOptimize(p.Execute(datos, filas, kVariables - 2, 2));
  }
}
BENCHMARK(BM_Parciales18Dadas2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

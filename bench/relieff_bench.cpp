// The ReliefF weighting of the feature and gene filters on large data: 20,000 genes on 50
// arrays in 10 groups of 5 (Euclidean distance between arrays), and 5,000 cases of 200
// variables in 3 classes (Euclidean distance between cases). bench/relieff_bench.R times a
// vectorised R implementation of the same rule on the same data afterwards.
//
// Case i, variable j (both from 1): (class of i) * ((j mod 7) / 7) plus a deterministic
// scramble in [0, 2); the class of case i is (i - 1) / 5 mod 10 for the arrays and i mod 3 for
// the cases.
#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/support/beside_r.h"
#include "core/numeric/stat_matrix.h"
#include "stats/genomics/relieff_filter.h"

namespace {

using namespace corvana;

double Valor(std::int64_t i, std::int64_t j, int clase) {
  return clase * static_cast<double>(j % 7) / 7.0 +
         static_cast<double>((i * 7919 + j * 104729) % 1000003) / 1000003.0 * 2;
}

void Correr(benchmark::State& estado, int casos, int variables, bool arreglos) {
  TStatMatrix datos;
  datos.dim(casos, variables);
  std::vector<int> clases(static_cast<std::size_t>(casos));
  for (int i = 1; i <= casos; ++i) clases[static_cast<std::size_t>(i - 1)] = arreglos ? (i - 1) / 5 % 10 : i % 3;
  for (int j = 1; j <= variables; ++j) {
    auto columna = datos.Valores(j);
    for (int i = 1; i <= casos; ++i)
      columna[static_cast<std::size_t>(i - 1)] = Valor(i, j, clases[static_cast<std::size_t>(i - 1)]);
  }
  datos.ResetearFlags();
  std::vector<std::string> nombres(static_cast<std::size_t>(variables));
  for (int j = 1; j <= variables; ++j) nombres[static_cast<std::size_t>(j - 1)] = "v" + std::to_string(j);
  for (auto _ : estado) {
    TFiltroRelief f;
    f.data = &datos;
    f.distancias.Tipo = TTipoDistancia::Euclidean;
    f.indicetrat = clases;
    std::vector<std::string> n = nombres;
    std::vector<double> W;
    f.execute(W, n);
    benchmark::DoNotOptimize(W.data());
  }
}

void BM_Genes20000x50(benchmark::State& estado) { Correr(estado, 50, 20000, true); }
void BM_Casos5000x200(benchmark::State& estado) { Correr(estado, 5000, 200, false); }
BENCHMARK(BM_Genes20000x50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Casos5000x200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_RELIEFF_BENCH_R}; });
}

// Partial least squares regression of 100,000 records, 50 predictors and 5 responses with 10
// latent variables, by both algorithms of the engine on standardised blocks.
// bench/pls_bench.R times R on the same data afterwards: pls::plsr by "kernelpls" and by
// "oscorespls" with the blocks left uncentred (or, without the package, its two routines
// written out in base R).
//
// Record i (from 1), predictor j: ((7919 i + 104729 j) mod 1000003) / 1000003 - 0.5; response
// k: the sum over j of predictor j times ((j + k) mod 7 - 3), plus ((31 i + 17 k) mod 101) /
// 101; every column standardised.
#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <cstdint>
#include <cstdio>
#include <span>
#include <utility>

#include "bench/support/beside_r.h"
#include "core/numeric/stat_matrix.h"
#include "stats/ecology/partial_least_squares.h"

namespace {

using namespace corvana;

constexpr int kRegistros = 100000;
constexpr int kPredictores = 50;
constexpr int kRespuestas = 5;
constexpr int kLatentes = 10;

struct DatosPLS {
  TStatMatrix X, Y;
};

const DatosPLS& LosDatos() {
  static const DatosPLS datos = [] {
    DatosPLS d;
    d.X.dim(kRegistros, kPredictores);
    d.Y.dim(kRegistros, kRespuestas);
    d.Y.SetToZero();
    for (int j = 1; j <= kPredictores; ++j) {
      std::span<double> x = d.X.Valores(j);
      for (std::int64_t i = 1; i <= kRegistros; ++i)
        x[static_cast<std::size_t>(i - 1)] =
            static_cast<double>((7919 * i + 104729 * j) % 1000003) / 1000003 - 0.5;
    }
    for (int k = 1; k <= kRespuestas; ++k) {
      std::span<double> y = d.Y.Valores(k);
      for (std::int64_t i = 1; i <= kRegistros; ++i)
        y[static_cast<std::size_t>(i - 1)] = static_cast<double>((31 * i + 17 * k) % 101) / 101;
      for (int j = 1; j <= kPredictores; ++j) {
        const double f = (j + k) % 7 - 3;
        const std::span<const double> x = std::as_const(d.X).Valores(j);
        for (std::size_t i = 0; i < y.size(); ++i) y[i] += f * x[i];
      }
    }
    for (int j = 1; j <= kPredictores; ++j) d.X.GetCol(j).Estandarizar();
    for (int k = 1; k <= kRespuestas; ++k) d.Y.GetCol(k).Estandarizar();
    return d;
  }();
  return datos;
}

void Correr(benchmark::State& estado, int algoritmo) {
  const DatosPLS& datos = LosDatos();  // built once, outside the timing
  TPartialLeastSquare pls;
  pls.NVL = kLatentes;
  pls.Algoritmo = algoritmo;
  for (auto _ : estado) {
    estado.PauseTiming();
    datos.X.CopiarEn(pls.X);
    datos.Y.CopiarEn(pls.Y);
    estado.ResumeTiming();
    pls.execute();
    benchmark::DoNotOptimize(pls.B.Getvalue(1, 1));
  }
  std::printf("B[1, 1] %.12g (algorithm %d)\n", pls.B.Getvalue(1, 1), algoritmo);
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

void BM_KernelNIPALS(benchmark::State& s) { Correr(s, 1); }
void BM_DeflationSVD(benchmark::State& s) { Correr(s, 0); }
BENCHMARK(BM_KernelNIPALS)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeflationSVD)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_PLS_BENCH_R}; });
}

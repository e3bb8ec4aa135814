// The comparison of 1,000 cell means (the A x B cells of a 100 x 10 design, three replicates
// each) by Tukey, DGC and Scott & Knott, from the cell means, sizes and error mean square.
// bench/multiple_comparisons_bench.R times R's TukeyHSD on the one-way model of the same cells.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "stats/models/linear_model.h"
#include "stats/models/multiple_comparisons.h"
#include "stats/multivariate/measure_controls.h"
#include "tests/stats/models/method_group_double.h"

namespace {

using namespace corvana;

constexpr int kCeldas = 1000;
constexpr int kReplicas = 3;

double Observacion(int celda, int replica) {
  return (celda % 37) * 0.1 +
         static_cast<double>((celda * 7919LL + replica * 104729LL) % 1000003) / 1e6;
}

void Comparar(benchmark::State& estado, int metodo) {
  DefaultPath = carpetas::Programa();
  TLinearRegressionModel modelo(nullptr);
  double sce = 0;
  for (int c = 1; c <= kCeldas; ++c) {
    double suma = 0;
    for (int r = 1; r <= kReplicas; ++r) suma += Observacion(c, r);
    const double media = suma / kReplicas;
    for (int r = 1; r <= kReplicas; ++r) sce += std::pow(Observacion(c, r) - media, 2);
    modelo.FMedias.Setvalue(c, media);
    modelo.FN.Setvalue(c, kReplicas);
  }
  prueba::GrupoDeMetodos grupo;
  grupo.indice = metodo;
  TcomparacionesMultiples comparaciones(&grupo, &modelo);
  comparaciones.gle = kCeldas * (kReplicas - 1);
  comparaciones.cme = sce / comparaciones.gle;
  for (auto _ : estado) {
    comparaciones.execute();
    benchmark::DoNotOptimize(comparaciones.Getvalue(1, kCeldas));
  }
}

void BM_Tukey(benchmark::State& s) { Comparar(s, mcTukey); }
void BM_DGC(benchmark::State& s) { Comparar(s, mcDGC); }
void BM_ScottKnott(benchmark::State& s) { Comparar(s, mcScottKnott); }
BENCHMARK(BM_Tukey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DGC)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScottKnott)->Unit(benchmark::kMillisecond);

}  // namespace

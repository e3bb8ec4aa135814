// The convex layers of the contour series: layer 1 of 100,000 points scattered in the unit
// square, the 10 layers peeled one after the other, and layer 1 of 10,000 points on a circle,
// where every point is on the hull and the chain walk looks at every point left from each.
// bench/contour_layers_bench.R, run after these, times R's chull on the same points (and on
// the points left for each further layer).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "bench/support/beside_r.h"
#include "charts/contour_series.h"
#include "charts/graph.h"

namespace {

using namespace corvana;

// u_i = ((i p) mod 1000003 + 0.5) / 1000003: distinct for i below 1000003.
double U(long long i, long long p) {
  return (static_cast<double>((i * p) % 1000003) + 0.5) / 1000003;
}

// x = u_i(7919), y = u_i(15485863); or on the unit circle at angles 2 pi i / n.
TStatMatrix Puntos(int n, bool circulo) {
  TStatMatrix m;
  m.dim(n, 2);
  for (int i = 1; i <= n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    m.Setvalue(i, 1, circulo ? std::sin(a) : U(i, 15485863));
    m.Setvalue(i, 2, circulo ? std::cos(a) : U(i, 7919));
  }
  return m;
}

void Capas(benchmark::State& state, const TStatMatrix& puntos, int capas) {
  TGrafico grafico;
  TseriedeContornos s(&grafico);
  for (auto _ : state) {
    // Fresh points without marks; the copy is not timed.
    state.PauseTiming();
    s.datos = puntos;
    state.ResumeTiming();
    for (int capa = 1; capa <= capas; ++capa) {
      s.niveldecontorno = capa;
      s.ContornoNoParametrico();
    }
    benchmark::DoNotOptimize(s.DatosXY.GetRows());
  }
  state.SetItemsProcessed(state.iterations() * puntos.GetRows());
}

// Layers 1 to `capas` of the 100,000 points.
void BM_CapasDe100000(benchmark::State& state) {
  static const TStatMatrix puntos = Puntos(100000, false);
  Capas(state, puntos, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CapasDe100000)
    ->ArgName("capas")
    ->Arg(10)
    ->Arg(2)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_Capa1De10000EnUnCirculo(benchmark::State& state) {
  static const TStatMatrix puntos = Puntos(10000, true);
  Capas(state, puntos, 1);
}
BENCHMARK(BM_Capa1De10000EnUnCirculo)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return corvana::banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                                       [] { return QStringList{CORVANA_CONTOUR_LAYERS_BENCH_R}; });
}

// The formula plotter's work on "Aceptar": ten formulas of 5,000 points each from 1 to 4
// parsed, evaluated and built into a new graph of the headless chart model. R's curve() of
// the same expressions (bench/formula_plotter_bench.R) is timed after it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/beside_r.h"
#include "charts/graph_collection.h"
#include "stats/descriptive/formula_curves.h"

namespace {

using namespace corvana;

void BM_DiezFormulas(benchmark::State& state) {
  TOpcionesCurvas o;
  o.lineas = {"ln(x)",       "(x-1.5)^2",   "raiz(x)+exp(-x)", "seno(x)*coseno(x)",
              "x^3-2*x",     "1/(1+x^2)",   "exp(-x^2/2)",     "abs(x-2)",
              "ln(x)*x",     "(x+1)/(x-0.5)"};
  o.minimo = "1";
  o.maximo = "4";
  o.npuntos = 5000;
  TEvaluadorDeCurvas evaluador;
  TGraficos coleccion;
  for (auto _ : state) {
    const TResultadoCurvas r = GraficarFormulas(evaluador, o, coleccion, nullptr);
    benchmark::DoNotOptimize(r.grafico);
    state.PauseTiming();
    coleccion.limpiar();
    state.ResumeTiming();
  }
  G = nullptr;
  state.SetItemsProcessed(state.iterations() * 10 * 5000);
}
BENCHMARK(BM_DiezFormulas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return corvana::banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                                       [] { return QStringList{CORVANA_FORMULA_PLOTTER_BENCH_R}; });
}

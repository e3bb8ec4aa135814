// Classification and regression trees grown on 100,000 records of 5 regressors with minimum
// size 50, which bench/regression_tree_bench.R then grows with rpart on the same data in the
// same run: x_k = u(i, p_k) for p = 7919, 15485863, 104729, 1299709, 611953, u(i, p) =
// ((i p) mod 1000003 + 0.5) / 1000003; the regression tree (sum of squares) of
// y = 10 x1 + 5 (x2 > 0.5) + 3 x3 x4 + u(i, 32452843), the classification tree (deviance) of
// the class 0, 1, 2 of s = x1 + x2 + 0.5 u(i, 49979687) cut at 0.8 and 1.4. The counter is
// the number of nodes, which R prints beside its time.
#include <benchmark/benchmark.h>

#include <array>

#include "bench/support/beside_r.h"
#include "bench/support/scatter_points.h"
#include "stats/multivariate/regression_tree.h"

namespace {

using namespace corvana;

constexpr int Registros = 100000;
constexpr std::array<std::int64_t, 5> Primos = {7919, 15485863, 104729, 1299709, 611953};

double Respuesta(int i, bool clasificacion) {
  const auto x = [i](int k) { return banco::U(i, Primos[static_cast<std::size_t>(k - 1)]); };
  if (!clasificacion)
    return 10 * x(1) + 5 * (x(2) > 0.5 ? 1 : 0) + 3 * x(3) * x(4) + banco::U(i, 32452843);
  const double s = x(1) + x(2) + 0.5 * banco::U(i, 49979687);
  return s < 0.8 ? 0 : s < 1.4 ? 1 : 2;
}

void BM_Arbol(benchmark::State& state) {
  const bool clasificacion = state.range(0) == 0;  // tipo 0 the deviance, 1 the sum of squares
  int nodos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TRegressionTree arbol;
    TNodoArboldeClasificacion& raiz = *arbol.nodoinicial;
    raiz.datos.dim(Registros, 6);
    for (int i = 1; i <= Registros; ++i) {
      raiz.datos.Setvalue(i, 1, Respuesta(i, clasificacion));
      for (int k = 1; k <= 5; ++k)
        raiz.datos.Setvalue(i, k + 1, banco::U(i, Primos[static_cast<std::size_t>(k - 1)]));
    }
    raiz.DiversidadTipo = clasificacion ? 0 : 1;
    raiz.MaximoTamanoMinimo = 50;
    state.ResumeTiming();
    arbol.Execute();
    state.PauseTiming();
    nodos = arbol.count();
    state.ResumeTiming();
  }
  state.counters["nodos"] = nodos;
}
BENCHMARK(BM_Arbol)->ArgName("tipo")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_REGRESSION_TREE_BENCH_R}; });
}

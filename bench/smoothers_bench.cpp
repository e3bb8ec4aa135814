// The smoothers on the sizes of a large scatter: local weighted regression on 10,000 points
// at f = 0.005 (the tools window's default for that size) and at f = 0.5; the centred moving
// median and mean (window 5) and the cubic polynomial on 1,000,000 points. Each run smooths a
// fresh copy of the data, as a series hands over its matrix: of two columns the first time,
// the moving windows also again on the three that it keeps once smoothed, which need no new
// column (whose million values, written for the first time, take most of a first run).
// bench/smoothers_bench.R, run after these, times R's functions on the same points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>

#include "bench/support/beside_r.h"
#include "charts/local_regression_smoother.h"
#include "charts/moving_smoother.h"
#include "charts/polynomial_smoother.h"

namespace {

using namespace corvana;

// u_i = ((i p) mod 1000003 + 0.5) / 1000003: distinct for i below 1000003.
double U(long long i, long long p) {
  return (static_cast<double>((i * p) % 1000003) + 0.5) / 1000003;
}

// x_i = 10 u_i(7919) unordered, or i; y_i = sin(x_i) + u_i(15485863) - 0.5.
TStatMatrix Puntos(int n, bool ordenados) {
  TStatMatrix m;
  m.dim(n, 2);
  for (int i = 1; i <= n; ++i) {
    const double x = ordenados ? i : 10 * U(i, 7919);
    const double xSeno = ordenados ? 10.0 * i / n : x;
    m.Setvalue(i, 1, std::sin(xSeno) + U(i, 15485863) - 0.5);
    m.Setvalue(i, 2, x);
  }
  return m;
}

void Suavizar(benchmark::State& state, const TStatMatrix& datos,
              const std::function<std::unique_ptr<TSuavizador>()>& crear) {
  for (auto _ : state) {
    state.PauseTiming();
    TStatMatrix m(datos);
    auto s = crear();
    s->Data = &m;
    state.ResumeTiming();
    s->execute();
    benchmark::DoNotOptimize(m.Getvalue(1, 3));
  }
  state.SetItemsProcessed(state.iterations() * datos.GetRows());
}

const TStatMatrix& DiezMil() {
  static const TStatMatrix m = Puntos(10000, false);
  return m;
}
const TStatMatrix& UnMillonOrdenado() {
  static const TStatMatrix m = Puntos(1000000, true);
  return m;
}
// As a series hands its matrix over once smoothed: with column 3.
const TStatMatrix& UnMillonOrdenadoSuavizado() {
  static const TStatMatrix m = [] {
    TStatMatrix suavizada = Puntos(1000000, true);
    suavizada.AddColumn();
    return suavizada;
  }();
  return m;
}
const TStatMatrix& UnMillon() {
  static const TStatMatrix m = Puntos(1000000, false);
  return m;
}

void BM_RegresionLocal(benchmark::State& state) {
  const double f = state.range(0) / 1000.0;
  Suavizar(state, DiezMil(), [f] {
    auto s = std::make_unique<TLocalWeightedRegressionSmooth>();
    s->f = f;
    return s;
  });
}
BENCHMARK(BM_RegresionLocal)->ArgName("f_por_mil")->Arg(5)->Arg(500)->Unit(benchmark::kMillisecond);

template <class Movil>
std::unique_ptr<TSuavizador> Centrada5() {
  auto s = std::make_unique<Movil>();
  s->periodo = 5;
  return s;
}

void BM_MedianaMovilCentrada5(benchmark::State& state) {
  Suavizar(state, UnMillonOrdenado(), Centrada5<TMedianaMovilSmooth>);
}
BENCHMARK(BM_MedianaMovilCentrada5)->Unit(benchmark::kMillisecond);

void BM_MedianaMovilCentrada5OtraVez(benchmark::State& state) {
  Suavizar(state, UnMillonOrdenadoSuavizado(), Centrada5<TMedianaMovilSmooth>);
}
BENCHMARK(BM_MedianaMovilCentrada5OtraVez)->Unit(benchmark::kMillisecond);

void BM_MediaMovilCentrada5(benchmark::State& state) {
  Suavizar(state, UnMillonOrdenado(), Centrada5<TMediaMovilSmooth>);
}
BENCHMARK(BM_MediaMovilCentrada5)->Unit(benchmark::kMillisecond);

void BM_MediaMovilCentrada5OtraVez(benchmark::State& state) {
  Suavizar(state, UnMillonOrdenadoSuavizado(), Centrada5<TMediaMovilSmooth>);
}
BENCHMARK(BM_MediaMovilCentrada5OtraVez)->Unit(benchmark::kMillisecond);

void BM_PolinomioGrado3(benchmark::State& state) {
  Suavizar(state, UnMillon(), [] {
    auto s = std::make_unique<TpolinomialSmooth>();
    s->grado = 3;
    return s;
  });
}
BENCHMARK(BM_PolinomioGrado3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return corvana::banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                                       [] { return QStringList{CORVANA_SMOOTHERS_BENCH_R}; });
}

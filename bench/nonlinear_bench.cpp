// The nonlinear least-squares fit of the catalogue's logistic on 100,000 records: the whole
// fit (500 simplex iterations, then the Levenberg-Marquardt refinement, up to 50 steps from the
// simplex's point and again from the start) and the cost of one model value of the compiled
// formula. bench/nonlinear_bench.R, run after these, times R's nls on the same records.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/support/beside_r.h"
#include "stats/models/nonlinear_model_catalogue.h"
#include "stats/models/nonlinear_regression_model.h"

namespace {

using namespace corvana;

constexpr int kRegistros = 100000;

// u_i = ((i p) mod 1000003 + 0.5) / 1000003.
double U(long long i, long long p) {
  return (static_cast<double>((i * p) % 1000003) + 0.5) / 1000003;
}

class Editor final : public TEditorDeModelo {
 public:
  std::vector<std::string> Lineas() const override { return lineas; }
  void EscribirLineas(const std::vector<std::string>& l) override { lineas = l; }
  std::vector<std::string> lineas;
};

void Preparar(TNonlinearRegressionModel& m) {
  m.ListaZEtiquetas = {"x"};
  m.y.dim(kRegistros);
  m.Z.dim(kRegistros);
  m.sig.dim(kRegistros);
  m.RegresorasCompletas.assign(kRegistros, true);
  m.ValoresRegresoras.resize(kRegistros);
  for (int i = 1; i <= kRegistros; ++i) {
    const double x = 15 * U(i, 7919);
    m.ValoresRegresoras[static_cast<std::size_t>(i - 1)] = x;
    m.Z.Setvalue(i, x);
    m.y.Setvalue(i, 20 / (1 + 5 * std::exp(-0.6 * x)) + U(i, 15485863) - 0.5);
    m.sig.Setvalue(i, 1);
  }
}

void BM_AjusteLogistico(benchmark::State& state) {
  Editor editor;
  TNonlinearRegressionModel m(&editor);
  Preparar(m);
  for (auto _ : state) {
    ElegirModeloDeCatalogo(0, m);  // "Logístico" and its starting values
    m.inicializar();
    m.EstimarMC();
    m.execute();
    benchmark::DoNotOptimize(m.sce());
  }
  state.counters["ALFA"] = m.VectorDeParametros.getvalue(1);
  state.counters["BETA"] = m.VectorDeParametros.getvalue(2);
  state.counters["GAMMA"] = m.VectorDeParametros.getvalue(3);
  state.counters["pasos LM"] = m.niter;
}
BENCHMARK(BM_AjusteLogistico)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ValorDelModelo(benchmark::State& state) {
  std::vector<std::string> nombres = {"X", "ALFA", "BETA", "GAMMA"};
  TFormulaCompilada f;
  f.Compilar("alfa/(1+beta*exp(-gamma*X))", nombres, false);
  std::vector<double> vals = {3.5, 20, 5, 0.6};
  double suma = 0;
  for (auto _ : state) {
    vals[0] += 1e-9;
    suma += f.Evaluar(vals.data());
  }
  benchmark::DoNotOptimize(suma);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ValorDelModelo)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
  return corvana::banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                                       [] { return QStringList{CORVANA_NONLINEAR_BENCH_R}; });
}

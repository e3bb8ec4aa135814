// The all-subsets search beside R in the same run: every subset of 15 regressors (32,767
// models) on 10,000 rows, ranked by the residual mean square and by the deleted-residual
// mean square (which needs every row's leverage in every model), and R's
// leaps::regsubsets(nvmax = 15, method = "exhaustive") on the same data, which ranks by the
// residual sum of squares only. And writing a saved column of 1,000,000 predicted values
// into a table.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "stats/models/linear_model.h"

namespace {

using namespace corvana;

constexpr int kFilas = 10000;
constexpr int kRegresores = 15;
constexpr int kFilasGuardadas = 1000000;

// Deterministic values in [0, 1) from the row and column, as the R code below makes them.
double Valor(std::int64_t i, std::int64_t j) {
  return static_cast<double>((i * 7919 + j * 104729 + i * j * 31) % 1000003) / 1000003.0;
}

void Cargar(TLinearRegressionModel& m, int filas, int regresores) {
  m.FX.dim(filas, regresores + 1);
  m.FY.dim(filas);
  m.FW.dim(filas);
  for (int j = 1; j <= regresores + 1; ++j) {
    TvectorReal& c = m.FX.GetCol(j);
    for (int i = 1; i <= filas; ++i) c.Setvalue(i, j == 1 ? 1.0 : Valor(i, j));
  }
  for (int i = 1; i <= filas; ++i) {
    double y = Valor(i, 99);
    for (int j = 2; j <= regresores + 1; ++j) y += (j % 4) * Valor(i, j);
    m.FY.Setvalue(i, y);
    m.FW.Setvalue(i, 1);
  }
  m.FX.ResetearFlags();
  m.xeyestandarizados = false;
}

void BM_TodosLosModelosPosibles(benchmark::State& state) {
  const int criterio = static_cast<int>(state.range(0));
  std::vector<std::string> nombres{"const"};
  for (int j = 1; j <= kRegresores; ++j) nombres.push_back("x" + std::to_string(j));
  for (auto _ : state) {
    state.PauseTiming();
    TOperGen op;
    op.Resultado = std::make_unique<TResultado>();
    TLinearRegressionModel m(&op);
    Cargar(m, kFilas, kRegresores);
    state.ResumeTiming();
    m.TodosLosModelosPosibles(nombres, 10, criterio);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetLabel(criterio == 0 ? "CME" : "ECMP");
}

void BM_GrabarPredicho(benchmark::State& state) {
  banco::Tabla t;
  t.tabla->GrabarNroRegistros(kFilasGuardadas);
  t.tabla->AsignarColumna(1);
  TOperGen op;
  op.setFuenteDatos(t.tabla.get());
  for (int i = 1; i <= kFilasGuardadas; ++i) op.RegistrosDe.Setvalue(i, i);
  TLinearRegressionModel m(&op);
  Cargar(m, kFilasGuardadas, 1);
  if (!m.EstimarMC()) state.SkipWithError("the model could not be estimated");
  for (auto _ : state) m.GrabarPredicho("PRED y", true);
  state.SetItemsProcessed(state.iterations() * kFilasGuardadas);
}

const char* const CodigoR = R"(
suppressMessages(library(leaps))
valor <- function(i, j) ((i * 7919 + j * 104729 + i * j * 31) %% 1000003) / 1000003
i <- 1:10000
X <- sapply(2:16, function(j) valor(i, j))
y <- valor(i, 99) + as.vector(X %*% ((2:16) %% 4))
t <- system.time(r <- regsubsets(X, y, nvmax = 15, method = "exhaustive"))
cat(sprintf("R leaps::regsubsets exhaustive, 15 regressors, 1e4 rows: %.3f s elapsed\n", t[["elapsed"]]))
)";

}  // namespace

BENCHMARK(BM_TodosLosModelosPosibles)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GrabarPredicho)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

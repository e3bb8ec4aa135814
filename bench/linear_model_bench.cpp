// The least-squares engine beside R on the same data in the same run: EstimarMC on 1,000,000
// rows and 10 regressors (R's lm), and the classification design and sweep of A (100 levels),
// B (10 levels) and A*B, 1,000 design columns (R's aov on the same rows). The design runs on
// 100,000 rows: the model keeps one dense design row per case, 8 bytes a column.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/deterministic_values.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/models/linear_model.h"

namespace {

using namespace corvana;

constexpr int kFilasRegresion = 1000000;
constexpr int kRegresores = 10;
constexpr int kFilasDisenio = 100000;

// Deterministic values in [0, 1) from the row and column, as the R code below makes them.
using banco::ValorDeterminista;

void BM_EstimarMC(benchmark::State& state) {
  TOperGen op;
  TLinearRegressionModel m(&op);
  for (auto _ : state) {
    state.PauseTiming();
    m.FX.dim(kFilasRegresion, kRegresores + 1);
    m.FY.dim(kFilasRegresion);
    m.FW.dim(kFilasRegresion);
    for (int j = 1; j <= kRegresores + 1; ++j) {
      TvectorReal& c = m.FX.GetCol(j);
      for (int i = 1; i <= kFilasRegresion; ++i) c.Setvalue(i, j == 1 ? 1.0 : ValorDeterminista(i, j));
    }
    for (int i = 1; i <= kFilasRegresion; ++i) {
      double y = 0;
      for (int j = 2; j <= kRegresores + 1; ++j) y += j * ValorDeterminista(i, j);
      m.FY.Setvalue(i, y + ValorDeterminista(i, 99));
      m.FW.Setvalue(i, 1);
    }
    m.FX.ResetearFlags();
    m.xeyestandarizados = false;
    state.ResumeTiming();
    benchmark::DoNotOptimize(m.EstimarMC());
    benchmark::DoNotOptimize(m.GetEEBetas(1));
  }
  state.SetItemsProcessed(state.iterations() * kFilasRegresion);
}

banco::Tabla& TablaDeDosFactores() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kFilasDisenio);
    for (int j = 1; j <= 3; ++j) tabla.AsignarColumna(j);
    tabla.LeerColumnas(1)->setTipoDato(tdCategoria);
    tabla.LeerColumnas(2)->setTipoDato(tdCategoria);
    tabla.LeerColumnas(3)->setTipoDato(tdReal);
    tabla.LeerColumnas(3)->setDecimales(4);
    tabla.GrabarEtiqueta(1, "A");
    tabla.GrabarEtiqueta(2, "B");
    tabla.GrabarEtiqueta(3, "y");
    for (std::int64_t i = 1; i <= kFilasDisenio; ++i) {
      const auto r = static_cast<int>(i);
      tabla.LeerColumnas(1)->SetString(r, "a" + std::to_string(i % 100));
      tabla.LeerColumnas(2)->SetString(r, "b" + std::to_string((i / 100) % 10));
      tabla.LeerColumnas(3)->SetString(r, RtlFormat::EscribirFijo(ValorDeterminista(i, 3) * 10, 4, '.'));
    }
    return b;
  }();
  return t;
}

void BM_DisenioYBarrido(benchmark::State& state) {
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(TablaDeDosFactores().tabla.get());
    banco::Rol(op, op.ListaX, 1);
    banco::Rol(op, op.ListaX, 2);
    banco::Rol(op, op.ListaY, 3);
    op.SeleccionarRegistros();
    TLinearRegressionModel m(&op);
    m.ModeloTipo = TmodeloTipo::Clasificacion;
    m.CalcularMatrizdeDisenio({"A", "B", "A*B"});
    m.SeleccionarVariableY(1);
    benchmark::DoNotOptimize(m.EstimarModeloClasificacion());
    if (m.GetP() != 1000) state.SkipWithError("the design does not have 1000 columns");
  }
  state.SetItemsProcessed(state.iterations() * kFilasDisenio);
}

const char* const CodigoR = R"(
valor <- function(i, j) ((i * 7919 + j * 104729) %% 1000003) / 1000003
medir <- function(expr) { t <- system.time(expr); t[["user.self"]] + t[["sys.self"]] }
i <- 1:1e6
X <- sapply(2:11, function(j) valor(i, j))
y <- as.vector(X %*% (2:11)) + valor(i, 99)
d <- data.frame(y = y, X)
t_lm <- median(sapply(1:3, function(k) medir(lm(y ~ ., data = d))))
cat(sprintf("R lm, 1e6 x 10: %.3f s cpu (median of 3)\n", t_lm))
i <- 1:1e5
a <- factor(paste0("a", i %% 100)); b <- factor(paste0("b", (i %/% 100) %% 10))
z <- round(valor(i, 3) * 10, 4)
t_aov <- medir(aov(z ~ a * b))
cat(sprintf("R aov, 1e5 rows, a * b (1000 columns): %.3f s cpu\n", t_aov))
)";

}  // namespace

BENCHMARK(BM_EstimarMC)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DisenioYBarrido)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

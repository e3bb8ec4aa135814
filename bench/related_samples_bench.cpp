// The tests for related samples over 1,000,000 records, from the columns read by role to the
// finished result document, beside R on the same data in the same run: the sign test (R's
// binom.test on the counts), the Wilcoxon signed-rank test on the normal road (wilcox.test,
// paired, no exact p, no continuity correction) over the pairs of columns 1 and 2, and the
// Friedman test over the 1,000,000 blocks of all five columns (friedman.test on the same
// matrix).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/inference/friedman.h"
#include "stats/inference/sign_test.h"
#include "stats/inference/wilcoxon_signed_rank.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;
constexpr int kTratamientos = 5;

// Column j of record i: values with one decimal spread over [0, 1000), so that blocks and
// differences carry some ties.
double Valor(std::int64_t i, int j) {
  return static_cast<double>((i * (7919 + 104 * j) + 31 * j) % 10007) / 10;
}

banco::Tabla& TablaDeBloques() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kFilas);
    for (int j = 1; j <= kTratamientos; ++j) {
      tabla.AsignarColumna(j);
      tabla.LeerColumnas(j)->setTipoDato(tdReal);
      tabla.LeerColumnas(j)->setDecimales(1);
    }
    for (std::int64_t i = 1; i <= kFilas; ++i)
      for (int j = 1; j <= kTratamientos; ++j)
        tabla.LeerColumnas(j)->SetString(static_cast<int>(i),
                                         RtlFormat::EscribirFijo(Valor(i, j), 1, '.'));
    return b;
  }();
  return t;
}

template <class Correr>
void EnLasColumnas(benchmark::State& state, int columnas, Correr correr) {
  TablaDeBloques();  // made once, outside the timings
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(TablaDeBloques().tabla.get());
    for (int j = 1; j <= columnas; ++j) banco::Rol(op, op.ListaY, j);
    op.SeleccionarRegistros();
    correr(op);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_PruebaDelSigno(benchmark::State& state) {
  EnLasColumnas(state, 2, [](TOperGen& op) { PruebaDelSigno(op, TOpcionesPruebaDelSigno{}); });
}

void BM_WilcoxonApareada(benchmark::State& state) {
  EnLasColumnas(state, 2,
                [](TOperGen& op) { PruebaDeWilcoxonApareada(op, TOpcionesWilcoxonApareada{}); });
}

void BM_Friedman(benchmark::State& state) {
  EnLasColumnas(state, kTratamientos,
                [](TOperGen& op) { PruebaDeFriedman(op, TOpcionesFriedman{}); });
}

const char* const CodigoR = R"(
i <- 1:1e6
valor <- function(j) ((i * (7919 + 104 * j) + 31 * j) %% 10007) / 10
m <- sapply(1:5, valor)
medir <- function(expr) { t <- system.time(expr); t[["user.self"]] + t[["sys.self"]] }
d <- m[, 1] - m[, 2]
t_s <- median(sapply(1:3, function(k) medir(binom.test(min(sum(d > 0), sum(d < 0)),
  sum(d != 0))$p.value)))
t_w <- median(sapply(1:3, function(k) medir(wilcox.test(m[, 1], m[, 2], paired = TRUE,
  exact = FALSE, correct = FALSE)$p.value)))
cat(sprintf("R binom.test (counts included): %.3f s cpu   R wilcox.test: %.3f s cpu (medians of 3 runs)\n",
            t_s, t_w))
t_f <- medir(friedman.test(m)$statistic)
cat(sprintf("R friedman.test: %.3f s cpu (one run)\n", t_f))
)";

}  // namespace

BENCHMARK(BM_PruebaDelSigno)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WilcoxonApareada)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Friedman)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

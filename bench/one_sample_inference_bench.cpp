// The one-sample inference over 1,000,000 values, from the operator to the finished result
// document: the one-sample t test, the paired t test and the four parametric intervals; and
// the bootstrap mean and median of 10,000 values with 1,000 resamples. R's t.test,
// t.test(paired = TRUE), median, var, binom.test and bootstrap replicate on the same data are
// timed in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/inference/confidence_intervals.h"
#include "stats/inference/one_sample_t_test.h"
#include "stats/inference/paired_t_test.h"

namespace {

using namespace corvana;

// Times complete inference runs, from a new operator to the count of its finished result, over two
// tables that the benchmarks share. Grande and Chica each fill their table on the first call, and
// every benchmark makes that call before its loop, so the filling stays out of the measured time.
// Preparar is called inside the loop, so assigning the roles and selecting the records is part of
// what is timed. main passes CodigoR along, which builds its data from the same modular formulas.
constexpr int kFilas = 1000000;
constexpr int kFilasBootstrap = 10000;

// Two real columns with two decimals: x and y = x plus a small shift.
void Llenar(banco::Tabla& b, int filas) {
  TGrilla& tabla = *b.tabla;
  tabla.GrabarNroRegistros(filas);
  for (int j = 1; j <= 2; ++j) {
    tabla.AsignarColumna(j);
    tabla.LeerColumnas(j)->setTipoDato(tdReal);
    tabla.LeerColumnas(j)->setDecimales(2);
  }
  // The index is 64-bit because i * 104729 reaches about 1.05e11 in the last row of the large
  // table, far beyond a 32-bit int.
  for (std::int64_t i = 1; i <= filas; ++i) {
    // Row 1 gives x = 7919 / 100000 - 5 = -4.92081, written as -4.92, and y = x + 802 / 1000 =
    // -4.11881, written as -4.12. The shift stays between 0 and 1.008.
    const double x = static_cast<double>((i * 7919) % 1000003) / 100000 - 5;
    const double y = x + static_cast<double>((i * 104729) % 1009) / 1000;
    tabla.LeerColumnas(1)->SetString(static_cast<int>(i), RtlFormat::EscribirFijo(x, 2, '.'));
    tabla.LeerColumnas(2)->SetString(static_cast<int>(i), RtlFormat::EscribirFijo(y, 2, '.'));
  }
}

banco::Tabla& Grande() {
  static banco::Tabla t;
  // The comma expression turns the filling into the initialiser of a static, so it runs once and
  // later calls return the same filled table.
  static const bool lleno = (Llenar(t, kFilas), true);
  (void)lleno;
  return t;
}
// Values depend only on the row number, so these rows equal the first 10,000 of the large table.
banco::Tabla& Chica() {
  static banco::Tabla t;
  static const bool lleno = (Llenar(t, kFilasBootstrap), true);
  (void)lleno;
  return t;
}

using banco::Rol;

void Preparar(TOperGen& op, banco::Tabla& t, int variables) {
  op.setFuenteDatos(t.tabla.get());
  // With variables = 1 only x takes the role; with 2 the pair x and y does.
  for (int j = 1; j <= variables; ++j) Rol(op, op.ListaY, j);
  op.SeleccionarRegistros();
}

void BM_PruebaTUnaMedia(benchmark::State& state) {
  Grande();  // the table is made before the clock runs
  for (auto _ : state) {
    // A new operator per iteration keeps roles, records and results of one pass out of the next.
    TOperGen op;
    Preparar(op, Grande(), 1);
    PruebaTParaUnaMedia(op, TOpcionesPruebaTUnaMedia{});
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_PruebaTApareada(benchmark::State& state) {
  TOpcionesPruebaTApareada o;
  o.intervalo = o.medias = true;
  Grande();
  for (auto _ : state) {
    TOperGen op;
    Preparar(op, Grande(), 2);
    PruebaTApareada(op, o);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_IntervalosParametricos(benchmark::State& state) {
  TOpcionesIntervalos o;
  o.mediana = o.varianza = o.proporcion = true;
  Grande();
  for (auto _ : state) {
    TOperGen op;
    Preparar(op, Grande(), 1);
    IntervalosDeConfianza(op, o);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_BootstrapMediaYMediana(benchmark::State& state) {
  TOpcionesIntervalos o;
  o.bootstrap = true;
  // Matches the 1,000 replicates written in CodigoR; change both together or the times stop being
  // comparable.
  o.B = 1000;
  o.mediana = true;
  Chica();
  for (auto _ : state) {
    TOperGen op;
    Preparar(op, Chica(), 1);
    IntervalosDeConfianza(op, o);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
}

// tiempo takes the median elapsed seconds of three runs and turns them into milliseconds: 0.20,
// 0.21 and 0.25 s print as 210 ms. The products are doubles in R and stay below 2^53, so the
// remainders are exact.
const char* const CodigoR = R"(
datos <- function(n) {
  i <- 1:n
  x <- round(((i * 7919) %% 1000003) / 100000 - 5, 2)
  list(x = x, y = round(x + ((i * 104729) %% 1009) / 1000, 2))
}
g <- datos(1e6); ch <- datos(1e4)$x
veces <- 3
tiempo <- function(f) 1000 * median(sapply(1:veces, function(k) system.time(f())[["elapsed"]]))
cat(sprintf("R, t.test(x): %.0f ms\n", tiempo(function() t.test(g$x))))
cat(sprintf("R, t.test(x, y, paired = TRUE): %.0f ms\n",
            tiempo(function() t.test(g$x, g$y, paired = TRUE))))
cat(sprintf("R, t.test(x) + median + var + binom.test (the four intervals): %.0f ms\n",
            tiempo(function() { t.test(g$x); median(g$x); var(g$x); binom.test(sum(g$x > 0), 1e6) })))
cat(sprintf("R, median(x): %.0f ms; var(x): %.0f ms; binom.test: %.0f ms\n",
            tiempo(function() median(g$x)), tiempo(function() var(g$x)),
            tiempo(function() binom.test(sum(g$x > 0), 1e6))))
cat(sprintf("R, bootstrap mean and median, n = 10000, B = 1000: %.0f ms\n",
            tiempo(function() { replicate(1000, mean(sample(ch, replace = TRUE)));
                                replicate(1000, median(sample(ch, replace = TRUE))) })))
cat(sprintf("R, replicate(1000, median(sample(x, replace = TRUE))): %.0f ms (medians of %d runs)\n",
            tiempo(function() replicate(1000, median(sample(ch, replace = TRUE)))), veces))
)";

}  // namespace

BENCHMARK(BM_PruebaTUnaMedia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PruebaTApareada)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntervalosParametricos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BootstrapMediaYMediana)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

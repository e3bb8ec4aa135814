// The two-proportion test: ProbExacDifProp on two samples of 10000 with 10000 successes in
// all (10001 tables) beside R's fisher.test on the same 2 x 2 table, and the Irwin-Fisher run
// over 1,000,000 records in two groups, successes the values above the median, from the
// columns read by role to the finished result document, beside R's median + table +
// prop.test(correct = FALSE) on the same data, in the same run.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/operator_roles.h"
#include "bench/support/two_group_table.h"
#include "stats/inference/irwin_fisher.h"
#include "stats/inference/two_proportions.h"

namespace {

using namespace corvana;

void BM_ProbExacDifProp(benchmark::State& state) {
  for (auto _ : state) {
    double p1 = 4950, p2 = 5050, delta = 0, p = 0;
    ProbExacDifProp(10000, 10000, p1, p2, delta, p);
    benchmark::DoNotOptimize(p);
  }
}

void BM_IrwinFisher(benchmark::State& state) {
  // The table is made before the clock starts, as R's data are.
  TGrilla* tabla = banco::TablaDeDosGrupos().tabla.get();
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(tabla);
    banco::Rol(op, op.ListaX, 1);
    banco::Rol(op, op.ListaY, 2);
    op.SeleccionarRegistros();
    TPruebaIrwinFisher prueba(TOpcionesIrwinFisher{.criterio = 5});  // above the median
    CompararDosMuestras(op, prueba);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * banco::kFilasDeDosGrupos);
}

const std::string CodigoR = std::string(banco::CodigoRDeDosGrupos) + R"(
t_f <- median(sapply(1:5, function(k) medir(
  fisher.test(matrix(c(4950, 5050, 5050, 4950), 2))$p.value)))
t_p <- median(sapply(1:3, function(k) medir(
  prop.test(table(g, x > median(x)), correct = FALSE)$p.value)))
cat(sprintf("R fisher.test 10000/10000: %.3f s cpu (median of 5)   R median + table + prop.test: %.3f s cpu (median of 3)\n",
            t_f, t_p))
)";

}  // namespace

BENCHMARK(BM_ProbExacDifProp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IrwinFisher)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR.c_str()); }

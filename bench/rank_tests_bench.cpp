// The Wilcoxon-Mann-Whitney, Kolmogorov-Smirnov, van der Waerden and median tests over
// 1,000,000 values in two groups and the one-sample runs test on the same values, from the
// columns read by role to the finished result document, beside R on the same data in the same
// run: wilcox.test (normal road, no continuity correction), ks.test, coin's asymptotic
// normal_test, median + table + fisher.test, and the runs count with its normal p. The runs
// test is timed both with the column's numbers kept from an earlier read and right after an
// edit of the column, when they are read from the texts again.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/operator_roles.h"
#include "bench/support/two_group_table.h"
#include "stats/inference/kolmogorov_smirnov_two_samples.h"
#include "stats/inference/median_test.h"
#include "stats/inference/normal_scores.h"
#include "stats/inference/runs_test_run.h"
#include "stats/inference/two_sample_pairs.h"
#include "stats/inference/wilcoxon_two_samples.h"

namespace {

using namespace corvana;

using banco::kFilasDeDosGrupos;
using banco::Rol;

// One two-sample test with its design-time boxes, from the columns to the document.
template <class Prueba, class Opciones>
void BM_DosMuestras(benchmark::State& state) {
  // The shared table is built once, outside the timing of whichever benchmark runs first.
  banco::TablaDeDosGrupos();
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(banco::TablaDeDosGrupos().tabla.get());
    Rol(op, op.ListaX, 1);
    Rol(op, op.ListaY, 2);
    op.SeleccionarRegistros();
    Prueba prueba(Opciones{});
    CompararDosMuestras(op, prueba);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kFilasDeDosGrupos);
}

// The runs test on the values column. With state.range(0) set, one cell of the column is
// written again (with its own text) before each timed run, so that the run reads the column
// from its texts, as the first analysis after an edit does; otherwise the runs after the
// first find the column's numbers kept from the run before.
void BM_PruebaDeRachas(benchmark::State& state) {
  const bool trasUnCambio = state.range(0) != 0;
  TColumnaGrilla& valores = *banco::TablaDeDosGrupos().tabla->LeerColumnas(2);
  const std::string primera(valores.Strings(1));
  for (auto _ : state) {
    if (trasUnCambio) {
      state.PauseTiming();
      valores.SetString(1, primera);
      state.ResumeTiming();
    }
    TOperGen op;
    op.setFuenteDatos(banco::TablaDeDosGrupos().tabla.get());
    Rol(op, op.ListaY, 2);
    op.SeleccionarRegistros();
    PruebaDeRachasDeUnaMuestra(op, TOpcionesRachas{});
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kFilasDeDosGrupos);
}

const std::string CodigoR = std::string(banco::CodigoRDeDosGrupos) + R"(
t_w <- median(sapply(1:3, function(k) medir(
  wilcox.test(x[g == "a"], x[g == "b"], exact = FALSE, correct = FALSE)$p.value)))
rachas <- function(v) {
  s <- v >= median(v); n1 <- sum(s == s[length(s)]); n2 <- length(s) - n1; N <- n1 + n2
  r <- 1 + sum(s[-1] != s[-length(s)]); m <- 2 * n1 * n2 / N + 1
  sd <- sqrt(2 * n1 * n2 * (2 * n1 * n2 - n1 - n2) / (N^2 * (N - 1)))
  2 * (1 - pnorm(min(abs(r - m) / sd, 10)))
}
t_r <- median(sapply(1:3, function(k) medir(rachas(x))))
cat(sprintf("R wilcox.test: %.3f s cpu   R runs test: %.3f s cpu (medians of 3 runs)\n", t_w, t_r))
t_ks <- median(sapply(1:3, function(k) medir(suppressWarnings(ks.test(x[g == "a"], x[g == "b"]))$statistic)))
gf <- factor(g)
t_vw <- median(sapply(1:3, function(k) medir(coin::pvalue(coin::normal_test(x ~ gf,
  distribution = "asymptotic")))))
t_m <- median(sapply(1:3, function(k) medir(fisher.test(table(g, x > median(x)))$p.value)))
cat(sprintf("R ks.test: %.3f s cpu   R coin::normal_test: %.3f s cpu   R median test: %.3f s cpu (medians of 3 runs)\n",
            t_ks, t_vw, t_m))
)";

}  // namespace

BENCHMARK(BM_DosMuestras<TPruebaWilcoxonDosMuestras, TOpcionesWilcoxonDosMuestras>)
    ->Name("BM_WilcoxonDosMuestras")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DosMuestras<TPruebaKolmogorovSmirnov, TOpcionesKolmogorovSmirnov>)
    ->Name("BM_KolmogorovSmirnovDosMuestras")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DosMuestras<TPruebaVanDerWaerden, TOpcionesVanDerWaerden>)
    ->Name("BM_VanDerWaerden")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DosMuestras<TPruebaDeLaMediana, TOpcionesMediana>)
    ->Name("BM_PruebaDeLaMediana")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PruebaDeRachas)
    ->ArgName("tras_un_cambio")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR.c_str()); }

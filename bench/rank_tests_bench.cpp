// The Wilcoxon-Mann-Whitney test over 1,000,000 values in two groups and the one-sample runs
// test on the same values, from the columns read by role to the finished result document,
// beside R's wilcox.test (normal road, no continuity correction) and R's runs count with
// its normal p on the same data in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/tests/runs_test_run.h"
#include "stats/tests/two_sample_pairs.h"
#include "stats/tests/wilcoxon_two_samples.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;

// Column 1 the group ("a" or "b"), column 2 values with two decimals, the second group
// shifted a little.
banco::Tabla& LaTabla() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kFilas);
    tabla.AsignarColumna(1);
    tabla.AsignarColumna(2);
    tabla.LeerColumnas(1)->setTipoDato(tdCategoria);
    tabla.LeerColumnas(2)->setTipoDato(tdReal);
    tabla.LeerColumnas(2)->setDecimales(2);
    for (std::int64_t i = 1; i <= kFilas; ++i) {
      const bool b2 = i % 2 == 0;
      const double x = static_cast<double>((i * 7919) % 1000003) / 100 + (b2 ? 3 : 0);
      tabla.LeerColumnas(1)->SetString(static_cast<int>(i), b2 ? "b" : "a");
      tabla.LeerColumnas(2)->SetString(static_cast<int>(i), RtlFormat::EscribirFijo(x, 2, '.'));
    }
    return b;
  }();
  return t;
}

void Rol(TOperGen& op, ListaDeRol& lista, int j) {
  auto indice = std::make_unique<TIndiceColumna>(
      &lista == &op.ListaX ? std::make_unique<std::vector<std::string>>() : nullptr);
  indice->Setvalue(j);
  lista.Add(op.FuenteDatos()->LeerNombre(j), std::move(indice));
}

void BM_WilcoxonDosMuestras(benchmark::State& state) {
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(LaTabla().tabla.get());
    Rol(op, op.ListaX, 1);
    Rol(op, op.ListaY, 2);
    op.SeleccionarRegistros();
    TPruebaWilcoxonDosMuestras prueba(TOpcionesWilcoxonDosMuestras{});
    CompararDosMuestras(op, prueba);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_PruebaDeRachas(benchmark::State& state) {
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(LaTabla().tabla.get());
    Rol(op, op.ListaY, 2);
    op.SeleccionarRegistros();
    PruebaDeRachasDeUnaMuestra(op, TOpcionesRachas{});
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

const char* const CodigoR = R"(
i <- 1:1e6
b <- i %% 2 == 0
x <- round(((i * 7919) %% 1000003) / 100 + ifelse(b, 3, 0), 2)
g <- ifelse(b, "b", "a")
medir <- function(expr) { t <- system.time(expr); t[["user.self"]] + t[["sys.self"]] }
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
)";

}  // namespace

BENCHMARK(BM_WilcoxonDosMuestras)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PruebaDeRachas)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

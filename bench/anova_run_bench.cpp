// The analysis-of-variance run beside R's aov on the same data: A (100 levels), B (10
// levels), model A, B, A*B (1,000 design columns), type III sums of squares, Tukey on A,
// saved residuals off. The run is timed on 100,000 rows: the model keeps one dense design row
// per case, 8 bytes a column, so 1,000,000 rows would need 8 GB for the design alone.
// R times aov and the type III table of car::Anova on the same rows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/deterministic_values.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/models/anova_run.h"

namespace {

using namespace corvana;

constexpr int kFilas = 100000;

// Deterministic values in [0, 1) from the row and column, as the R code below makes them.
using banco::ValorDeterminista;

banco::Tabla& TablaDeDosFactores() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kFilas);
    for (int j = 1; j <= 3; ++j) tabla.AsignarColumna(j);
    tabla.LeerColumnas(1)->setTipoDato(tdCategoria);
    tabla.LeerColumnas(2)->setTipoDato(tdCategoria);
    tabla.LeerColumnas(3)->setTipoDato(tdReal);
    tabla.LeerColumnas(3)->setDecimales(4);
    tabla.GrabarEtiqueta(1, "A");
    tabla.GrabarEtiqueta(2, "B");
    tabla.GrabarEtiqueta(3, "y");
    for (std::int64_t i = 1; i <= kFilas; ++i) {
      const auto r = static_cast<int>(i);
      tabla.LeerColumnas(1)->SetString(r, "a" + std::to_string(i % 100));
      tabla.LeerColumnas(2)->SetString(r, "b" + std::to_string((i / 100) % 10));
      tabla.LeerColumnas(3)->SetString(
          r, RtlFormat::EscribirFijo((i % 100) * 0.01 + ValorDeterminista(i, 3) * 10, 4, '.'));
    }
    return b;
  }();
  return t;
}

void BM_AnavaTipoIIIConTukey(benchmark::State& state) {
  DefaultPath = carpetas::Programa();
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(TablaDeDosFactores().tabla.get());
    banco::Rol(op, op.ListaX, 1);
    banco::Rol(op, op.ListaX, 2);
    banco::Rol(op, op.ListaY, 3);
    op.SeleccionarRegistros();
    op.Resultado = std::make_unique<TResultado>();
    TAnava anava;
    anava.opciones.Memo1 = {"A", "B", "A*B"};
    anava.opciones.CheckListBox1 = {"A"};
    anava.opciones.rgMetodoSeleccionado = mcTukey;
    anava.MetodoAlgoritmo(op);
    if (anava.ListaPvalues.size() != 1) state.SkipWithError("no analysis-of-variance table");
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

const char* const CodigoR = R"(
suppressMessages(library(car))
valor <- function(i, j) ((i * 7919 + j * 104729) %% 1000003) / 1000003
medir <- function(expr) { t <- system.time(expr); c(t[["user.self"]] + t[["sys.self"]], t[["elapsed"]]) }
i <- 1:1e5
a <- factor(paste0("a", i %% 100)); b <- factor(paste0("b", (i %/% 100) %% 10))
y <- round((i %% 100) * 0.01 + valor(i, 3) * 10, 4)
options(contrasts = c("contr.sum", "contr.poly"))
t <- medir(aov(y ~ a * b)); cat(sprintf("R aov, 1e5 rows, a * b: %.1f s cpu, %.1f s wall\n", t[1], t[2])); flush(stdout())
t <- medir(Anova(lm(y ~ a * b), type = 3)); cat(sprintf("R lm + car::Anova type 3: %.1f s cpu, %.1f s wall\n", t[1], t[2]))
)";

}  // namespace

BENCHMARK(BM_AnavaTipoIIIConTukey)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

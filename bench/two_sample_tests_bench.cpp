// The independent-samples t test over 1,000,000 rows and 10 treatments, all against all
// (45 comparisons), from the operator to the finished result document; R's 45 pooled
// t.test calls on the same data are timed in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/inference/independent_t_test.h"
#include "tests/stats/inference/comparison_controls_double.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;

// Column 1 the treatment (1 to 10), column 2 a value with two decimals.
banco::Tabla& LaTabla() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kFilas);
    for (int j = 1; j <= 2; ++j) tabla.AsignarColumna(j);
    tabla.LeerColumnas(1)->setTipoDato(tdEntero);
    tabla.LeerColumnas(2)->setTipoDato(tdReal);
    tabla.LeerColumnas(2)->setDecimales(2);
    for (std::int64_t i = 1; i <= kFilas; ++i) {
      const std::int64_t g = i % 10 + 1;
      tabla.LeerColumnas(1)->SetString(static_cast<int>(i), std::to_string(g));
      const double y = static_cast<double>((i * 7919) % 1000003) / 100 + g;
      tabla.LeerColumnas(2)->SetString(static_cast<int>(i), RtlFormat::EscribirFijo(y, 2, '.'));
    }
    return b;
  }();
  return t;
}

using banco::Rol;

// The treatment as the classification, the value as the variable, every record selected.
void Preparar(TOperGen& op) {
  op.setFuenteDatos(LaTabla().tabla.get());
  Rol(op, op.ListaX, 1);
  Rol(op, op.ListaY, 2);
  op.SeleccionarRegistros();
}

void BM_PruebaTTodosContraTodos(benchmark::State& state) {
  LaTabla();  // the table is the input, not part of the run
  for (auto _ : state) {
    TOperGen op;
    Preparar(op);
    prueba::ControlesDePrueba controles;
    TPruebaTComparacionMediasMuestrasIndependientes t(controles, op, TOpcionesPruebaT{});
    t.execute();
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

// The share of the frame: the partition's records and its treatments, which the test
// identifies once before its 45 comparisons.
void BM_SoloTratamientos(benchmark::State& state) {
  LaTabla();
  for (auto _ : state) {
    TOperGen op;
    Preparar(op);
    op.IdentificarTratamientos();
    benchmark::DoNotOptimize(op.ListaTratamientos.Count());
  }
}

const char* const CodigoR = R"(
i <- 1:1e6
g <- i %% 10 + 1
y <- round(((i * 7919) %% 1000003) / 100 + g, 2)
pares <- combn(1:10, 2)
veces <- 3
t <- sapply(1:veces, function(k) system.time(
  r <- apply(pares, 2, function(p) t.test(y[g == p[1]], y[g == p[2]], var.equal = TRUE)$p.value)
)[["elapsed"]])
cat(sprintf("R, 45 t.test(y[g == a], y[g == b], var.equal = TRUE): %.0f ms (median of %d runs)\n",
            1000 * median(t), veces))
)";

}  // namespace

BENCHMARK(BM_PruebaTTodosContraTodos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoloTratamientos)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

// A 50 x 50 contingency table from 1,000,000 records, absolute frequencies and the
// chi-square block, from the columns read by role to the finished result document, beside
// R's table(a, b) with chisq.test(correct = FALSE) on the same data in the same run. The
// levels are a fixed integer sequence both sides compute alike.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "data/table/grid_column.h"
#include "stats/inference/contingency_tables_run.h"

namespace {

using namespace corvana;

constexpr int kRegistros = 1000000;
constexpr int kNiveles = 50;

int NivelA(int i) { return static_cast<int>((static_cast<long long>(i) * 7919) % kNiveles); }
int NivelB(int i) { return static_cast<int>((static_cast<long long>(i) * 104729 / 7) % kNiveles); }

// Columns 1 and 2 the two classifications ("a0" ... "a49", "b0" ... "b49"); built once,
// outside the timings.
banco::Tabla& TablaDeNiveles() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kRegistros);
    tabla.AsignarColumna(1);
    tabla.AsignarColumna(2);
    tabla.GrabarEtiqueta(1, "A");
    tabla.GrabarEtiqueta(2, "B");
    tabla.LeerColumnas(1)->setTipoDato(tdCategoria);
    tabla.LeerColumnas(2)->setTipoDato(tdCategoria);
    for (int i = 1; i <= kRegistros; ++i) {
      tabla.LeerColumnas(1)->SetString(i, "a" + std::to_string(NivelA(i)));
      tabla.LeerColumnas(2)->SetString(i, "b" + std::to_string(NivelB(i)));
    }
    return b;
  }();
  return t;
}

void BM_TablasDeContingencia(benchmark::State& state) {
  TablaDeNiveles();
  TOpcionesTablas opciones;
  opciones.filas = {"A"};
  opciones.columnas = {"B"};
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(TablaDeNiveles().tabla.get());
    banco::Rol(op, op.ListaY, 1);
    banco::Rol(op, op.ListaY, 2);
    op.SeleccionarRegistros();
    TablasDeContingencia(op, opciones);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kRegistros);
}

const char* CodigoR = R"(
i <- 1:1000000
a <- paste0("a", (i * 7919) %% 50)
b <- paste0("b", (i * 104729) %/% 7 %% 50)
t <- median(sapply(1:3, function(k) system.time({
  tab <- table(a, b)
  chisq.test(tab, correct = FALSE)
})[["user.self"]]))
cat(sprintf("R table(a, b) + chisq.test(correct = FALSE): %.3f s cpu (median of 3 runs)\n", t))
)";

}  // namespace

BENCHMARK(BM_TablasDeContingencia)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

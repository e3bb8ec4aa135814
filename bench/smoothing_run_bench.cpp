// The smoothing command's work on a large table: the centred moving mean (period 3) of
// 1,000,000 records and the local regression of 100,000 (at the span the dialog proposes,
// min(50 / n, 0.5)), each smoothed, written back as a column of the table and drawn in a new
// graph with the original points. bench/smoothing_run_bench.R, run by this program
// afterwards, times R's stats::filter and lowess on the same points, each with the values
// written as the text column of a data frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "bench/support/scatter_points.h"
#include "charts/graph_collection.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/models/smoothing_run.h"

namespace {

using namespace corvana;

// Column 1 x = 10 u_i(7919), unordered and distinct; column 2 y = sin(x) + u_i(15485863) - 0.5.
banco::Tabla& TablaDe(int registros) {
  static std::map<int, std::unique_ptr<banco::Tabla>> tablas;
  std::unique_ptr<banco::Tabla>& t = tablas[registros];
  if (t) return *t;
  t = std::make_unique<banco::Tabla>();
  TGrilla& tabla = *t->tabla;
  tabla.GrabarNroRegistros(registros);
  for (int j = 1; j <= 2; ++j) {
    tabla.AsignarColumna(j);
    tabla.LeerColumnas(j)->setTipoDato(tdReal);
    tabla.GrabarEtiqueta(j, j == 1 ? "x" : "y");
  }
  for (int i = 1; i <= registros; ++i) {
    const double x = 10 * banco::U(i, 7919);
    tabla.LeerColumnas(1)->SetString(i, RtlFormat::EscribirGeneral(x, '.', 17));
    tabla.LeerColumnas(2)->SetString(
        i, RtlFormat::EscribirGeneral(std::sin(x) + banco::U(i, 15485863) - 0.5, '.', 17));
  }
  return *t;
}

// One request's work: the records selected, the smoothed column written (overwritten after
// the first time) and the graph made.
void Suavizar(const banco::Tabla& tabla, const TOpcionesSuavizado& opciones) {
  TOperGen op;
  op.setFuenteDatos(tabla.tabla.get());
  banco::Rol(op, op.ListaY, 2);
  banco::Rol(op, op.ListaZ, 1);
  op.SeleccionarRegistros();
  TGraficosDeLaCorrida corrida;
  bool columnasNuevas = false;
  SuavizadosYAjustes(op, opciones, corrida, Graficos.get(), columnasNuevas);
}

void Correr(benchmark::State& state, int registros, const TOpcionesSuavizado& opciones) {
  banco::Tabla& tabla = TablaDe(registros);
  if (!Graficos) Graficos = std::make_unique<TGraficos>();
  int puntos = 0;
  for (auto _ : state) {
    Suavizar(tabla, opciones);
    state.PauseTiming();
    puntos = G->getSerie(1)->Count();
    Graficos->limpiar();
    state.ResumeTiming();
  }
  state.counters["puntos"] = puntos;
  state.SetItemsProcessed(state.iterations() * registros);
}

void BM_MediaMovilCentrada3(benchmark::State& state) {
  Correr(state, 1000000, {.metodo = stMediaMovil, .periodo = 3});
}
BENCHMARK(BM_MediaMovilCentrada3)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_RegresionLocal(benchmark::State& state) {
  const int registros = 100000;
  Correr(
      state, registros,
      {.metodo = stRegLocPonderada, .parametro = FraccionValidada(FraccionPropuesta(registros))});
}
BENCHMARK(BM_RegresionLocal)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return corvana::banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                                       [] { return QStringList{CORVANA_SMOOTHING_RUN_BENCH_R}; });
}

// The Pareto diagram of 1,000,000 records x 10 error types with 20 treatments (the grand
// totals, one bar series and one frequency table per treatment) and the process capability
// of 1,000,000 subgroups of 5 (the subgroups' means and deviations, sigma from c4, the four
// tables). R computes the treatments' column sums with rowsum and the capability with
// rowMeans and the rows' standard deviations (bench/pareto_capability_bench.R), timed after
// it in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "data/table/grid_column.h"
#include "stats/timeseries/control_chart_run.h"
#include "stats/timeseries/pareto_run.h"

namespace {

using namespace corvana;

constexpr int kRegistros = 1000000;
constexpr int kTipos = 10;
constexpr int kTratamientos = 20;
constexpr int kObservaciones = 5;

// Columns 1..10 the counts (i * 7919 + j * 104729) mod 7, column 11 the treatment 1 + i mod 20.
banco::Tabla& TablaDePareto() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kRegistros);
    for (int j = 1; j <= kTipos + 1; ++j) {
      tabla.AsignarColumna(j);
      tabla.LeerColumnas(j)->setTipoDato(tdEntero);
      for (std::int64_t i = 1; i <= kRegistros; ++i)
        tabla.LeerColumnas(j)->SetString(
            static_cast<int>(i), std::to_string(j <= kTipos ? (i * 7919 + j * 104729) % 7
                                                           : 1 + i % kTratamientos));
    }
    return b;
  }();
  return t;
}

// Five columns of measurements, (i * 7919 + j * 104729) mod 1000 / 10.
banco::Tabla& TablaDeCapacidad() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kRegistros);
    for (int j = 1; j <= kObservaciones; ++j) {
      tabla.AsignarColumna(j);
      tabla.LeerColumnas(j)->setTipoDato(tdReal);
      for (std::int64_t i = 1; i <= kRegistros; ++i)
        tabla.LeerColumnas(j)->SetString(static_cast<int>(i),
                                         std::to_string(((i * 7919 + j * 104729) % 1000) / 10.0));
    }
    return b;
  }();
  return t;
}

void BM_Pareto(benchmark::State& state) {
  TOperGen op;
  op.setFuenteDatos(TablaDePareto().tabla.get());
  for (int j = 1; j <= kTipos; ++j) banco::Rol(op, op.ListaY, j);
  banco::Rol(op, op.ListaX, kTipos + 1);
  op.SeleccionarRegistros();
  int series = 0;
  for (auto _ : state) {
    TGraficos graficos;
    TvectorReal totales;
    op.Resultado = std::make_unique<TResultado>();
    DiagramaDePareto(op, totales, graficos);
    series = graficos.GetGrafico(0)->Count();
    state.PauseTiming();
    graficos.limpiar();
    op.Resultado.reset();
    state.ResumeTiming();
  }
  if (series != kTratamientos) state.SkipWithError("not one series per treatment");
  state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_Pareto)
    ->Name("BM_Pareto1000000Registros10Tipos20Tratamientos")
    ->Unit(benchmark::kMillisecond);

void BM_Capacidad(benchmark::State& state) {
  TOperGen op;
  op.setFuenteDatos(TablaDeCapacidad().tabla.get());
  for (int j = 1; j <= kObservaciones; ++j) banco::Rol(op, op.ListaY, j);
  op.SeleccionarRegistros();
  TOpcionesDiagramaDeControl o;
  o.tipo = cp;
  o.limiteInferior = "10";
  o.limiteSuperior = "90";
  for (auto _ : state) {
    TGraficos graficos;
    op.Resultado = std::make_unique<TResultado>();
    DiagramaDeControl(op, o, graficos);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_Capacidad)->Name("BM_Capacidad1000000SubgruposDe5")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_PARETO_CAPABILITY_BENCH_R}; });
}

// The p and c control charts of 1,000,000 records through the whole run: the data loop, the
// chart's 1,000,000 points and categories, the reference lines and axis, and the result
// document's per-record table; and the statistics alone (data loop, centre, sigma, limits). R
// computes the same centre, limits and per-record values of the same data and writes that table
// with write.table (bench/control_chart_bench.R), timed after it in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "charts/graph_collection.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/timeseries/control_chart_kind.h"
#include "stats/timeseries/control_chart_run.h"

namespace {

using namespace corvana;

constexpr int kSubgrupos = 1000000;

// Column 1 the defectives (i * 7919 mod 41), column 2 the subgroup sizes 40 + i mod 20.
banco::Tabla& TablaDeControl() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kSubgrupos);
    for (int j = 1; j <= 2; ++j) {
      tabla.AsignarColumna(j);
      tabla.LeerColumnas(j)->setTipoDato(tdEntero);
    }
    for (std::int64_t i = 1; i <= kSubgrupos; ++i) {
      tabla.LeerColumnas(1)->SetString(static_cast<int>(i), std::to_string((i * 7919) % 41));
      tabla.LeerColumnas(2)->SetString(static_cast<int>(i), std::to_string(40 + i % 20));
    }
    return b;
  }();
  return t;
}

void CorridaDeControl(benchmark::State& state, Tdiagrcontrolset tipo) {
  TOperGen op;
  op.setFuenteDatos(TablaDeControl().tabla.get());  // built once, outside the timing
  banco::Rol(op, op.ListaY, 1);
  if (tipo == dc_p) banco::Rol(op, op.ListaX, 2);
  op.SeleccionarRegistros();
  TOpcionesDiagramaDeControl o;
  o.tipo = tipo;
  int puntos = 0;
  for (auto _ : state) {
    TGraficos graficos;
    op.Resultado = std::make_unique<TResultado>();
    DiagramaDeControl(op, o, graficos);
    puntos = graficos.GetGrafico(0)->getSerie(0)->Count();
    // The release of the graph and the document is not part of the work.
    state.PauseTiming();
    graficos.limpiar();
    op.Resultado.reset();
    state.ResumeTiming();
  }
  if (puntos != kSubgrupos) state.SkipWithError("not every subgroup charted");
  state.SetItemsProcessed(state.iterations() * kSubgrupos);
}

// The kind's own steps without the chart and the document: what R's few lines compute.
void EstadisticosDeControl(benchmark::State& state, Tdiagrcontrolset tipo) {
  TOperGen op;
  op.setFuenteDatos(TablaDeControl().tabla.get());
  banco::Rol(op, op.ListaY, 1);
  if (tipo == dc_p) banco::Rol(op, op.ListaX, 2);
  op.SeleccionarRegistros();
  TOpcionesDiagramaDeControl o;
  o.tipo = tipo;
  const TTipoDeDiagrama& diagrama = *TipoDeDiagrama(tipo);
  double limite = 0;
  for (auto _ : state) {
    TCorridaDeControl c(op, o);
    c.N = op.RegistrosDe.Count();
    c.NroSeriesY = 1;
    c.series.dim(c.N, 2);
    diagrama.LeerDatos(c);
    c.mediaw = diagrama.Centro(c, 1);
    diagrama.Limites(c, 1);
    limite = c.ucl;
  }
  benchmark::DoNotOptimize(limite);
  state.SetItemsProcessed(state.iterations() * kSubgrupos);
}

void BM_EstadisticosP(benchmark::State& s) { EstadisticosDeControl(s, dc_p); }
void BM_EstadisticosC(benchmark::State& s) { EstadisticosDeControl(s, dc_c); }
BENCHMARK(BM_EstadisticosP)
    ->Name("BM_EstadisticosP1000000Subgrupos")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EstadisticosC)
    ->Name("BM_EstadisticosC1000000Subgrupos")
    ->Unit(benchmark::kMillisecond);

void BM_DiagramaP(benchmark::State& s) { CorridaDeControl(s, dc_p); }
void BM_DiagramaC(benchmark::State& s) { CorridaDeControl(s, dc_c); }
BENCHMARK(BM_DiagramaP)->Name("BM_DiagramaP1000000Subgrupos")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagramaC)->Name("BM_DiagramaC1000000Subgrupos")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_CONTROL_CHART_BENCH_R}; });
}

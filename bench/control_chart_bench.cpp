// The control charts of 1,000,000 records through the whole run: the data loop, the chart's
// 1,000,000 points and categories, the reference lines and axis, and the result document's
// per-record table; and the statistics alone (data loop, preparation, centre, sigma, limits of
// each graph). The p and c charts on counts; X-bar R and X-bar S on 1,000,000 subgroups of 5;
// individuals and CUSUM on 1,000,000 values. R computes the same centres, limits and
// per-record values of the same data (rowMeans with pmax/pmin ranges, abs(diff(x)), cumsum)
// and writes the attribute tables with write.table (bench/control_chart_bench.R), timed after
// it in the same run.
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
#include "stats/timeseries/control_chart_kinds.h"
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

constexpr int kObservaciones = 5;

// Five columns of measurements, (i * 7919 + j * 104729) mod 1000 / 10 for record i and column j.
banco::Tabla& TablaDeMedidas() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kSubgrupos);
    for (int j = 1; j <= kObservaciones; ++j) {
      tabla.AsignarColumna(j);
      tabla.LeerColumnas(j)->setTipoDato(tdReal);
      for (std::int64_t i = 1; i <= kSubgrupos; ++i)
        tabla.LeerColumnas(j)->SetString(static_cast<int>(i),
                                         std::to_string(((i * 7919 + j * 104729) % 1000) / 10.0));
    }
    return b;
  }();
  return t;
}

// The roles of each kind: counts over sizes (p), counts (c), five observations (X-bar R and
// X-bar S) or one column of values (individuals, CUSUM).
void RolesDeControl(TOperGen& op, Tdiagrcontrolset tipo) {
  const bool medidas = tipo != dc_p && tipo != dc_c;
  op.setFuenteDatos(medidas ? TablaDeMedidas().tabla.get() : TablaDeControl().tabla.get());
  const int variables = tipo == dc_MyR || tipo == dc_MyS ? kObservaciones : 1;
  for (int j = 1; j <= variables; ++j) banco::Rol(op, op.ListaY, j);
  if (tipo == dc_p) banco::Rol(op, op.ListaX, 2);
  op.SeleccionarRegistros();
}

TOpcionesDiagramaDeControl OpcionesDeBanco(Tdiagrcontrolset tipo) {
  TOpcionesDiagramaDeControl o;
  o.tipo = tipo;
  o.muObjetivo = "50";
  o.delta = "1";
  o.kCusum = "1";
  return o;
}

void CorridaDeControl(benchmark::State& state, Tdiagrcontrolset tipo) {
  TOperGen op;
  RolesDeControl(op, tipo);  // the table built once, outside the timing
  const TOpcionesDiagramaDeControl o = OpcionesDeBanco(tipo);
  int puntos = 0;
  for (auto _ : state) {
    TGraficos graficos;
    op.Resultado = std::make_unique<TResultado>();
    DiagramaDeControl(op, o, graficos);
    puntos = graficos.GetGrafico(graficos.Count() - 1)->getSerie(0)->Count();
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
  RolesDeControl(op, tipo);
  const TOpcionesDiagramaDeControl o = OpcionesDeBanco(tipo);
  const TTipoDeDiagrama& diagrama = *TipoDeDiagrama(tipo);
  double limite = 0;
  for (auto _ : state) {
    TCorridaDeControl c(op, o);
    c.N = op.RegistrosDe.Count();
    c.NroSeriesY = NroSeriesYDe(tipo, op.ListaY.Count());
    c.series.dim(c.N, diagrama.ColumnasDeSeries(c.NroSeriesY));
    c.serieX.dim(c.N, 1);
    for (int i = 1; i <= c.N; ++i) c.serieX.Setvalue(i, 1, i);
    diagrama.LeerDatos(c);
    for (int g = 1; g <= diagrama.NroGraficosARealizar(); ++g) {
      diagrama.Preparar(c, g);
      c.mediaw = diagrama.Centro(c, g);
      diagrama.Limites(c, g);
      limite += c.ucl;
    }
  }
  benchmark::DoNotOptimize(limite);
  state.SetItemsProcessed(state.iterations() * kSubgrupos);
}

void BM_EstadisticosP(benchmark::State& s) { EstadisticosDeControl(s, dc_p); }
void BM_EstadisticosC(benchmark::State& s) { EstadisticosDeControl(s, dc_c); }
void BM_EstadisticosXBarraR(benchmark::State& s) { EstadisticosDeControl(s, dc_MyR); }
void BM_EstadisticosXBarraS(benchmark::State& s) { EstadisticosDeControl(s, dc_MyS); }
void BM_EstadisticosIndividual(benchmark::State& s) { EstadisticosDeControl(s, dc_i); }
void BM_EstadisticosCusum(benchmark::State& s) { EstadisticosDeControl(s, dc_cusum); }
BENCHMARK(BM_EstadisticosP)
    ->Name("BM_EstadisticosP1000000Subgrupos")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EstadisticosC)
    ->Name("BM_EstadisticosC1000000Subgrupos")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EstadisticosXBarraR)
    ->Name("BM_EstadisticosXBarraR1000000SubgruposDe5")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EstadisticosXBarraS)
    ->Name("BM_EstadisticosXBarraS1000000SubgruposDe5")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EstadisticosIndividual)
    ->Name("BM_EstadisticosIndividual1000000Valores")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EstadisticosCusum)
    ->Name("BM_EstadisticosCusum1000000Valores")
    ->Unit(benchmark::kMillisecond);

void BM_DiagramaP(benchmark::State& s) { CorridaDeControl(s, dc_p); }
void BM_DiagramaC(benchmark::State& s) { CorridaDeControl(s, dc_c); }
void BM_DiagramaXBarraR(benchmark::State& s) { CorridaDeControl(s, dc_MyR); }
void BM_DiagramaXBarraS(benchmark::State& s) { CorridaDeControl(s, dc_MyS); }
void BM_DiagramaIndividual(benchmark::State& s) { CorridaDeControl(s, dc_i); }
void BM_DiagramaCusum(benchmark::State& s) { CorridaDeControl(s, dc_cusum); }
BENCHMARK(BM_DiagramaP)->Name("BM_DiagramaP1000000Subgrupos")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagramaC)->Name("BM_DiagramaC1000000Subgrupos")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagramaXBarraR)
    ->Name("BM_DiagramaXBarraR1000000SubgruposDe5")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagramaXBarraS)
    ->Name("BM_DiagramaXBarraS1000000SubgruposDe5")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagramaIndividual)
    ->Name("BM_DiagramaIndividual1000000Valores")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagramaCusum)->Name("BM_DiagramaCusum1000000Valores")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_CONTROL_CHART_BENCH_R}; });
}

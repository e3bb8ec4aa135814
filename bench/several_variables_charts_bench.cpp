// The charts of several variables from the table to the graph: the scatter-plot matrix of
// five variables over 10,000 records (200,000 points), the profiles as dots and as boxes and
// the stacked bars over 1,000,000 records in 10 groups g01..g10 (group (7919 i) mod 10), the
// responses v_j = ((7919 i + 104729 j) mod 1000003) / 1000. Each run reads the data, builds
// the series and adds the graph to the collection. R times pairs() to a png device,
// tapply(v_j, grupo, mean) and boxplot(v_j ~ grupo), and rowsum plus barplot of the same data
// (bench/several_variables_charts_bench.R, run by this program).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "charts/graph_collection.h"
#include "data/table/grid_column.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/descriptive/profile_plot_run.h"
#include "stats/descriptive/scatter_plot_matrix_run.h"
#include "stats/descriptive/stacked_bar_run.h"

namespace {

using namespace corvana;

banco::Tabla& Datos(int registros) {
  static std::map<int, std::unique_ptr<banco::Tabla>> tablas;
  auto& t = tablas[registros];
  if (t) return *t;
  t = std::make_unique<banco::Tabla>();
  TGrilla& tabla = *t->tabla;
  tabla.GrabarNroRegistros(registros);
  const char* etiquetas[] = {"grupo", "v1", "v2", "v3", "v4", "v5"};
  for (int j = 1; j <= 6; ++j) {
    tabla.AsignarColumna(j);
    tabla.LeerColumnas(j)->setTipoDato(j == 1 ? tdCategoria : tdReal);
    tabla.GrabarEtiqueta(j, etiquetas[j - 1]);
  }
  for (long long i = 1; i <= registros; ++i) {
    char grupo[8];
    std::snprintf(grupo, sizeof grupo, "g%02lld", (7919 * i) % 10 + 1);
    tabla.LeerColumnas(1)->SetString(static_cast<int>(i), grupo);
    for (int j = 1; j <= 5; ++j)
      tabla.LeerColumnas(1 + j)->SetString(
          static_cast<int>(i), std::to_string(((7919 * i + 104729 * j) % 1000003) / 1000.0));
  }
  return *t;
}

template <class Corrida>
void Medir(benchmark::State& state, int registros, int variables, bool grupos, Corrida correr) {
  Datos(registros);
  TGraficos coleccion;
  int series = 0;
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(Datos(registros).tabla.get());
    for (int j = 2; j <= 1 + variables; ++j) banco::Rol(op, op.ListaY, j);
    if (grupos) banco::Rol(op, op.ListaX, 1);
    op.SeleccionarRegistros();
    TGraficosDeLaCorrida corrida;
    correr(op, corrida, coleccion);
    state.PauseTiming();
    series = coleccion.Count() > 0 ? coleccion.GetGrafico(0)->Count() : 0;
    coleccion.limpiar();
    state.ResumeTiming();
  }
  state.counters["series"] = series;
}

void BM_MatrizDeDispersion(benchmark::State& state) {
  Medir(state, 10000, 5, false,
        [](TOperGen& op, TGraficosDeLaCorrida& c, TGraficos& g) { MatrizDeDispersion(op, c, g); });
}
BENCHMARK(BM_MatrizDeDispersion)->Unit(benchmark::kMillisecond);

void BM_Perfiles(benchmark::State& state) {
  const int tipo = static_cast<int>(state.range(0));
  Medir(state, 1000000, 5, true, [tipo](TOperGen& op, TGraficosDeLaCorrida& c, TGraficos& g) {
    PerfilesMultivariados(op, {.tipo = tipo}, c, g);
  });
}
// 0 dots, 1 boxes.
BENCHMARK(BM_Perfiles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BarrasApiladas(benchmark::State& state) {
  Medir(state, 1000000, 3, true,
        [](TOperGen& op, TGraficosDeLaCorrida& c, TGraficos& g) { BarrasApiladas(op, {}, c, g); });
}
BENCHMARK(BM_BarrasApiladas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_SEVERAL_VARIABLES_CHARTS_BENCH_R}; });
}

// The pie chart by rows and the star plot from the table to the graph: 1,000,000 records of a
// classification with 20 groups g01..g20 (group (7919 i) mod 20), a class c01..c10 (class
// (104729 i) mod 10) and five responses v_j = ((7919 i + 104729 j) mod 1000003) / 1000. The
// compute method identifies the groups, builds the table or the means and adds the graph to
// the collection. R times xtabs(~ grupo + clase) and tapply(v_j, grupo, mean) of the same
// data (bench/pie_star_bench.R, run by this program).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "charts/graph_collection.h"
#include "data/table/grid_column.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/descriptive/pie_chart_run.h"
#include "stats/descriptive/star_plot_run.h"

namespace {

using namespace corvana;

constexpr int kRegistros = 1000000;

std::string Nombre(char letra, long long k) {
  char texto[8];
  std::snprintf(texto, sizeof texto, "%c%02lld", letra, k + 1);
  return texto;
}

banco::Tabla& Datos() {
  static std::unique_ptr<banco::Tabla> t;
  if (t) return *t;
  t = std::make_unique<banco::Tabla>();
  TGrilla& tabla = *t->tabla;
  tabla.GrabarNroRegistros(kRegistros);
  const char* etiquetas[] = {"grupo", "clase", "v1", "v2", "v3", "v4", "v5"};
  for (int j = 1; j <= 7; ++j) {
    tabla.AsignarColumna(j);
    tabla.LeerColumnas(j)->setTipoDato(j <= 2 ? tdCategoria : tdReal);
    tabla.GrabarEtiqueta(j, etiquetas[j - 1]);
  }
  for (long long i = 1; i <= kRegistros; ++i) {
    tabla.LeerColumnas(1)->SetString(static_cast<int>(i), Nombre('g', (7919 * i) % 20));
    tabla.LeerColumnas(2)->SetString(static_cast<int>(i), Nombre('c', (104729 * i) % 10));
    for (int j = 1; j <= 5; ++j)
      tabla.LeerColumnas(2 + j)->SetString(
          static_cast<int>(i), std::to_string(((7919 * i + 104729 * j) % 1000003) / 1000.0));
  }
  return *t;
}

void Operador(TOperGen& op, int primeraY, int ultimaY) {
  op.setFuenteDatos(Datos().tabla.get());
  for (int j = primeraY; j <= ultimaY; ++j) banco::Rol(op, op.ListaY, j);
  banco::Rol(op, op.ListaX, 1);
  op.SeleccionarRegistros();
}

template <class Corrida>
void Medir(benchmark::State& state, int primeraY, int ultimaY, Corrida correr) {
  Datos();
  TGraficos coleccion;
  int series = 0;
  for (auto _ : state) {
    TOperGen op;
    Operador(op, primeraY, ultimaY);
    TGraficosDeLaCorrida corrida;
    correr(op, corrida, coleccion);
    state.PauseTiming();
    series = coleccion.Count() > 0 ? coleccion.GetGrafico(0)->Count() : 0;
    coleccion.limpiar();
    state.ResumeTiming();
  }
  state.counters["series"] = series;
}

void BM_TortasPorFilas(benchmark::State& state) {
  Medir(state, 2, 2,
        [](TOperGen& op, TGraficosDeLaCorrida& c, TGraficos& g) { GraficoDeTortas(op, {}, c, g); });
}
BENCHMARK(BM_TortasPorFilas)->Unit(benchmark::kMillisecond);

void BM_Estrellas(benchmark::State& state) {
  Medir(state, 3, 7, [](TOperGen& op, TGraficosDeLaCorrida& c, TGraficos& g) {
    GraficoDeEstrellas(op, {}, c, g);
  });
}
BENCHMARK(BM_Estrellas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_PIE_STAR_BENCH_R}; });
}

// The scatter diagram from the table to the graph window's 1280 x 800 picture: the compute
// method over the records (the points read, thinned above 50,000 records, the graph added to
// the collection) and one drawing of the graph. Tables of 50,000 records (every point),
// 100,000 (about 20,000 points) and 1,000,001 (about 10,000), with the coordinates of the
// chart benchmarks' scatter. R times png(width = 1280, height = 800); plot(x, y); dev.off()
// on all the points of the same tables afterwards (bench/scatter_bench.R, run by this
// program).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "bench/support/graph_window_picture.h"
#include "bench/support/scatter_points.h"
#include "charts/graph_collection.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_window.h"
#include "core/platform/platform_random.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/descriptive/scatter_diagram_run.h"

namespace {

using namespace corvana;

// Column 1 x, column 2 y, each point as the chart benchmarks' scatter has it.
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
    tabla.LeerColumnas(1)->SetString(i, RtlFormat::EscribirGeneral(banco::U(i, 7919), '.', 17));
    tabla.LeerColumnas(2)->SetString(i, RtlFormat::EscribirGeneral(banco::U(i, 15485863), '.', 17));
  }
  return *t;
}

// One run of the command's work: the compute method and the drawing of its graph.
void Dispersion(const banco::Tabla& tabla) {
  TOperGen op;
  op.setFuenteDatos(tabla.tabla.get());
  banco::Rol(op, op.ListaY, 2);
  banco::Rol(op, op.ListaZ, 1);
  op.SeleccionarRegistros();
  TGraficosDeLaCorrida corrida;
  DiagramaDeDispersion(op, {}, corrida, *Graficos);
  G->Show();
}

void BM_DiagramaDeDispersion(benchmark::State& state) {
  const int registros = static_cast<int>(state.range(0));
  banco::Tabla& tabla = TablaDe(registros);
  banco::VentanaDeGraficos v;
  PlatformRandom::FijarSemilla(3141592);
  // The first drawing of the program loads its fonts: once before the timing.
  Dispersion(tabla);
  Graficos->limpiar();
  int puntos = 0;
  for (auto _ : state) {
    Dispersion(tabla);
    state.PauseTiming();
    puntos = G->getSerie(0)->Count();
    Graficos->limpiar();
    state.ResumeTiming();
  }
  if (v.ventana->Image1->Imagen().size() != QSize(1280, 800))
    state.SkipWithError("no picture of 1280 x 800");
  state.counters["puntos"] = puntos;
}
BENCHMARK(BM_DiagramaDeDispersion)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(1000001)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_SCATTER_BENCH_R}; });
}

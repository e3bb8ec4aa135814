// A series of 1,000,000 values plotted against time through the series plot: the values
// read by role, one item per record and 1,000,000 categories into the graph model, then one
// drawing pass at 1600 x 1000 onto a headless surface; and its Dickey-Fuller regression with
// constant and trend. R times plot(y, type = "l") to a cairo PNG and lm(diff(y) ~ t + y[-n])
// on the same data afterwards (bench/series_plot_bench.R, run by this program).
#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/timeseries/series_plot.h"
#include "stats/timeseries/unit_root_test.h"

namespace {

using namespace corvana;

constexpr int kValores = 1000000;
const QSize kTamanio(1600, 1000);

// A random walk with drift: y(i) = y(i - 1) + u(i) - 0.49, u(i) = ((i 7919) mod 1000003 + 0.5)
// / 1000003, y(0) = 0, written with six decimals.
std::vector<double> LaSerie() {
  std::vector<double> y(kValores);
  double nivel = 0;
  for (std::int64_t i = 1; i <= kValores; ++i) {
    nivel += (static_cast<double>((i * 7919) % 1000003) + 0.5) / 1000003 - 0.49;
    y[static_cast<std::size_t>(i - 1)] = std::round(nivel * 1e6) / 1e6;
  }
  return y;
}

banco::Tabla& LaTabla() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kValores);
    tabla.AsignarColumna(1);
    tabla.LeerColumnas(1)->setTipoDato(tdReal);
    tabla.LeerColumnas(1)->setDecimales(6);
    const std::vector<double> y = LaSerie();
    for (int i = 1; i <= kValores; ++i)
      tabla.LeerColumnas(1)->SetString(i, RtlFormat::EscribirFijo(y[static_cast<std::size_t>(i - 1)], 6, '.'));
    return b;
  }();
  return t;
}

void BM_GraficarSerie(benchmark::State& state) {
  TOperGen op;
  op.setFuenteDatos(LaTabla().tabla.get());  // built once, outside the timing
  banco::Rol(op, op.ListaY, 1);
  op.SeleccionarRegistros();
  for (auto _ : state) {
    TGraficos coleccion;
    GraficarSeries(op, coleccion);
    TGrafico& grafico = *coleccion.GetGrafico(0);
    LienzoSinVentana lienzo(kTamanio);
    grafico.ElLienzo = &lienzo;
    grafico.Setundoactivo(false);
    grafico.Show();
    if (lienzo.Imagen().size() != kTamanio) state.SkipWithError("no picture");
    if (grafico.getSerie(0)->Count() != kValores) state.SkipWithError("items missing");
    // The graph's release is not part of the work.
    state.PauseTiming();
    grafico.ElLienzo = nullptr;
    coleccion.limpiar();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kValores);
}
BENCHMARK(BM_GraficarSerie)->Name("BM_GraficarSerie1000000")->Unit(benchmark::kMillisecond);

void BM_DickeyFuller(benchmark::State& state) {
  const std::vector<double> y = LaSerie();
  for (auto _ : state) {
    const TRegresionDickeyFuller r = RegresionDickeyFuller(y, true, true);
    if (!r.estimada) state.SkipWithError("not estimated");
    benchmark::DoNotOptimize(r.t.data());
  }
  state.SetItemsProcessed(state.iterations() * kValores);
}
BENCHMARK(BM_DickeyFuller)
    ->Name("BM_DickeyFullerConConstanteYTendencia1000000")
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_SERIES_PLOT_BENCH_R}; });
}

// The graph window with a scatter of 100,000 points on a 1280 x 800 picture: one tab switch
// (the tools window filled, the graph fully redrawn) and one resize (every graph re-laid out,
// the current one redrawn). R times png(width = 1280, height = 800); plot(x, y); dev.off() on
// the same points afterwards (bench/graph_window_bench.R, run by this program).
#include <benchmark/benchmark.h>

#include <QtWidgets/QTabBar>
#include <cstdint>
#include <memory>

#include "bench/support/beside_r.h"
#include "bench/support/graph_window_picture.h"
#include "bench/support/scatter_points.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/series.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_window.h"

namespace {

using namespace corvana;

// A graph window whose picture is 1280 x 800, showing a scatter of 100,000 points and one
// empty graph.
struct Ventana : banco::VentanaDeGraficos {
  Ventana() {
    auto grafico = std::make_unique<TGrafico>();
    banco::AgregarDispersion(*grafico);
    Graficos->AddGrafico(std::move(grafico));
    ventana->TabSet->setCurrentIndex(0);
  }
  bool Correcta() const { return ventana->Image1->Imagen().size() == QSize(1280, 800); }
};

void BM_CambioDePestana(benchmark::State& state) {
  Ventana v;
  for (auto _ : state) v.ventana->TabSetClick();
  if (!v.Correcta()) state.SkipWithError("no picture of 1280 x 800");
}
BENCHMARK(BM_CambioDePestana)
    ->Name("BM_Dispersion100000/cambio_de_pestana")
    ->Unit(benchmark::kMillisecond);

void BM_Redimensionado(benchmark::State& state) {
  Ventana v;
  for (auto _ : state) v.ventana->FormResize();
  if (!v.Correcta()) state.SkipWithError("no picture of 1280 x 800");
}
BENCHMARK(BM_Redimensionado)
    ->Name("BM_Dispersion100000/redimensionado")
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_GRAPH_WINDOW_BENCH_R}; });
}

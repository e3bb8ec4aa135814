// A press on an empty spot of the graph window's picture while it shows a scatter of 100,000
// points on a 1280 x 800 picture: every item and every item label is hit-tested, then the
// axes, the scales, the titles and the free labels. No R counterpart.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/graph_window_picture.h"
#include "bench/support/scatter_points.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_window.h"
#include "core/ui/my_edit.h"

namespace {

using namespace corvana;

void BM_ClicEnUnLugarVacio(benchmark::State& state) {
  banco::VentanaDeGraficos v;
  auto grafico = std::make_unique<TGrafico>();
  banco::AgregarDispersion(*grafico);
  Graficos->AddGrafico(std::move(grafico));
  // Drawn once, so that every part has its place.
  v.ventana->TabSetClick();
  // The picture's top-left corner: left of the Y axis and above the title's room.
  for (auto _ : state) v.ventana->Image1MouseDown(1, 1, Qt::NoModifier, Qt::LeftButton);
  if (v.ventana->Image1->Imagen().size() != QSize(1280, 800))
    state.SkipWithError("no picture of 1280 x 800");
  if (v.ventana->Edcomodin->Fobject || v.ventana->Image4->isVisible())
    state.SkipWithError("the press hit something");
}
BENCHMARK(BM_ClicEnUnLugarVacio)
    ->Name("BM_Dispersion100000/clic_en_lugar_vacio")
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Two graph window commands on a scatter of 100,000 points, each with the tab switch that
// ends it (the tools window filled, the graph fully redrawn on a 1280 x 800 picture): adding
// the marked series to another graph through the transfer file, and an undo that reloads a
// snapshot of the whole graph. The aim is under a second each.
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QTabBar>
#include <memory>
#include <string>

#include "bench/support/graph_window_picture.h"
#include "bench/support/scatter_points.h"
#include "charts/graph_collection.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "core/services/globals.h"

namespace {

using namespace corvana;

// The graph window with the tools window beside it, working in a scratch folder.
struct Escena : banco::VentanaDeGraficos {
  Escena() {
    RUTATEMPORAL = trabajo.path().toStdString() + "/";
    TGraphToolsForm::leerPuntosPorPulgada = [] { return 96.0; };
    herramientas = std::make_unique<TGraphToolsForm>();
  }
  ~Escena() {
    herramientas.reset();
    ventana.reset();
    Graficos.reset();
    TGraphToolsForm::leerPuntosPorPulgada = {};
    RUTATEMPORAL.clear();
  }
  TGrafico* Agregar() {
    auto g = std::make_unique<TGrafico>();
    banco::AgregarDispersion(*g);
    return Graficos->AddGrafico(std::move(g));
  }
  QTemporaryDir trabajo;
  std::unique_ptr<TGraphToolsForm> herramientas;
};

void BM_AgregarSeriesMarcadas(benchmark::State& state) {
  Escena e;
  TGrafico* fuente = e.Agregar();
  TGrafico* destino = e.Agregar();
  e.ventana->TabSet->setCurrentIndex(1);
  e.herramientas->ListaDeSeriesACopiar = {fuente->getSerie(0)};
  for (auto _ : state) {
    e.ventana->AgregarSeriesMarcadasClick();
    state.PauseTiming();
    if (destino->Count() != 2) state.SkipWithError("no series added");
    destino->DeleteSerie(destino->getSerie(1), false);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AgregarSeriesMarcadas)
    ->Name("BM_Dispersion100000/agregar_series_marcadas")
    ->Unit(benchmark::kMillisecond);

void BM_Deshacer(benchmark::State& state) {
  Escena e;
  TGrafico* g = e.Agregar();
  e.ventana->TabSet->setCurrentIndex(0);
  const std::string anterior = RUTATEMPORAL + "anterior.cgb";
  const std::string ultima = RUTATEMPORAL + "ultima.cgb";
  TGraficos::guardargrafico(*g, anterior);
  for (auto _ : state) {
    state.PauseTiming();
    TGraficos::guardargrafico(*g, ultima);
    g->listaundofiles = {anterior, ultima};
    state.ResumeTiming();
    e.ventana->ItemDeshacerClick();
    state.PauseTiming();
    if (g->listaundofiles.size() != 1 || g->getSerie(0)->Count() != 100000)
      state.SkipWithError("no snapshot reloaded");
    state.ResumeTiming();
  }
  g->listaundofiles.clear();
}
BENCHMARK(BM_Deshacer)->Name("BM_Dispersion100000/deshacer")->Unit(benchmark::kMillisecond);

}  // namespace

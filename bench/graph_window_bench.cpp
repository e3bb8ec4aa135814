// The graph window with a scatter of 100,000 points on a 1280 x 800 picture: one tab switch
// (the tools window filled, the graph fully redrawn) and one resize (every graph re-laid out,
// the current one redrawn). R times png(width = 1280, height = 800); plot(x, y); dev.off() on
// the same points afterwards (bench/graph_window_bench.R, run by this program).
#include <benchmark/benchmark.h>

#include <QtWidgets/QLayout>
#include <QtWidgets/QTabBar>
#include <cstdint>
#include <memory>

#include "bench/support/beside_r.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/series.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_window.h"

namespace {

using namespace corvana;

// u_i = ((i p) mod 1000003 + 0.5) / 1000003: the data of the benchmark and of its R script.
double U(std::int64_t i, std::int64_t primo) {
  return double((i * primo) % 1000003 + 0.5) / 1000003;
}

// A graph window whose picture is 1280 x 800, showing a scatter of 100,000 points and one
// empty graph.
struct Ventana {
  Ventana() {
    Graficos = std::make_unique<TGraficos>();
    ventana = std::make_unique<TGraphForm>();
    ventana->leerTeclas = [] { return Qt::KeyboardModifiers(); };
    ventana->leerBotones = [] { return Qt::MouseButtons(); };
    ventana->resize(ventana->width() + 1280 - ventana->Image1->width(),
                    ventana->height() + 800 - ventana->Image1->height());

    // Hidden, the window lays out its parts only when asked.
    for (QLayout* capa : {ventana->layout(), ventana->Panel2->layout()}) {
      capa->invalidate();
      capa->activate();
    }
    constexpr int n = 100000;
    auto grafico = std::make_unique<TGrafico>();
    auto serie = std::make_unique<TSerie>(grafico.get());
    serie->SetTipo(stScatterPlot);
    serie->SetEtiqueta("y");
    serie->PrepararParaCargarDatos(n);
    for (int i = 1; i <= n; ++i) {
      TItemGrafico* item = TItemGrafico::Create<TScatterplotItem>(serie.get());
      item->FDatos.Setvalue(1, U(i, 15485863));
      item->setXX(U(i, 7919));
    }
    serie->Update();
    grafico->AddSerie(std::move(serie));
    Graficos->AddGrafico(std::move(grafico));
    ventana->TabSet->setCurrentIndex(0);
  }
  ~Ventana() {
    ventana.reset();
    Graficos.reset();
  }
  bool Correcta() const { return ventana->Image1->Imagen().size() == QSize(1280, 800); }
  std::unique_ptr<TGraphForm> ventana;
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

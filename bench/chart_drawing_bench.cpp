// Drawing graphs at 1600 x 1000 pixels onto a headless surface. An empty graph's pass, and
// an X and a Y axis with 11 labelled ticks and the grid; then a scatter of 100,000 points
// and a box plot of 1,000,000 values (about 48,000 of them beyond the fences, all marked),
// each timed apart as built and updated, drawn in one pass (frame layout included) and
// written as PNG. R times the same pictures on the same data afterwards
// (bench/chart_drawing_bench.R, run by this program).
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <memory>

#include "bench/support/beside_r.h"
#include "bench/support/scatter_points.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series.h"

namespace {

using namespace corvana;

const QSize kTamanio(1600, 1000);

using banco::U;

// A graph drawing onto a headless surface of the benchmark's size, with no undo snapshots.
struct Grafico {
  Grafico() : lienzo(kTamanio) { grafico.ElLienzo = &lienzo; }
  void Pasada() {
    grafico.Setundoactivo(false);
    grafico.Show();
  }
  LienzoSinVentana lienzo;
  TGrafico grafico;
};

void Dispersion(TGrafico& grafico) { banco::AgregarDispersion(grafico); }

void Caja(TGrafico& grafico) {
  constexpr int n = 1000000;
  auto serie = std::make_unique<TSerie>(&grafico);
  serie->SetTipo(stBoxPlot);
  serie->SetEtiqueta("v");
  serie->PrepararParaCargarDatos(1);
  TItemGrafico* item = TItemGrafico::Create<TBoxPlotItem>(serie.get());
  for (int i = 1; i <= n; ++i) item->FDatos.Setvalue(i, -std::log(U(i, 104729)));
  item->setXX(1);
  serie->Update();
  grafico.AddSerie(std::move(serie));
}

template <void (*Construir)(TGrafico&)>
void BM_Construir(benchmark::State& state) {
  for (auto _ : state) {
    auto g = std::make_unique<Grafico>();
    Construir(g->grafico);
    benchmark::DoNotOptimize(g->grafico.getSerie(0));
    // The graph's release is not part of the building.
    state.PauseTiming();
    g.reset();
    state.ResumeTiming();
  }
}

template <void (*Construir)(TGrafico&)>
void BM_Dibujar(benchmark::State& state) {
  Grafico g;
  Construir(g.grafico);
  for (auto _ : state) g.Pasada();
  if (g.lienzo.Imagen().size() != kTamanio) state.SkipWithError("no picture");
}

template <void (*Construir)(TGrafico&)>
void BM_GuardarPNG(benchmark::State& state) {
  Grafico g;
  Construir(g.grafico);
  g.Pasada();
  QTemporaryDir carpeta;
  const QString archivo = QDir(carpeta.path()).filePath("grafico.png");
  for (auto _ : state)
    if (!g.grafico.LaImagen.save(archivo, "PNG")) state.SkipWithError("PNG not written");
}

BENCHMARK(BM_Construir<Dispersion>)
    ->Name("BM_Dispersion100000/construir")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dibujar<Dispersion>)
    ->Name("BM_Dispersion100000/dibujar")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuardarPNG<Dispersion>)
    ->Name("BM_Dispersion100000/png")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Construir<Caja>)->Name("BM_Caja1000000/construir")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dibujar<Caja>)->Name("BM_Caja1000000/dibujar")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuardarPNG<Caja>)->Name("BM_Caja1000000/png")->Unit(benchmark::kMillisecond);

void BM_GraficoVacio(benchmark::State& state) {
  LienzoSinVentana lienzo(kTamanio);
  TGrafico grafico;
  grafico.ElLienzo = &lienzo;
  for (auto _ : state) {
    grafico.Setundoactivo(false);
    grafico.Show();
  }
  if (lienzo.Imagen().size() != kTamanio) state.SkipWithError("no picture");
}
BENCHMARK(BM_GraficoVacio)->Unit(benchmark::kMillisecond);

void Colocar(TEje& eje, TPoint desde, TPoint hasta, int ticks) {
  eje.SetMin(0);
  eje.SetMax(1);
  eje.TheBegin = desde;
  eje.TheEnd = hasta;
  eje.FTicks = ticks;
  eje.TickInterval = double(hasta.X - desde.X + desde.Y - hasta.Y) / (ticks - 1);
}

void BM_EjesConEtiquetas(benchmark::State& state) {
  TGrafico grafico;
  grafico.LaImagen = QImage(kTamanio, QImage::Format_ARGB32_Premultiplied);
  grafico.LaGrilla.visible = true;
  TEjeX& x = *grafico.coordenadas->EjeX;
  TEjeY& y = grafico.coordenadas->PrimerEjeY();
  Colocar(x, {80, 900}, {1520, 900}, 11);
  Colocar(y, {80, 900}, {80, 60}, 11);
  for (auto _ : state) {
    grafico.LaImagen.fill(Qt::white);
    TCanvas canvas(grafico.LaImagen, 1);
    x.Show(canvas);
    y.Show(canvas);
  }
  if (y.LaEscala->LabelMarcks.Count() != 11) state.SkipWithError("no labels");
}
BENCHMARK(BM_EjesConEtiquetas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_CHART_DRAWING_BENCH_R}; });
}

// Saving a scatter graph of 10,000 points at 800 x 600 pixels as a vector picture, SVG and
// PDF, each the graph drawn again onto its device and written; then R's time for svg() and
// pdf() with plot() of the same points at the same size (bench/picture_export_bench.R, run by
// this program).
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <memory>

#include "bench/support/beside_r.h"
#include "bench/support/scatter_points.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/series.h"

namespace {

using namespace corvana;

constexpr int kPuntos = 10000;

// The benchmarks' scatter, cut to its first 10,000 points, drawing onto a headless surface.
struct Grafico {
  Grafico() : lienzo(QSize(800, 600)) {
    grafico.ElLienzo = &lienzo;
    banco::AgregarDispersion(grafico, kPuntos);
    grafico.Setundoactivo(false);
    grafico.Show();
  }
  LienzoSinVentana lienzo;
  TGrafico grafico;
};

void Guardar(benchmark::State& state, const char* nombre) {
  Grafico g;
  const QTemporaryDir carpeta;
  const QString archivo = QDir(carpeta.path()).filePath(nombre);
  for (auto _ : state) g.grafico.guardarcomoemf(archivo.toStdString());
  state.counters["bytes"] = static_cast<double>(QFileInfo(archivo).size());
}

void BM_GuardarSvg(benchmark::State& state) { Guardar(state, "grafico.svg"); }
void BM_GuardarPdf(benchmark::State& state) { Guardar(state, "grafico.pdf"); }
BENCHMARK(BM_GuardarSvg)->Name("BM_Dispersion10000/svg")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuardarPdf)->Name("BM_Dispersion10000/pdf")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_PICTURE_EXPORT_BENCH_R}; });
}

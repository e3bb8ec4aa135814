// One drawing pass of a graph at 1600 x 1000 pixels onto a headless surface: the whole
// picture composed in the back buffer and handed over in one copy; and an X and a Y axis
// with 11 labelled ticks each and the grid drawn onto such a picture. Beside them, R opening
// a cairo PNG of the same size, starting an empty plot (and drawing two axes and a grid on
// it) and closing it.
#include <benchmark/benchmark.h>

#include "bench/support/beside_r.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"

namespace {

using namespace corvana;

void BM_GraficoVacio(benchmark::State& state) {
  LienzoSinVentana lienzo(QSize(1600, 1000));
  TGrafico grafico;
  grafico.ElLienzo = &lienzo;
  for (auto _ : state) {
    grafico.Setundoactivo(false);
    grafico.Show();
  }
  if (lienzo.Imagen().size() != QSize(1600, 1000)) state.SkipWithError("no picture");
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
  grafico.LaImagen = QImage(1600, 1000, QImage::Format_ARGB32_Premultiplied);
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

const char* const CodigoR = R"(
f <- tempfile(fileext = ".png")
veces <- 20
t <- system.time(for (r in 1:veces) {
  png(f, 1600, 1000, type = "cairo"); plot.new(); dev.off()
})[["elapsed"]] / veces
unlink(f)
cat(sprintf("R png(1600 x 1000, cairo) + plot.new + dev.off: %.2f ms (mean of %d runs)\n",
            1000 * t, veces))
t <- system.time(for (r in 1:veces) {
  png(f, 1600, 1000, type = "cairo"); plot.new(); plot.window(c(0, 1), c(0, 1))
  axis(1, at = seq(0, 1, 0.1)); axis(2, at = seq(0, 1, 0.1)); grid(10, 10); dev.off()
})[["elapsed"]] / veces
unlink(f)
cat(sprintf("R the same with two axes of 11 ticks and a grid: %.2f ms (mean of %d runs)\n",
            1000 * t, veces))
)";

}  // namespace

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

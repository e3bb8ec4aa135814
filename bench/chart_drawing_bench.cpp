// One drawing pass of a graph at 1600 x 1000 pixels onto a headless surface: the whole
// picture composed in the back buffer and handed over in one copy. Beside it, R opening a
// cairo PNG of the same size, starting an empty plot and closing it.
#include <benchmark/benchmark.h>

#include "bench/support/beside_r.h"
#include "charts/graph.h"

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

const char* const CodigoR = R"(
f <- tempfile(fileext = ".png")
veces <- 20
t <- system.time(for (r in 1:veces) {
  png(f, 1600, 1000, type = "cairo"); plot.new(); dev.off()
})[["elapsed"]] / veces
unlink(f)
cat(sprintf("R png(1600 x 1000, cairo) + plot.new + dev.off: %.2f ms (mean of %d runs)\n",
            1000 * t, veces))
)";

}  // namespace

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

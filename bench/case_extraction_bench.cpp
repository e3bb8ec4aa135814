// Copying the active half of a 1,000,000 x 10 table into a new table (CopiarCasosActivos),
// and the colour codes of a 1,000,000-row column (the whole command, and the places of the
// codes alone), beside R's d[keep, ] and match(x, sort(unique(x))) - 1 on data of the same
// size, timed by Rscript in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "core/services/progress_window.h"
#include "data/table/grid_column.h"
#include "data/window/active_case_extraction.h"
#include "data/window/colour_codes.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;
constexpr int kColumnas = 10;

// A table of `columnas` real columns of `filas` rows with pseudo-random numbers.
std::unique_ptr<banco::Tabla> TablaDeNumeros(int columnas, int filas) {
  auto t = std::make_unique<banco::Tabla>();
  TGrilla& g = *t->tabla;
  g.GrabarNroRegistros(filas);
  std::uint32_t semilla = 2024;
  for (int j = 1; j <= columnas; ++j) {
    g.AsignarColumna(j);
    TColumnaGrilla* c = g.LeerColumnas(j);
    c->setTipoDato(tdReal);
    for (int i = 1; i <= filas; ++i) {
      semilla = semilla * 134775813u + 1;
      c->SetString(i, std::to_string((semilla >> 8) % 100000) + ".25");
    }
  }
  g.GrabarNroCampos(columnas);  // a new grid starts with two columns
  return t;
}

// The source: every second row inactive.
const banco::Tabla& Origen() {
  static const std::unique_ptr<banco::Tabla> t = [] {
    auto r = TablaDeNumeros(kColumnas, kFilas);
    for (int i = 2; i <= kFilas; i += 2) r->tabla->SetFilaSeleccionada(i, false);
    return r;
  }();
  return *t;
}

void BM_CopiarCasosActivos(benchmark::State& state) {
  const TGrilla& origen = *Origen().tabla;
  for (auto _ : state) {
    state.PauseTiming();
    auto nueva = TablaDeNumeros(2, 1);
    TBarradeProgreso progreso;
    state.ResumeTiming();
    CopiarCasosActivos(origen, *nueva->tabla, progreso);
    if (nueva->tabla->LeerNroRegistros() != kFilas / 2) {
      state.SkipWithError("rows lost");
      break;
    }
    state.PauseTiming();
    nueva.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFilas * kColumnas);
}
BENCHMARK(BM_CopiarCasosActivos)->Unit(benchmark::kMillisecond)->Iterations(3);

// One column whose cells carry one of eight colours.
std::unique_ptr<banco::Tabla> ColumnaColoreada() {
  auto t = TablaDeNumeros(1, kFilas);
  const TColor colores[] = {clWhite, 0x0000FF, 0x00FF00, 0xFF0000,
                            0x00FFFF, 0xFF00FF, 0x808080, 0x000000};
  std::uint32_t semilla = 7;
  for (int i = 1; i <= kFilas; ++i) {
    semilla = semilla * 134775813u + 1;
    if (const TColor c = colores[semilla >> 29]; c != clWhite) t->tabla->Setcolor(i, 1, c);
  }
  return t;
}

void BM_GenerarClasificacionPorCodigoDeColores(benchmark::State& state) {
  auto t = ColumnaColoreada();
  TGrilla& g = *t->tabla;
  for (auto _ : state) {
    g.Setselection({1, 1, 1, kFilas});
    GenerarClasificacionPorCodigoDeColores(g);
    if (g.LeerNroCampos() != 2) {
      state.SkipWithError("no code column");
      break;
    }
    state.PauseTiming();
    g.EliminarColumna(2);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}
BENCHMARK(BM_GenerarClasificacionPorCodigoDeColores)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PosicionesDeLosCodigos(benchmark::State& state) {
  std::vector<int> codigos(kFilas);
  std::uint32_t semilla = 7;
  for (int& c : codigos) {
    semilla = semilla * 134775813u + 1;
    c = CodigoDeColor(static_cast<TColor>(semilla >> 29) * 0x202020u, clWhite);
  }
  for (auto _ : state) benchmark::DoNotOptimize(PosicionesDeLosCodigos(codigos));
  state.SetItemsProcessed(state.iterations() * kFilas);
}
BENCHMARK(BM_PosicionesDeLosCodigos)->Unit(benchmark::kMillisecond)->Iterations(10);

constexpr const char* kCodigoR = R"(
set.seed(2024)
d <- as.data.frame(matrix(round(runif(1e7, 0, 1e5)) + 0.25, ncol = 10))
keep <- rep(c(TRUE, FALSE), 5e5)
x <- 33554430 - sample(c(16777215, 255, 65280, 16711680, 65535, 16711935, 8421504, 0), 1e6,
                       replace = TRUE) - 16777215
mediana <- function(f, veces) median(sapply(1:veces, function(k) system.time(f())[["elapsed"]]))
t1 <- mediana(function() d[keep, ], 3)
t2 <- mediana(function() match(x, sort(unique(x))) - 1, 10)
cat(sprintf("R d[keep, ] of a 1e6 x 10 data frame, half kept: %.3f s elapsed (median of 3)\n", t1))
cat(sprintf("R match(x, sort(unique(x))) - 1 on 1e6 codes: %.3f s elapsed (median of 10)\n", t2))
)";

}  // namespace

int main(int argc, char** argv) { return corvana::banco::CorrerJuntoAR(argc, argv, kCodigoR); }

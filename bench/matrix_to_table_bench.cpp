// Filling a new table from a 1,000,000 x 5 matrix (mostrarmatriz), beside R's as.character
// of a matrix of the same size, timed by Rscript in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "core/numeric/stat_matrix.h"
#include "data/window/matrix_to_table.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;
constexpr int kColumnas = 5;

const TStatMatrix& Matriz() {
  static const TStatMatrix m = [] {
    TStatMatrix r;
    r.dim(kFilas, kColumnas);
    std::uint32_t semilla = 2024;
    for (int j = 1; j <= kColumnas; ++j)
      for (int i = 1; i <= kFilas; ++i) {
        semilla = semilla * 134775813u + 1;
        r.Setvalue(i, j, (semilla >> 8) / 1677.7216 - 2500);
      }
    return r;
  }();
  return m;
}

void BM_MostrarMatriz(benchmark::State& state) {
  const TStatMatrix& m = Matriz();
  for (auto _ : state) {
    auto t = std::make_unique<banco::Tabla>();
    mostrarmatriz(*t->tabla, m, "Matriz", "Grupo", nullptr, false);
    if (t->tabla->LeerNroRegistros() != kFilas) state.SkipWithError("rows lost");
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFilas * kColumnas);
}
BENCHMARK(BM_MostrarMatriz)->Unit(benchmark::kMillisecond)->Iterations(3);

// R's texts of the same number of doubles, 15 significant digits, as the table holds them.
constexpr const char* kCodigoR = R"(
set.seed(2024)
m <- matrix(runif(5e6, -2500, 2500), ncol = 5)
veces <- 3
t <- sapply(1:veces, function(k) { s <- system.time(x <- as.character(m)); s[["elapsed"]] })
cat(sprintf("R as.character of a 1e6 x 5 matrix: %.3f s elapsed (median of %d runs)\n",
            median(t), veces))
)";

}  // namespace

int main(int argc, char** argv) { return corvana::banco::CorrerJuntoAR(argc, argv, kCodigoR); }

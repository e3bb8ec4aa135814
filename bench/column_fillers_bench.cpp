// 1,000,000 cells filled with normal draws and with the normal distribution function of
// their values, beside R's time for the same values turned into texts
// (as.character(rnorm(1e6)) and as.character(pnorm(x))), measured by R itself in the same
// run (R's start-up is not counted).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "data/table/grilla.h"
#include "data/window/distribution_fillers.h"
#include "tests/data/table/table_fixture.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;

prueba::TablaDePrueba& LaTabla() {
  static prueba::TablaDePrueba t(1, kFilas);
  return t;
}

template <class Filler>
void Llenar(benchmark::State& state, const ParametrosDeRelleno& parametros) {
  TGrilla& t = *LaTabla().tabla;
  lastdata = &t;
  t.Setselection({1, 1, 1, kFilas});
  if (t.LeerCelda(Row{1}, Col{1}).empty()) {
    TFillNormal valores;
    valores.FillSelection("Normal", {"2026", "0", "1"});
  }
  for (auto _ : state) {
    Filler f;
    f.FillSelection("Prueba", parametros);
  }
  lastdata = nullptr;
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_LlenarConNormal(benchmark::State& s) { Llenar<TFillNormal>(s, {"2026", "0", "1"}); }
void BM_LlenarConNormalDF(benchmark::State& s) { Llenar<TFillNormalDF>(s, {"0", "0", "1"}); }

// R's own elapsed time for the expression, over the values x <- rnorm(1e6).
void TiempoDeR(benchmark::State& state, const char* expresion) {
  const std::string orden = std::string("Rscript -e 'set.seed(2026); x <- rnorm(1e6); ") +
                            "cat(system.time(y <- " + expresion + ")[[\"elapsed\"]])' 2>/dev/null";
  for (auto _ : state) {
    double segundos = -1;
    if (std::FILE* r = popen(orden.c_str(), "r")) {
      if (std::fscanf(r, "%lf", &segundos) != 1) segundos = -1;
      pclose(r);
    }
    if (segundos < 0) {
      state.SkipWithError("Rscript did not run");
      return;
    }
    state.SetIterationTime(segundos);
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_R_AsCharacterRnorm(benchmark::State& s) { TiempoDeR(s, "as.character(rnorm(1e6))"); }
void BM_R_AsCharacterPnorm(benchmark::State& s) { TiempoDeR(s, "as.character(pnorm(x))"); }

BENCHMARK(BM_LlenarConNormal)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_R_AsCharacterRnorm)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_LlenarConNormalDF)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_R_AsCharacterPnorm)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

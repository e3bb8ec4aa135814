// Opening an R data set of 1,000,000 rows by 5 columns (4 numeric, 1 factor) built in R's
// workspace, against R's own conversion of the same frame to texts, lapply(d, as.character)
// (as it stands and with its texts produced), and against the transfer of one column's texts
// alone, through the real connector. The reader's first steps (data(), as.data.frame of a
// data frame) cost a few milliseconds of the total.
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>

#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "data/window/window_table.h"
#include "r/r_connector.h"
#include "r/r_data_set.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;

// The connector of the run, with the data frame "grande" in its workspace.
TRConnector& Conector() {
  static QTemporaryDir carpeta;
  static const bool listo = [] {
    RutaRoaming = carpeta.path().toStdString() + "/";
    for (const char* archivo : {"RCorvana", "RCorvana.R", "config.xml"})
      std::filesystem::copy_file(carpetas::Programa() + "connector/" + archivo,
                                 RutaRoaming + archivo);
    RCon = TRConnector::Create(false);
    const std::string n = std::to_string(kFilas);
    RCon->ENR("set.seed(1); grande <- data.frame(peso = round(rnorm(" + n +
              ", 50, 8), 2), altura = round(runif(" + n + ", 100, 200), 1), z = rnorm(" + n +
              "), conteo = as.numeric(rpois(" + n +
              ", 12)), tratamiento = factor(sample(c('control', 'dosis baja', 'dosis alta'), " + n +
              ", TRUE)))");
    return true;
  }();
  (void)listo;
  return *RCon;
}

void BM_LeerRDataSet(benchmark::State& state) {
  Conector();
  for (auto _ : state) {
    GrillaSinVentana grilla;
    auto ventana = std::make_unique<TablaDeVentana>(grilla);
    if (LeerRDataSet(ventana->Tabla(), "grande.R&datasets") != 1)
      state.SkipWithError("the data set was not read");
    state.PauseTiming();
    ventana.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFilas * 5);
}
BENCHMARK(BM_LeerRDataSet)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RLapplyAsCharacter(benchmark::State& state) {
  TRConnector& r = Conector();
  for (auto _ : state) r.ENR("invisible(lapply(grande, as.character))");
  state.SetItemsProcessed(state.iterations() * kFilas * 5);
}
BENCHMARK(BM_RLapplyAsCharacter)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// R keeps the result of as.character as a deferred text vector, so the line above times
// little more than a call; writing one element makes R produce every text.
void BM_RAsCharacterProducido(benchmark::State& state) {
  TRConnector& r = Conector();
  for (auto _ : state)
    r.ENR("invisible(lapply(grande, function(v) { s <- as.character(v); s[1] <- s[1]; s }))");
  state.SetItemsProcessed(state.iterations() * kFilas * 5);
}
BENCHMARK(BM_RAsCharacterProducido)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// One numeric column's texts from R to the program, as the reader fetches each column.
void BM_TextosDeUnaColumna(benchmark::State& state) {
  TRConnector& r = Conector();
  r.ENR("VC <- as.character(grande[[1]])");
  for (auto _ : state) benchmark::DoNotOptimize(r.getStringVector("VC"));
  r.ENR("rm(VC)");
  state.SetItemsProcessed(state.iterations() * kFilas);
}
BENCHMARK(BM_TextosDeUnaColumna)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

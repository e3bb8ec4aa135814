// The main of the benchmark programs: an offscreen application object first, because table
// code measures text with fonts, then the benchmarks.
#include <benchmark/benchmark.h>

#include <QtCore/QtGlobal>
#include <QtWidgets/QApplication>

#include "core/platform/heap_reuse.h"
#include "core/platform/vector_state.h"

int main(int argc, char** argv) {
  // The heap as the program sets it up, so that the figures are the program's own.
  corvana::ReutilizarBloquesLiberados();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  corvana::LimpiarEstadoVectorial();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The main of a benchmark that times R beside it: an offscreen application object, the
// benchmarks, then R's own timing code run by Rscript on the same data in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <functional>

#include "core/platform/heap_reuse.h"

namespace corvana::banco {

// `argumentosDeR` is called after the benchmarks, so it may name files they made.
inline int CorrerJuntoAR(int argc, char** argv, const char* codigoR,
                         const std::function<QStringList()>& argumentosDeR = {}) {
  // The heap as the program sets it up, so that the figures are the program's own.
  ReutilizarBloquesLiberados();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::fflush(stdout);
  QStringList argumentos{"--vanilla", "-e", codigoR};
  if (argumentosDeR) argumentos << argumentosDeR();
  QProcess r;
  r.setProcessChannelMode(QProcess::ForwardedChannels);
  r.start("Rscript", argumentos);
  if (!r.waitForFinished(1800000) || r.exitCode() != 0)
    std::fprintf(stderr, "R's times could not be taken (is Rscript with the packages used here on the PATH?)\n");
  return 0;
}

}  // namespace corvana::banco

// The full report, BLUPs included, of a random-intercept model with 1,000 groups (simulated,
// fixed seed) fitted in the connector's R; R's own capture.output of the model's summary and
// BLUPs, timed in the same R, is reported beside it for scale. Aim: under 10 s.
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <filesystem>
#include <string>

#include "analysis/result_document.h"
#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "r/mixed/mixed_model_globals.h"
#include "r/mixed/mixed_model_report.h"
#include "r/r_connector.h"

namespace {

using namespace corvana;

const char* const kModelo =
    "suppressMessages(library(nlme));set.seed(1);"
    "R.data1<-data.frame(g=factor(rep(1:1000,each=5)),x=rnorm(5000));"
    "R.data1$y<-1+2*R.data1$x+rnorm(1000)[as.integer(R.data1$g)]+rnorm(5000);"
    "mlm.modelo1<-lme(y~x,random=~1|g,data=R.data1)";

void BM_RandomInterceptReport(benchmark::State& state) {
  QTemporaryDir carpeta;
  RutaRoaming = carpeta.path().toStdString() + "/";
  RUTATEMPORAL = RutaRoaming;
  DefaultPath = carpetas::Programa();
  for (const char* archivo : {"RCorvana", "RCorvana.R", "config.xml"})
    std::filesystem::copy_file(carpetas::Programa() + "connector/" + archivo,
                               RutaRoaming + archivo);
  RCon = TRConnector::Create(false);
  RCon->ENR("setwd(\"" + RutaRoaming + "\")");
  RCon->ENR(kModelo);
  misdatos = "R.data1";
  OpcionesDelInforme opciones;
  for (const char* item : {"Pruebas de hipótesis secuenciales", "Coeficientes de los efectos fijos",
                           "Intervalos de confianza para los parámetros de la parte fija"})
    opciones.clMostrar.push_back({item, true});
  opciones.clbOpcionesMostrarEfectosAleatorios.assign(5, true);
  for (auto _ : state) {
    TResultado documento;
    MostrarResultadosDeR("mlm.modelo1", "lme", false, documento, opciones);
    benchmark::DoNotOptimize(documento.Count());
  }
  state.counters["R_print_s"] = RCon->doubleEvaluate(
      "system.time(capture.output(print(summary(mlm.modelo1)),print(ranef(mlm.modelo1))))"
      "[['elapsed']]");
  RCon.reset();
}
BENCHMARK(BM_RandomInterceptReport)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace

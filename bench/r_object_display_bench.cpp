// A 1,000-row, 5-column R data frame shown in a result document through both forms, with the
// real connector; the requests each form sends are counted once against the stand-in
// connector of the tests. R's own capture.output(print(df)) of the same frame, timed in the
// same R, is reported beside them for scale.
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "r/connector_constants.h"
#include "r/r_connector.h"
#include "r/r_object_display.h"
#include "tests/r/fake_connector.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000;
const char* const kMarco =
    "set.seed(1); df <- data.frame(a=rnorm(1000), b=runif(1000), n=seq_len(1000),"
    " f=factor(sample(letters[1:4], 1000, TRUE)), `Pr(>F)`=runif(1000), check.names=FALSE)";

// A real connector of its own for one benchmark, in a scratch connector folder.
void ArrancarR(const QTemporaryDir& carpeta) {
  RutaRoaming = carpeta.path().toStdString() + "/";
  for (const char* archivo : {"RCorvana", "RCorvana.R", "config.xml"})
    std::filesystem::copy_file(carpetas::Programa() + "connector/" + archivo,
                               RutaRoaming + archivo);
  RCon = TRConnector::Create(false);
  RCon->ENR(kMarco);
}

// The requests of one display of the frame, sent to the stand-in connector, which answers
// the questions before the rows as R would and every row with nothing.
int Pedidos(bool operador) {
  prueba::ConectorFalso servidor;
  const std::string antes = port;
  port = std::to_string(servidor.Puerto()) + "/SBD7";
  auto r = [](const std::string& json) {
    return prueba::RespuestaGuionada{200, R"({"result":)" + json + "}"};
  };
  const prueba::RespuestaGuionada nada{200, "{}"};
  std::vector<prueba::RespuestaGuionada> respuestas;
  if (operador)
    respuestas = {r(R"("TRUE")"), nada, r("true"), r("true"), r("false"), nada, r("5"),
                  r(R"j(["a","b","n","f","Pr(>F)"])j"), nada, r("1000"),
                  r("true"), r(R"("FALSE")"), r("true"), r(R"("FALSE")"), r("true"),
                  r(R"("TRUE")"), r("false"), nada, r("true")};
  else
    respuestas = {r("false"), nada, r("true"), r("true"), nada, r("5"),
                  r(R"j(["a","b","n","f","Pr(>F)"])j"), nada, r("1000"),
                  r("true"), r("false"), r("true"), r("false"), r("true"), r("true"),
                  r("false"), nada, r("true")};
  servidor.Responder(respuestas);
  RCon = std::make_unique<TRConnector>();
  TOperGen op;
  if (operador)
    MostrarGuardarUnDataFrame("", "df", op, false, false);
  else
    mostrarUnDataFrame("", "df", *op.Resultado, false, false);
  RCon.reset();
  port = antes;
  return static_cast<int>(servidor.Pedidos().size());
}

void Mostrar(benchmark::State& state, bool operador) {
  const int pedidos = Pedidos(operador);
  QTemporaryDir carpeta;
  ArrancarR(carpeta);
  for (auto _ : state) {
    TOperGen op;
    if (operador)
      MostrarGuardarUnDataFrame("", "df", op, false, false);
    else
      mostrarUnDataFrame("", "df", *op.Resultado, false, false);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.counters["requests"] = pedidos;
  state.counters["requests_per_row"] = static_cast<double>(pedidos) / kFilas;
  state.counters["R_print_s"] =
      RCon->doubleEvaluate("system.time(for (k in 1:5) capture.output(print(df)))[['elapsed']]/5");
  RCon.reset();
}

void BM_DocumentForm(benchmark::State& state) { Mostrar(state, false); }
void BM_OperatorForm(benchmark::State& state) { Mostrar(state, true); }
BENCHMARK(BM_DocumentForm)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_OperatorForm)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace

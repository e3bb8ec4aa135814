// The sensitivity-specificity analysis with "Curvas ROC" on one response and one diagnostic
// variable over 1,000,000 records, beside R's pROC::roc and pROC::auc on the same data in
// the same run: the columns read by role, the response coded, the records sorted, the
// measures at every cut-off and the area with its standard error in the result document;
// and, apart, the building of the ROC graph from the cut-offs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "charts/graph.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/inference/roc_curves.h"
#include "stats/inference/roc_curves_chart.h"
#include "stats/inference/roc_curves_run.h"

namespace {

using namespace corvana;

constexpr int kRegistros = 1000000;

// The same formulas as the R code below: a success for every third record, a diagnostic
// value with 3 decimals that runs higher for the successes (so ties are many).
bool Exito(std::int64_t i) { return i % 3 == 0; }
double Diagnostico(std::int64_t i) {
  return static_cast<double>((i * 7919) % 100003) / 1000 + (Exito(i) ? 20 : 0);
}

// Column 1 the response (0/1), 2 the diagnostic; built once, outside the timings.
banco::Tabla& TablaDiagnostica() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kRegistros);
    for (int j = 1; j <= 2; ++j) {
      tabla.AsignarColumna(j);
      tabla.LeerColumnas(j)->setTipoDato(j == 1 ? tdEntero : tdReal);
    }
    for (std::int64_t i = 1; i <= kRegistros; ++i) {
      const int r = static_cast<int>(i);
      tabla.LeerColumnas(1)->SetString(r, Exito(i) ? "1" : "0");
      tabla.LeerColumnas(2)->SetString(r, RtlFormat::EscribirFijo(Diagnostico(i), 3, '.'));
    }
    return b;
  }();
  return t;
}

struct Aceptada final : TPreguntaDeSensibilidad {
  bool Mostrar(TOperGen&, int) override { return true; }
  TOpcionesSensibilidad Opciones() const override {
    return {.categoria = {}, .cbSensibilidad = false, .cbEspecificidad = false, .cbRoc = true};
  }
};

void Roles(TOperGen& op) {
  op.setFuenteDatos(TablaDiagnostica().tabla.get());
  banco::Rol(op, op.ListaY, 1);
  banco::Rol(op, op.ListaZ, 2);
  op.SeleccionarRegistros();
}

void BM_CurvasYArea(benchmark::State& state) {
  currentdecimalseparator = '.';
  TablaDiagnostica();
  Aceptada pregunta;
  for (auto _ : state) {
    TOperGen op;
    Roles(op);
    CurvasDeSensibilidadEspecificidad(op, pregunta, nullptr);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_CurvasYArea)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GraficoRoc(benchmark::State& state) {
  std::vector<double> y, x;
  for (std::int64_t i = 1; i <= kRegistros; ++i) {
    y.push_back(Exito(i) ? 1 : 0);
    x.push_back(std::stod(RtlFormat::EscribirFijo(Diagnostico(i), 3, '.')));
  }
  const std::vector<TPuntoDeCorte> puntos = PuntosDeCorte(TDatosDiagnosticos(y, x));
  const Aceptada pregunta;
  for (auto _ : state) {
    auto grafico = GraficoDeCurvas(puntos, pregunta.Opciones(), "D");
    EjesDeCurvaRoc(*grafico);
    benchmark::DoNotOptimize(grafico->Count());
  }
  state.counters["cortes"] = static_cast<double>(puntos.size());
}
BENCHMARK(BM_GraficoRoc)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source('" CORVANA_ROC_CURVES_BENCH_R "')");
}

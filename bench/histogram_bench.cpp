// Histograms of 1,000,000 values: the class table and bars of the absolute and the density
// kind (19 classes, as the automatic rule gives for that many), and the whole run of the
// menu command on a 1,000,000-row table. bench/histogram_bench.R, run after these, times
// R's hist() and density() on the same values.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/operator_roles.h"
#include "charts/graph_collection.h"
#include "charts/histogram.h"
#include "charts/histogram_run.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/headless_grid.h"

namespace {

using namespace corvana;

constexpr int kValores = 1000000;

// y_i = 10 + 4 (u_i + u'_i - 1) with u_i = ((i p) mod 1000003 + 0.5) / 1000003, rounded to
// two decimals, so that many values lie on class limits.
double Valor(std::int64_t i) {
  const auto u = [i](std::int64_t p) {
    return (static_cast<double>((i * p) % 1000003) + 0.5) / 1000003;
  };
  return std::round(100 * (10 + 4 * (u(7919) + u(15485863) - 1))) / 100;
}

void Tabla(benchmark::State& state, int tipo) {
  TGrafico grafico;
  THistograma h(&grafico);
  h.SetTipo(sthistograma);
  h.Y.dim(kValores);
  for (int i = 1; i <= kValores; ++i) h.Y.Setvalue(i, Valor(i));
  h.HistogramaTipo = tipo;
  for (auto _ : state) {
    h.nclass = ClasesAutomaticas(kValores);
    h.execute();
    benchmark::DoNotOptimize(h.F.Getvalue(2, hcFrecuenciaAbsoluta));
  }
  state.SetItemsProcessed(state.iterations() * kValores);
}

void BM_TablaAbsoluta(benchmark::State& s) { Tabla(s, htAbsoluta); }
void BM_TablaDensidad(benchmark::State& s) { Tabla(s, htDensidad); }
BENCHMARK(BM_TablaAbsoluta)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablaDensidad)->Unit(benchmark::kMillisecond);

struct TablaGrande {
  TablaGrande() : tabla(std::make_unique<TGrilla>()) {
    tabla->SetDisplay(&grilla);
    tabla->Inicializar();
    tabla->GrabarNroRegistros(kValores);
    tabla->AsignarColumna(1);
    tabla->LeerColumnas(1)->setTipoDato(tdReal);
    tabla->LeerColumnas(1)->setDecimales(2);
    for (int i = 1; i <= kValores; ++i)
      tabla->LeerColumnas(1)->SetString(i, RtlFormat::EscribirFijo(Valor(i), 2, '.'));
  }
  GrillaSinVentana grilla;
  std::unique_ptr<TGrilla> tabla;
};

void BM_CorridaDelMenu(benchmark::State& state) {
  static TablaGrande t;
  Graficos = std::make_unique<TGraficos>();
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(t.tabla.get());
    banco::Rol(op, op.ListaY, 1);
    op.SeleccionarRegistros();
    HistogramasDeLaParticion(op, TOpcionesHistograma{});
    state.PauseTiming();
    Graficos->limpiar();
    state.ResumeTiming();
  }
  Graficos.reset();
  state.SetItemsProcessed(state.iterations() * kValores);
}
BENCHMARK(BM_CorridaDelMenu)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return corvana::banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                                       [] { return QStringList{CORVANA_HISTOGRAM_BENCH_R}; });
}

// The cross-correlations of two series of 100,000 values (Lmax = 25,001: 50,003 table rows
// and bars and bands) and the power spectrum of the first (50,001 table rows and points), each
// a whole run: the values read by role, the tables into the result document, the graph into
// the collection. The series are x(t) = 0.6 x(t - 1) + u(t) - 0.5 and y(t) = x(t - 3) + v(t)
// - 0.5, u(t) = ((t 7919) mod 1000003 + 0.5) / 1000003, v(t) = ((t 104729) mod 1000003 + 0.5)
// / 1000003, written with six decimals; bench/cross_spectrum_bench.R, run after these, times
// R's ccf(x, y, lag.max = 25001) and spec.pgram with write.table of its table on the same
// values.
#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <cmath>
#include <vector>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/timeseries/cross_correlation_run.h"
#include "stats/timeseries/power_spectrum_run.h"

namespace {

using namespace corvana;

constexpr int kValores = 100000;

double Uniforme(long long t, long long multiplicador) {
  return (static_cast<double>((t * multiplicador) % 1000003) + 0.5) / 1000003;
}

banco::Tabla& LaTabla() {
  static banco::Tabla t = [] {
    std::vector<double> x(kValores + 1), y(kValores + 1);
    double anterior = 0;
    for (int i = 1; i <= kValores; ++i) {
      anterior = 0.6 * anterior + Uniforme(i, 7919) - 0.5;
      x[static_cast<std::size_t>(i)] = std::round(anterior * 1e6) / 1e6;
      const double previo = i > 3 ? x[static_cast<std::size_t>(i - 3)] : 0;
      y[static_cast<std::size_t>(i)] = std::round((previo + Uniforme(i, 104729) - 0.5) * 1e6) / 1e6;
    }
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kValores);
    for (int j = 1; j <= 2; ++j) {
      tabla.AsignarColumna(j);
      tabla.LeerColumnas(j)->setTipoDato(tdReal);
      tabla.LeerColumnas(j)->setDecimales(6);
      const std::vector<double>& v = j == 1 ? x : y;
      for (int i = 1; i <= kValores; ++i)
        tabla.LeerColumnas(j)->SetString(
            i, RtlFormat::EscribirFijo(v[static_cast<std::size_t>(i)], 6, '.'));
    }
    return b;
  }();
  return t;
}

// The operator of a run on the table's first `series` columns.
void Preparar(TOperGen& op, int series) {
  op.setFuenteDatos(LaTabla().tabla.get());  // built once, outside the timing
  for (int j = 1; j <= series; ++j) banco::Rol(op, op.ListaY, j);
  op.SeleccionarRegistros();
}

void BM_CorrelacionesCruzadas(benchmark::State& state) {
  TOperGen op;
  Preparar(op, 2);
  const std::vector<std::string> h = EncabezadosDeCorrelacionesCruzadas();
  for (auto _ : state) {
    op.Resultado = std::make_unique<TResultado>();
    TGraficos coleccion;
    CorrelacionCruzada(op, h, coleccion);
    if (coleccion.Count() != 1 || coleccion.GetGrafico(0)->getSerie(0)->Count() != 50003)
      state.SkipWithError("bars missing");
    state.PauseTiming();
    coleccion.limpiar();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kValores);
}
BENCHMARK(BM_CorrelacionesCruzadas)
    ->Name("BM_CorrelacionesCruzadas100000Lmax25001")
    ->Unit(benchmark::kMillisecond);

void BM_EspectroDePotencia(benchmark::State& state) {
  TOperGen op;
  Preparar(op, 1);
  const std::vector<std::string> h = EncabezadosDeEspectroDePotencia();
  for (auto _ : state) {
    op.Resultado = std::make_unique<TResultado>();
    TGraficos coleccion;
    EspectroDePotencia(op, h, coleccion);
    if (coleccion.Count() != 1 || coleccion.GetGrafico(0)->getSerie(0)->Count() != 50001)
      state.SkipWithError("points missing");
    state.PauseTiming();
    coleccion.limpiar();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kValores);
}
BENCHMARK(BM_EspectroDePotencia)
    ->Name("BM_EspectroDePotencia100000")
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_CROSS_SPECTRUM_BENCH_R}; });
}

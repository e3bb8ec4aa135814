// The fit of one ARMA series of 100,000 values with each of the four optimisers: ARMA(2,1) and
// AR(1), both with a constant, on a simulated series. R's arima(x, order, method = "CSS") on
// the same values (bench/arma_fit_bench.R) is timed after it in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/timeseries/arma_fit.h"

namespace {

using namespace corvana;

constexpr int kValores = 100000;

// x(t) = 10 + 0.5 x(t-1) - 0.2 x(t-2) + u(t) + 0.4 u(t-1), u in [-0.5, 0.5) from a quadratic
// sequence modulo a prime, as the R companion makes it.
banco::Tabla& TablaDeLaSerie() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kValores);
    tabla.AsignarColumna(1);
    tabla.LeerColumnas(1)->setTipoDato(tdReal);
    tabla.GrabarEtiqueta(1, "x");
    constexpr std::int64_t kPrimo = 1000003;
    double u1 = 0, x1 = 0, x2 = 0;
    for (std::int64_t i = 1; i <= kValores; ++i) {
      const double u = static_cast<double>((i * i % kPrimo) * 104729 % kPrimo) / kPrimo - 0.5;
      const double x = (10 + (u + 0.4 * u1)) + 0.5 * x1 - 0.2 * x2;
      tabla.LeerColumnas(1)->SetString(static_cast<int>(i), RtlFormat::EscribirGeneral(x, '.'));
      u1 = u;
      x2 = x1;
      x1 = x;
    }
    return b;
  }();
  return t;
}

// Arguments: the method (0 Nelder-Mead .. 3 Polak-Ribiere), then p and q.
void BM_AjusteARMA(benchmark::State& state) {
  TOperGen op;
  op.setFuenteDatos(TablaDeLaSerie().tabla.get());
  banco::Rol(op, op.ListaY, 1);
  op.SeleccionarRegistros();
  TOpcionesARMA o;
  o.metodo = static_cast<int>(state.range(0));
  o.p = static_cast<int>(state.range(1));
  o.q = static_cast<int>(state.range(2));
  o.RestricAR.assign(static_cast<std::size_t>(o.p), "1");
  o.RestricMA.assign(static_cast<std::size_t>(o.q), "1");
  TAjusteARMA a;
  for (auto _ : state) {
    op.Resultado = std::make_unique<TResultado>();
    if (!AjustarSerieARMA(op, 1, 1, kValores, o, a)) state.SkipWithError("not fitted");
  }
  const TvectorReal& b = a.funcion->Parametros;
  for (int i = 1; i <= b.Count(); ++i) state.counters["b" + std::to_string(i)] = b.Getvalue(i);
  state.counters["iter"] = a.iteraciones;
  state.counters["evaluaciones"] = std::stoi(o.EditNumIter);
}
BENCHMARK(BM_AjusteARMA)
    ->ArgsProduct({{0, 1, 2, 3}, {2}, {1}})
    ->ArgsProduct({{0, 1, 2, 3}, {1}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_ARMA_FIT_BENCH_R}; });
}

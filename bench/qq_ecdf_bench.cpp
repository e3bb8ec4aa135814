// The Q-Q plot and the empirical distribution plot from the table to the graph window's
// 1280 x 800 picture, on 100,000 values of a Weibull(1.5, 2) given by its quantiles at
// u_i = ((7919 i) mod 1000003 + 0.5) / 1000003: the compute method (the fit, the sort, the
// quantiles or the steps, the graph added to the collection) and one drawing of the graph,
// for the normal and the Weibull Q-Q plots and for the step line. R times qqnorm with
// qnorm(ppoints(n, 3/8)), MASS::fitdistr(x, "weibull") with qweibull, and plot(ecdf(x)), each
// drawn to a png device of the same size (bench/qq_ecdf_bench.R, run by this program).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/graph_window_picture.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "charts/graph_collection.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_window.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/descriptive/empirical_distribution_run.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/descriptive/qq_plot_run.h"

namespace {

using namespace corvana;

constexpr int kValores = 100000;

banco::Tabla& TablaWeibull() {
  static std::unique_ptr<banco::Tabla> t;
  if (t) return *t;
  t = std::make_unique<banco::Tabla>();
  TGrilla& tabla = *t->tabla;
  tabla.GrabarNroRegistros(kValores);
  tabla.AsignarColumna(1);
  tabla.LeerColumnas(1)->setTipoDato(tdReal);
  tabla.GrabarEtiqueta(1, "x");
  for (int i = 1; i <= kValores; ++i) {
    const double u =
        (static_cast<double>((static_cast<long long>(i) * 7919) % 1000003) + 0.5) / 1000003;
    const double x = 2 * std::pow(-std::log1p(-u), 1 / 1.5);
    tabla.LeerColumnas(1)->SetString(i, RtlFormat::EscribirGeneral(x, '.', 17));
  }
  return *t;
}

void PrepararOperador(TOperGen& op) {
  op.setFuenteDatos(TablaWeibull().tabla.get());
  banco::Rol(op, op.ListaY, 1);
  op.SeleccionarRegistros();
}

void QQ(TDistribucionQQ distribucion) {
  TOperGen op;
  PrepararOperador(op);
  TGraficosDeLaCorrida corrida;
  TExtremosQQ extremos;
  QQplot(op, {.distribucion = distribucion}, corrida, extremos, *Graficos);
  G->Show();
}

void Empirica() {
  TOperGen op;
  PrepararOperador(op);
  TGraficosDeLaCorrida corrida;
  DistribucionEmpirica(op, {}, corrida, *Graficos);
  G->Show();
}

template <class Dibujo>
void Medir(benchmark::State& state, Dibujo dibujo) {
  TablaWeibull();
  banco::VentanaDeGraficos v;
  // The first drawing of the program loads its fonts: once before the timing.
  dibujo();
  Graficos->limpiar();
  int puntos = 0;
  for (auto _ : state) {
    dibujo();
    state.PauseTiming();
    puntos = G->getSerie(0)->Count();
    Graficos->limpiar();
    state.ResumeTiming();
  }
  if (v.ventana->Image1->Imagen().size() != QSize(1280, 800))
    state.SkipWithError("no picture of 1280 x 800");
  state.counters["puntos"] = puntos;
}

void BM_QQNormal(benchmark::State& state) {
  Medir(state, [] { QQ(TDistribucionQQ::Normal); });
}
BENCHMARK(BM_QQNormal)->Unit(benchmark::kMillisecond);

void BM_QQWeibull(benchmark::State& state) {
  Medir(state, [] { QQ(TDistribucionQQ::Weibull); });
}
BENCHMARK(BM_QQWeibull)->Unit(benchmark::kMillisecond);

void BM_DistribucionEmpirica(benchmark::State& state) {
  Medir(state, [] { Empirica(); });
}
BENCHMARK(BM_DistribucionEmpirica)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_QQ_ECDF_BENCH_R}; });
}

// The graph of a nonlinear fit over 1,000,000 records: the data thinned to about 10 % plus
// the extreme points, and the 101-point curve of the fitted logistic, built and drawn once
// onto a headless 1600 x 1000 surface.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "analysis/analysis_operator.h"
#include "bench/support/scatter_points.h"
#include "charts/drawing_surface.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/models/nonlinear_regression_graph.h"
#include "stats/models/nonlinear_regression_model.h"

namespace {

using namespace corvana;
using banco::U;

constexpr int kRegistros = 1000000;

// A fitted logistic over x uniform on 0..10: the parameters set, the records filled.
void Modelo(TNonlinearRegressionModel& m, TOperGen& op) {
  m.ListaZEtiquetas = {"x"};
  m.expresion = "A/(1+B*exp(-C*x))";
  m.VectorDeParametros.agregar("A");
  m.VectorDeParametros.agregar("B");
  m.VectorDeParametros.agregar("C");
  m.VectorDeParametros.Setvalue(1, 10);
  m.VectorDeParametros.Setvalue(2, 100);
  m.VectorDeParametros.Setvalue(3, 1);
  m.y.dim(kRegistros);
  m.Z.dim(kRegistros);
  op.RegistrosDe.dim(kRegistros);
  for (int i = 1; i <= kRegistros; ++i) {
    const double x = 10 * U(i, 7919);
    m.Z.Setvalue(i, x);
    m.y.Setvalue(i, 10 / (1 + 100 * std::exp(-x)) + U(i, 104729) - 0.5);
    op.RegistrosDe.Setvalue(i, i);
  }
}

void BM_GraficoDeUnMillon(benchmark::State& state) {
  TNonlinearRegressionModel m;
  TOperGen op;
  Modelo(m, op);
  int puntos = 0;
  for (auto _ : state) {
    TGraficos coleccion;
    TGraficosDeLaCorrida corrida;
    GraficarAjusteNoLineal(op, m, 1, false, corrida, coleccion);
    TGrafico& g = *coleccion.GetGrafico(0);
    LienzoSinVentana lienzo(QSize(1600, 1000));
    g.ElLienzo = &lienzo;
    g.Setundoactivo(false);
    g.Show();
    puntos = g.getSerie(0)->Count();
    g.ElLienzo = nullptr;
  }
  state.counters["puntos"] = puntos;
}
BENCHMARK(BM_GraficoDeUnMillon)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

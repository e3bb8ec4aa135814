// The distance matrices' pair table and Mantel's test as their dialogs run them: the pair
// table of 2,000 items and 2 measures (Euclidean and Manhattan between records of 10 columns,
// 1,999,000 rows), and Mantel's test between three stacked 500 x 500 distance matrices (three
// pairs, 1000 relabellings each). bench/distance_outputs_bench.R times R on the same data
// afterwards (dist and the data frame of the pairs; vegan::mantel with 999 permutations per
// pair).
//
// Record i, column j (both from 1): ((i mod 10) 37 + 11 j) mod 17 plus
// ((7919 i + 104729 j) mod 1000003) / 1000003 * 2. Matrix w of Mantel's test: the Euclidean
// distances between the first 500 records over columns w .. w + 2.
#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_main_window.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "charts/graph_collection.h"
#include "core/platform/platform_random.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "stats/multivariate/distance_matrices_run.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/mantel_run.h"

namespace {

using namespace corvana;

double Valor(std::int64_t i, std::int64_t j) {
  const std::int64_t centro = ((i % 10) * 37 + j * 11) % 17;
  return static_cast<double>(centro) +
         static_cast<double>((i * 7919 + j * 104729) % 1000003) / 1000003.0 * 2;
}

// A table of real columns x1, x2, ... whose cells are given by valor(i, j).
template <class F>
std::unique_ptr<banco::Tabla> TablaDe(int filas, int columnas, F valor) {
  auto b = std::make_unique<banco::Tabla>();
  TGrilla& t = *b->tabla;
  t.GrabarNroRegistros(filas);
  for (int j = 1; j <= columnas; ++j) {
    t.AsignarColumna(j);
    TColumnaGrilla& c = *t.LeerColumnas(j);
    c.setTipoDato(tdReal);
    t.GrabarEtiqueta(j, "x" + std::to_string(j));
    for (int i = 1; i <= filas; ++i) c.SetString(i, RtlFormat::EscribirGeneral(valor(i, j), '.'));
  }
  return b;
}

// Every column of the table a variable, every record selected.
void PrepararOperador(TOperGen& op, TGrilla& tabla, int columnas) {
  op.setFuenteDatos(&tabla);
  for (int j = 1; j <= columnas; ++j) banco::Rol(op, op.ListaY, j);
  op.SeleccionarRegistros();
  op.Resultado = std::make_unique<TResultado>();
}

void BM_TablaDePares2000x2Medidas(benchmark::State& estado) {
  static std::unique_ptr<banco::Tabla> datos = TablaDe(2000, 10, Valor);
  banco::VentanaPrincipalSinVentanas principal;
  InstalarCorvaMainForm(&principal);
  TDistancia distancias;
  distancias.ejecutarsilenciosamente = true;
  TOpcionesDistancias o;
  o.estandarizar = false;
  o.guardarComoVector = true;
  o.medidas = {TMiDistancia("Euclidea", TTipoDistancia::Euclidean),
               TMiDistancia("Manhattan", TTipoDistancia::Manhattan)};
  for (auto _ : estado) {
    TOperGen op;
    PrepararOperador(op, *datos->tabla, 10);
    TCorridaDeDistancias corrida;
    MatricesDeDistanciasYSimilitudes(op, o, distancias, corrida);
    if (op.Error) estado.SkipWithError(op.ErrorMessage.c_str());
    if (!corrida.MatricesComoVectores ||
        corrida.MatricesComoVectores->LeerNroRegistros() != 1999000)
      estado.SkipWithError("the pair table is not 1,999,000 rows");
  }
  InstalarCorvaMainForm(nullptr);
  lastdata = nullptr;
}
BENCHMARK(BM_TablaDePares2000x2Medidas)->Unit(benchmark::kMillisecond)->Iterations(1);

// The three matrices stacked in 1,500 rows of 500 columns.
double Distancia(std::int64_t fila, std::int64_t columna) {
  const std::int64_t w = (fila - 1) / 500;
  const std::int64_t a = (fila - 1) % 500 + 1;
  double s = 0;
  for (std::int64_t j = w + 1; j <= w + 3; ++j) {
    const double d = Valor(a, j) - Valor(columna, j);
    s += d * d;
  }
  return std::sqrt(s);
}

void BM_MantelTresMatrices500(benchmark::State& estado) {
  static std::unique_ptr<banco::Tabla> datos = TablaDe(1500, 500, Distancia);
  TGraficos graficos;
  for (auto _ : estado) {
    PlatformRandom::FijarSemilla(157);
    TOperGen op;
    PrepararOperador(op, *datos->tabla, 500);
    PruebaDeMantelEntreMatrices(op, graficos);
    if (op.Error) estado.SkipWithError(op.ErrorMessage.c_str());
    estado.PauseTiming();
    graficos.limpiar();
    estado.ResumeTiming();
  }
}
BENCHMARK(BM_MantelTresMatrices500)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_DISTANCE_OUTPUTS_BENCH_R}; });
}

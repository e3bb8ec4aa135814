// The cluster analysis run as the dialog starts it, from the table to the saved column: the
// hierarchical run (load, standardise, Euclidean distances, average linkage, the result
// header, the saved classification) on 5,000 records of 20 columns cut into 5 groups; the
// k-means run on the data ("Kmeans para grandes muestras") on 1,000,000 records of 10 columns,
// k = 10, 5 starts; and the table of the 1,999,000 pairs of distances and cophenetic distances
// of 2,000 groups. bench/cluster_analysis_bench.R times R on the same data afterwards
// (cutree(hclust(dist(scale(x)), "average"), 5), kmeans(scale(x), 10, nstart = 5) and the
// data frame of the pairs).
//
// Record i, column j (both from 1): centre ((i mod 10) 37 + 11 j) mod 17 plus a deterministic
// scramble in [0, 2).
#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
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
#include "stats/multivariate/cluster_analysis_run.h"
#include "stats/multivariate/distance_matrix.h"

namespace {

using namespace corvana;

double Valor(std::int64_t i, std::int64_t j) {
  const std::int64_t centro = ((i % 10) * 37 + j * 11) % 17;
  return static_cast<double>(centro) +
         static_cast<double>((i * 7919 + j * 104729) % 1000003) / 1000003.0 * 2;
}

// A table of `filas` records and `columnas` real columns x1, x2, ...
std::unique_ptr<banco::Tabla> TablaDe(int filas, int columnas) {
  auto b = std::make_unique<banco::Tabla>();
  TGrilla& t = *b->tabla;
  t.GrabarNroRegistros(filas);
  for (int j = 1; j <= columnas; ++j) {
    t.AsignarColumna(j);
    TColumnaGrilla& c = *t.LeerColumnas(j);
    c.setTipoDato(tdReal);
    t.GrabarEtiqueta(j, "x" + std::to_string(j));
    for (int i = 1; i <= filas; ++i) c.SetString(i, RtlFormat::EscribirGeneral(Valor(i, j), '.'));
  }
  return b;
}

// One run of the analysis on the whole table, every column a variable; the saved column is
// removed afterwards, outside the timing, so that each iteration saves into the same table.
void Correr(benchmark::State& estado, TGrilla& tabla, const TOpcionesConglomerados& o,
            int columnas) {
  TGraficos graficos;
  TDistancia distancias;
  distancias.ejecutarsilenciosamente = true;
  for (auto _ : estado) {
    PlatformRandom::FijarSemilla(157);
    TOperGen op;
    op.setFuenteDatos(&tabla);
    for (int j = 1; j <= columnas; ++j) banco::Rol(op, op.ListaY, j);
    op.SeleccionarRegistros();
    op.Resultado = std::make_unique<TResultado>();
    AnalisisDeConglomerados(op, o, distancias, graficos);
    if (op.Error) estado.SkipWithError(op.ErrorMessage.c_str());
    estado.PauseTiming();
    while (tabla.LeerNroCampos() > columnas) tabla.EliminarColumna(tabla.LeerNroCampos());
    graficos.limpiar();
    estado.ResumeTiming();
  }
}

void BM_JerarquicoPromedio5000x20(benchmark::State& estado) {
  static std::unique_ptr<banco::Tabla> datos = TablaDe(5000, 20);
  TOpcionesConglomerados o;
  o.metodo = 2;
  o.k = 5;
  o.guardarClasificacion = true;
  o.dendrograma = false;
  o.medidas = {TMiDistancia("Euclidea", TTipoDistancia::Euclidean)};
  Correr(estado, *datos->tabla, o, 20);
}
BENCHMARK(BM_JerarquicoPromedio5000x20)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_KmeansGrandesMuestras1e6x10(benchmark::State& estado) {
  static std::unique_ptr<banco::Tabla> datos = TablaDe(1000000, 10);
  TOpcionesConglomerados o;
  o.jerarquico = false;
  o.principio = 1;
  o.k = 10;
  o.configuracionesIniciales = 5;
  o.guardarClasificacion = true;
  o.medidas = {TMiDistancia("Euclidea^2", TTipoDistancia::SquaredEuclidean)};
  Correr(estado, *datos->tabla, o, 10);
}
BENCHMARK(BM_KmeansGrandesMuestras1e6x10)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TablaDePares2000(benchmark::State& estado) {
  static std::unique_ptr<banco::Tabla> datos = TablaDe(2000, 10);
  banco::VentanaPrincipalSinVentanas principal;
  InstalarCorvaMainForm(&principal);
  TOpcionesConglomerados o;
  o.k = 1;
  o.dendrograma = false;
  o.tablaDistancias = true;
  o.medidas = {TMiDistancia("Euclidea", TTipoDistancia::Euclidean)};
  Correr(estado, *datos->tabla, o, 10);
  InstalarCorvaMainForm(nullptr);
  lastdata = nullptr;
}
BENCHMARK(BM_TablaDePares2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_CLUSTER_ANALYSIS_BENCH_R}; });
}

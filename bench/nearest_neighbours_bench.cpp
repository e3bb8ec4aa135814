// The two pages of the discriminant analysis as the dialog runs them, from the table to the
// saved columns: k-nearest-neighbour classification (standardised, Euclidean, k = 5, no
// distance table, the saved column) on 10,000 records of 10 columns in 3 groups; and the
// linear discriminant analysis with its saved scores and classification (no plot) on
// 1,000,000 records of 4 columns in 3 groups. bench/nearest_neighbours_bench.R times R on the
// same data afterwards (class::knn.cv(scale(x), g, 5) and predict(MASS::lda(x, g))).
//
// Record i (from 1) is in group i mod 3; column j (from 1) holds (i mod 3)(j mod 4) 0.4 plus
// a deterministic scramble in [0, 2).
#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <cstdint>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "stats/multivariate/discriminant_run.h"
#include "stats/multivariate/distance_matrix.h"

namespace {

using namespace corvana;

double Valor(std::int64_t i, std::int64_t j) {
  return static_cast<double>((i % 3) * (j % 4)) * 0.4 +
         static_cast<double>((i * 7919 + j * 104729) % 1000003) / 1000003.0 * 2;
}

// `filas` records of `columnas` real columns x1, x2, ... and the group column last.
std::unique_ptr<banco::Tabla> TablaDe(int filas, int columnas) {
  auto b = std::make_unique<banco::Tabla>();
  TGrilla& t = *b->tabla;
  t.GrabarNroRegistros(filas);
  for (int j = 1; j <= columnas + 1; ++j) {
    t.AsignarColumna(j);
    TColumnaGrilla& c = *t.LeerColumnas(j);
    const bool grupo = j > columnas;
    c.setTipoDato(grupo ? tdCategoria : tdReal);
    t.GrabarEtiqueta(j, grupo ? std::string("g") : "x" + std::to_string(j));
    for (int i = 1; i <= filas; ++i)
      c.SetString(i, grupo ? std::to_string(i % 3) : RtlFormat::EscribirGeneral(Valor(i, j), '.'));
  }
  return b;
}

// One run on the whole table; the saved columns are removed afterwards, outside the timing.
void Correr(benchmark::State& estado, TGrilla& tabla, const TOpcionesDiscriminante& o,
            int columnas) {
  TDistancia distancias;
  distancias.ejecutarsilenciosamente = true;
  for (auto _ : estado) {
    TOperGen op;
    op.setFuenteDatos(&tabla);
    for (int j = 1; j <= columnas; ++j) banco::Rol(op, op.ListaY, j);
    banco::Rol(op, op.ListaX, columnas + 1);
    op.SeleccionarRegistros();
    op.Resultado = std::make_unique<TResultado>();
    TDiscriminanteLineal::IdentificarGrupos(op);
    AnalisisDiscriminante(op, o, distancias, nullptr);
    if (op.Error) estado.SkipWithError(op.ErrorMessage.c_str());
    estado.PauseTiming();
    while (tabla.LeerNroCampos() > columnas + 1) tabla.EliminarColumna(tabla.LeerNroCampos());
    estado.ResumeTiming();
  }
}

void BM_KVecinos10000x10(benchmark::State& estado) {
  static std::unique_ptr<banco::Tabla> datos = TablaDe(10000, 10);
  TOpcionesDiscriminante o;
  o.paginaKNN = true;
  o.vecinos.medidas = {TMiDistancia("Euclidea", TTipoDistancia::Euclidean)};
  o.vecinos.k = 5;
  Correr(estado, *datos->tabla, o, 10);
}
BENCHMARK(BM_KVecinos10000x10)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DiscriminanteLineal1e6x4(benchmark::State& estado) {
  static std::unique_ptr<banco::Tabla> datos = TablaDe(1000000, 4);
  TOpcionesDiscriminante o;
  o.cbPlot = false;
  Correr(estado, *datos->tabla, o, 4);
}
BENCHMARK(BM_DiscriminanteLineal1e6x4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_NEAREST_NEIGHBOURS_BENCH_R}; });
}

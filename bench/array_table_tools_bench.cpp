// The array table tools from the table through the run back into a table, on 20,000 genes of
// 50 arrays: "Igualar todos los cuantiles" and "Estandarizar" written over the table's result
// columns; the averaging of 40,000 spots (two per gene) into a new table; and 1,000 x 1,000
// row pairs over 50 columns, file and new table included, with the new table's filling from
// the file alone beside it. bench/array_table_tools_bench.R times limma::normalizeQuantiles,
// scale, limma::avereps and cor(t(X), t(Y)) with pt p-values on the same data in the same run.
#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_main_window.h"
#include "bench/support/operator_roles.h"
#include "core/services/char_set.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "stats/genomics/array_normalisation.h"
#include "stats/genomics/replicate_averaging.h"
#include "stats/genomics/row_group_correlations.h"
#include "tests/data/table/table_fixture.h"

namespace {

using namespace corvana;

constexpr int kGenes = 20000, kArreglos = 50, kSpots = 40000, kFilasPorGrupo = 1000;

// Row i, column j: ((i * 7919 + j * 104729) mod 1000003) / 1000 + j, as the R code makes it.
double Valor(long i, long j) {
  return static_cast<double>((i * 7919 + j * 104729) % 1000003) / 1000 + j;
}

// `filas` rows of the 50 columns, then one more column: the gene code (i + 1) / 2 when
// `genes`, else the group "a" for the first 1,000 rows and "b" for the rest.
std::unique_ptr<prueba::TablaDePrueba> Tabla(int filas, bool genes) {
  auto t = std::make_unique<prueba::TablaDePrueba>(kArreglos + 1, filas);
  TGrilla& g = **t;
  for (int j = 1; j <= kArreglos; ++j) {
    g.LeerColumnas(j)->setTipoDato(tdReal);
    g.GrabarEtiqueta(j, "a" + std::to_string(j));
    for (int i = 1; i <= filas; ++i)
      g.LeerColumnas(j)->SetString(i, RtlFormat::EscribirGeneral(Valor(i, j), '.'));
  }
  TColumnaGrilla* c = g.LeerColumnas(kArreglos + 1);
  c->setTipoDato(genes ? tdEntero : tdCategoria);
  g.GrabarEtiqueta(kArreglos + 1, genes ? "gen" : "grupo");
  for (int i = 1; i <= filas; ++i)
    c->SetString(i, genes ? std::to_string((i + 1) / 2) : (i <= kFilasPorGrupo ? "a" : "b"));
  return t;
}

std::unique_ptr<TOperGen> Operador(TGrilla& tabla, bool conX) {
  auto op = std::make_unique<TOperGen>();
  op->setFuenteDatos(&tabla);
  for (int j = 1; j <= kArreglos; ++j) banco::Rol(*op, op->ListaY, j);
  if (conX) banco::Rol(*op, op->ListaX, kArreglos + 1);
  op->SeleccionarRegistros();
  return op;
}

void Normalizar(benchmark::State& estado, TMetodoNormalizacion metodo) {
  static const auto tabla = Tabla(kGenes, true);
  const auto op = Operador(**tabla, false);
  TOpcionesNormalizacion o;
  o.metodo = metodo;
  o.sobrescribir = true;
  for (auto _ : estado) {
    TCorridaNormalizacion corrida;
    NormalizarArreglos(*op, o, corrida);
    benchmark::DoNotOptimize(corrida.columnas.data());
  }
}
void BM_IgualarTodosLosCuantiles(benchmark::State& s) {
  Normalizar(s, TMetodoNormalizacion::IgualarCuantiles);
}
void BM_Estandarizar(benchmark::State& s) { Normalizar(s, TMetodoNormalizacion::Estandarizar); }
BENCHMARK(BM_IgualarTodosLosCuantiles)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Estandarizar)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PromediarReplicas(benchmark::State& estado) {
  const auto tabla = Tabla(kSpots, true);
  banco::VentanaPrincipalSinVentanas principal;
  InstalarCorvaMainForm(&principal);
  for (auto _ : estado) {
    const auto op = Operador(**tabla, true);
    PromediarReplicasTecnicas(*op);
    if (lastdata == nullptr || lastdata->LeerNroRegistros() != kGenes)
      estado.SkipWithError("no table of genes");
  }
  InstalarCorvaMainForm(nullptr);
  lastdata = nullptr;
}
BENCHMARK(BM_PromediarReplicas)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CorrelacionesPorFila(benchmark::State& estado) {
  const auto tabla = Tabla(2 * kFilasPorGrupo, false);
  QTemporaryDir carpeta;
  const std::string temporal = RUTATEMPORAL;
  RUTATEMPORAL = carpeta.path().toStdString() + "/";
  banco::VentanaPrincipalSinVentanas principal;
  InstalarCorvaMainForm(&principal);
  for (auto _ : estado) {
    const auto op = Operador(**tabla, true);
    CorrelacionesPorFila(*op);
    if (lastdata == nullptr || lastdata->LeerNroRegistros() != kFilasPorGrupo * kFilasPorGrupo)
      estado.SkipWithError("no table of pairs");
  }
  InstalarCorvaMainForm(nullptr);
  lastdata = nullptr;
  RUTATEMPORAL = temporal;
}
BENCHMARK(BM_CorrelacionesPorFila)->Unit(benchmark::kMillisecond)->Iterations(1);

// The part of the run above that fills the new table from the file of 1,000,000 pairs.
void BM_TablaDeParesDesdeElArchivo(benchmark::State& estado) {
  const auto tabla = Tabla(2 * kFilasPorGrupo, false);
  QTemporaryDir carpeta;
  const std::string temporal = RUTATEMPORAL;
  RUTATEMPORAL = carpeta.path().toStdString() + "/";
  banco::VentanaPrincipalSinVentanas principal;
  InstalarCorvaMainForm(&principal);
  CorrelacionesPorFila(*Operador(**tabla, true));
  const std::vector<std::string> etiquetas = {"X", "Y", "Pearson r", "p-valor"};
  const std::vector<std::string> clases = {"character", "character", "numeric", "numeric"};
  std::unique_ptr<prueba::TablaDePrueba> nueva;  // released after the timing
  for (auto _ : estado) {
    estado.PauseTiming();
    nueva = std::make_unique<prueba::TablaDePrueba>(1, 1);
    estado.ResumeTiming();
    (*nueva)->LeerTablaCSV(ArchivoDeCorrelacionesPorFila(), ConjuntoDeCaracteres{'\t'}, 0,
                           kFilasPorGrupo * kFilasPorGrupo, 0, &etiquetas, nullptr, &clases, false);
    if ((*nueva)->LeerNroRegistros() != kFilasPorGrupo * kFilasPorGrupo)
      estado.SkipWithError("no table of pairs");
  }
  nueva.reset();
  InstalarCorvaMainForm(nullptr);
  lastdata = nullptr;
  RUTATEMPORAL = temporal;
}
BENCHMARK(BM_TablaDeParesDesdeElArchivo)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_ARRAY_TABLE_TOOLS_BENCH_R}; });
}

// The four tools that build new tables from a 1,000,000-row table: stacking four columns in
// blocks of two with one copied column, spreading ten levels within 1,000 row groups, the
// unique cases of two variables, and partitioning into ten new tables and into ten text files.
// bench/reshape_tables_bench.R times base R and data.table on the same data in the same run.
#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <cstdint>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_main_window.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "datamgmt/column_stacking.h"
#include "datamgmt/rows_to_columns.h"
#include "datamgmt/table_partition.h"
#include "datamgmt/unique_cases.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;
constexpr std::int64_t kPrimos[4] = {7919, 104729, 1299709, 15485863};

// Columns: 1 G ("g0" to "g4", copied), 2 to 5 A1, A2, B1, B2 (reals of two decimals), 6 L
// ("L0" to "L9"), 7 id (1 to 1,000, each a run of 1,000 rows), 8 u1 (i mod 500), 9 u2 ("k"
// and i mod 300).
const banco::Tabla& Origen() {
  static const std::unique_ptr<banco::Tabla> t = [] {
    auto r = std::make_unique<banco::Tabla>();
    TGrilla& g = *r->tabla;
    g.GrabarNroRegistros(kFilas);
    const char* etiquetas[] = {"G", "A1", "A2", "B1", "B2", "L", "id", "u1", "u2"};
    const TTipoDato tipos[] = {tdCategoria, tdReal,   tdReal,   tdReal,     tdReal,
                               tdCategoria, tdEntero, tdEntero, tdCategoria};
    for (int j = 1; j <= 9; ++j) {
      g.AsignarColumna(j);
      g.LeerColumnas(j)->setTipoDato(tipos[j - 1]);
      g.GrabarEtiqueta(j, etiquetas[j - 1]);
    }
    g.GrabarNroCampos(9);
    for (std::int64_t i = 1; i <= kFilas; ++i) {
      const int f = static_cast<int>(i);
      g.LeerColumnas(1)->SetString(f, "g" + std::to_string(i % 5));
      for (int v = 0; v < 4; ++v)
        g.LeerColumnas(v + 2)->SetString(
            f,
            RtlFormat::EscribirFijo(static_cast<double>((i * kPrimos[v]) % 1000003) / 100, 2, '.'));
      g.LeerColumnas(6)->SetString(f, "L" + std::to_string(i % 10));
      g.LeerColumnas(7)->SetString(f, std::to_string((i - 1) / 1000 + 1));
      g.LeerColumnas(8)->SetString(f, std::to_string(i % 500));
      g.LeerColumnas(9)->SetString(f, "k" + std::to_string(i % 300));
    }
    g.FNombreTabla = "datos";
    return r;
  }();
  return *t;
}

banco::VentanaPrincipalSinVentanas& Principal() {
  static banco::VentanaPrincipalSinVentanas v;
  InstalarCorvaMainForm(&v);
  return v;
}

// An operator over the whole table with the roles given by column number.
std::unique_ptr<TOperGen> Operador(std::initializer_list<int> y, std::initializer_list<int> x,
                                   std::initializer_list<int> z = {}) {
  auto op = std::make_unique<TOperGen>();
  op->setFuenteDatos(const_cast<TGrilla*>(Origen().tabla.get()));
  for (int j : y) banco::Rol(*op, op->ListaY, j);
  for (int j : x) banco::Rol(*op, op->ListaX, j);
  for (int j : z) banco::Rol(*op, op->ListaZ, j);
  op->SeleccionarRegistros();
  return op;
}

void BM_ApilarCuatroColumnasEnBloquesDeDos(benchmark::State& state) {
  Principal();
  auto op = Operador({2, 3, 4, 5}, {1});
  for (auto _ : state) {
    ApilarBloquesDeColumnas(*op, {2, true});
    benchmark::DoNotOptimize(lastdata->LeerNroRegistros());
  }
  state.SetItemsProcessed(state.iterations() * kFilas * 2);
}
BENCHMARK(BM_ApilarCuatroColumnasEnBloquesDeDos)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExpandirDiezNivelesEnMilGrupos(benchmark::State& state) {
  Principal();
  auto op = Operador({2}, {6}, {7});
  for (auto _ : state) {
    // Two variables would ask nothing; one asks through the headless UI, which answers No.
    ExpandirFilasComoColumnas(*op);
    benchmark::DoNotOptimize(lastdata->LeerNroRegistros());
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}
BENCHMARK(BM_ExpandirDiezNivelesEnMilGrupos)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CasosUnicosDeDosVariables(benchmark::State& state) {
  Principal();
  auto op = Operador({8, 9}, {});
  for (auto _ : state) {
    GenerarTablaDeCasosUnicos(*op);
    benchmark::DoNotOptimize(lastdata->LeerNroRegistros());
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}
BENCHMARK(BM_CasosUnicosDeDosVariables)->Unit(benchmark::kMillisecond)->Iterations(3);

void Particionar(benchmark::State& state, TSalidaParticion salida) {
  Principal();
  QTemporaryDir carpeta;
  auto op = Operador({6}, {});
  for (auto _ : state) {
    IdentificarGruposDeParticion(*op);
    ArchivosDeParticion archivos;
    EscribirParticiones(*op, {salida, carpeta.path().toStdString()}, archivos);
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}
void BM_ParticionarEnDiezTablas(benchmark::State& s) { Particionar(s, TSalidaParticion::Tablas); }
void BM_ParticionarEnDiezArchivosDeTexto(benchmark::State& s) {
  Particionar(s, TSalidaParticion::ArchivosDeTexto);
}
BENCHMARK(BM_ParticionarEnDiezTablas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ParticionarEnDiezArchivosDeTexto)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_RESHAPE_TABLES_BENCH_R}; });
}

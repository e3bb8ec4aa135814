// The category recoding tools on a table of 1,000,000 rows, from the table through the run
// back into the table: the indicator columns of a 5-level column, two columns pasted with
// ".", "A_1" values split by "_" into two columns, and a 5-code column recoded into category
// names. bench/category_recoding_bench.R times R (model.matrix, paste, strsplit, factor) on
// the same data in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/operator_roles.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "datamgmt/category_codes.h"
#include "datamgmt/compound_categories.h"
#include "datamgmt/indicator_columns.h"
#include "datamgmt/pasted_columns.h"
#include "tests/data/table/table_fixture.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;

// Row i: f = "L" (i mod 5 + 1); a = "a" (i mod 7); b = "b" (i mod 11); t = letter (i mod 5)
// "_" (i mod 3); x = i mod 5 + 1, as the R code computes them.
struct Tabla : prueba::TablaDePrueba {
  Tabla() : TablaDePrueba(5, kFilas) {
    const TTipoDato tipos[] = {tdCategoria, tdCategoria, tdCategoria, tdCategoria, tdEntero};
    const char* etiquetas[] = {"f", "a", "b", "t", "x"};
    for (int j = 1; j <= 5; ++j) {
      tabla->LeerColumnas(j)->setTipoDato(tipos[j - 1]);
      tabla->GrabarEtiqueta(j, etiquetas[j - 1]);
    }
    for (int i = 1; i <= kFilas; ++i) {
      tabla->LeerColumnas(1)->SetString(i, "L" + std::to_string(i % 5 + 1));
      tabla->LeerColumnas(2)->SetString(i, "a" + std::to_string(i % 7));
      tabla->LeerColumnas(3)->SetString(i, "b" + std::to_string(i % 11));
      tabla->LeerColumnas(4)->SetString(
          i, std::string(1, static_cast<char>('A' + i % 5)) + "_" + std::to_string(i % 3));
      tabla->LeerColumnas(5)->SetString(i, std::to_string(i % 5 + 1));
    }
  }
};

Tabla& LaTabla() {
  static Tabla t;
  return t;
}

// An operator on the table whose Y role takes the columns, every row selected.
std::unique_ptr<TOperGen> Operador(std::initializer_list<int> columnas) {
  auto op = std::make_unique<TOperGen>();
  op->setFuenteDatos(LaTabla().tabla.get());
  for (int j : columnas) banco::Rol(*op, op->ListaY, j);
  op->SeleccionarRegistros();
  return op;
}

// The columns a round added go, untimed, so every round works on the same table.
void QuitarDesde(benchmark::State& state, int primera) {
  state.PauseTiming();
  TGrilla& t = *LaTabla().tabla;
  while (t.LeerNroCampos() >= primera) t.EliminarColumna(t.LeerNroCampos());
  state.ResumeTiming();
}

void BM_IndicadoresDeCincoNiveles(benchmark::State& state) {
  const int columnas = LaTabla().tabla->LeerNroCampos();
  for (auto _ : state) {
    auto op = Operador({1});
    CrearVariablesDummy(*op, armarlistasdetratamientos(*op), {});
    QuitarDesde(state, columnas + 1);
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_PegarDosColumnasConPunto(benchmark::State& state) {
  const int columnas = LaTabla().tabla->LeerNroCampos();
  for (auto _ : state) {
    auto op = Operador({2, 3});
    CruzarColumnas(*op, {});
    QuitarDesde(state, columnas + 1);
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_SepararPorPosicion(benchmark::State& state) {
  TGrilla& t = *LaTabla().tabla;
  for (auto _ : state) {
    auto op = Operador({4});
    SepararCategorias(*op, {});
    // The two new columns stand right after "t".
    state.PauseTiming();
    t.EliminarColumna(6);
    t.EliminarColumna(5);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_CodigosACategorias(benchmark::State& state) {
  TGrilla& t = *LaTabla().tabla;
  const int columnas = t.LeerNroCampos();
  for (auto _ : state) {
    TablaDeCodigos codigos = CodigosDeLaColumna(t, 5);
    codigos.categorias = {"uno", "dos", "tres", "cuatro", "cinco"};
    AsignarCategorias(t, 5, codigos, {"Cat_x", true, 0});
    QuitarDesde(state, columnas + 1);
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

BENCHMARK(BM_IndicadoresDeCincoNiveles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PegarDosColumnasConPunto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SepararPorPosicion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodigosACategorias)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_CATEGORY_RECODING_BENCH_R}; });
}

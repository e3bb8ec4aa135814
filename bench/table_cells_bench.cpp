// A table of 1,000,000 rows: reading a column as the vector an analysis starts from, and
// fitting the column widths as a data window does after opening a table.
#include <benchmark/benchmark.h>

#include <QtCore/QtGlobal>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/services/number_conversion.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;

// Real values with two decimals, a few empty cells, a categorical column of 12 levels and an
// integer column, from a fixed seed; cells are stored as a file reader stores them.
struct Tabla : prueba::TablaDePrueba {
  Tabla() : TablaDePrueba(3, kFilas) {
    TColumnaGrilla* real = tabla->LeerColumnas(1);
    TColumnaGrilla* categoria = tabla->LeerColumnas(2);
    TColumnaGrilla* entero = tabla->LeerColumnas(3);
    real->setTipoDato(tdReal);
    real->setDecimales(2);
    categoria->setTipoDato(tdCategoria);
    entero->setTipoDato(tdEntero);
    std::uint32_t semilla = 2024;
    for (int i = 1; i <= kFilas; ++i) {
      semilla = semilla * 134775813u + 1;
      const double x = (semilla >> 8) / 1677.7216 - 2500;
      real->SetString(i, i % 1000 == 0 ? "" : RtlFormat::EscribirFijo(x, 2, '.'));
      categoria->SetString(i, "Tratamiento " + std::to_string(semilla % 12));
      entero->SetString(i, std::to_string(semilla % 100000));
    }
  }
};

Tabla& LaTabla() {
  static Tabla t;
  return t;
}

void LeerColumna(benchmark::State& state, int j) {
  TGrilla& t = *LaTabla().tabla;
  std::vector<double> valores(kFilas);
  for (auto _ : state) {
    for (int i = 1; i <= kFilas; ++i) valores[i - 1] = t.LeerValor(Row{i}, Col{j});
    benchmark::DoNotOptimize(valores.data());
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_LeerColumnaReal(benchmark::State& s) { LeerColumna(s, 1); }
void BM_LeerColumnaCategorica(benchmark::State& s) { LeerColumna(s, 2); }

// The categories are rebuilt from the cells each time, as after an edit.
void BM_ReconstruirCategorias(benchmark::State& state) {
  TGrilla& t = *LaTabla().tabla;
  for (auto _ : state) {
    t.LeerColumnas(2)->setcategoriasmodificadas(true);
    benchmark::DoNotOptimize(t.LeerCategorias(2).Count());
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_AjustarAnchoColumnas(benchmark::State& state) {
  TGrilla& t = *LaTabla().tabla;
  for (auto _ : state) {
    t.LeerColumnas(2)->setcategoriasmodificadas(true);
    t.AjustarAnchoColumnas();
    benchmark::DoNotOptimize(t.getAnchoColumna(1));
  }
}

// Code writing a column of results, each cell through the direct path.
void BM_GrabarColumnaPorCodigo(benchmark::State& state) {
  TGrilla& t = *LaTabla().tabla;
  const TColumnaGrilla* real = t.LeerColumnas(1);
  std::vector<std::string> textos(kFilas);
  for (int i = 1; i <= kFilas; ++i) textos[i - 1] = real->Strings(i);
  for (auto _ : state)
    for (int i = 1; i <= kFilas; ++i) t.grabarceldadirecta(Row{i}, Col{1}, textos[i - 1]);
  state.SetItemsProcessed(state.iterations() * kFilas);
}

BENCHMARK(BM_LeerColumnaReal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeerColumnaCategorica)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReconstruirCategorias)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AjustarAnchoColumnas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrabarColumnaPorCodigo)->Unit(benchmark::kMillisecond);

}  // namespace

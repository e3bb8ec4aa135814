// The data window's column commands on a table of 1,000,000 rows, each one undo step:
// colouring whole rows (every row but the first, all columns) and deleting 10 of 20 columns.
// No R counterpart does either.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/undo.h"
#include "data/window/row_column_commands.h"
#include "tests/data/table/table_fixture.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;

std::unique_ptr<prueba::TablaDePrueba> NuevaTabla(int columnas) {
  auto t = std::make_unique<prueba::TablaDePrueba>(columnas, kFilas);
  for (int j = 1; j <= columnas; ++j) {
    TColumnaGrilla* c = (*t)->LeerColumnas(j);
    c->setTipoDato(tdReal);
    for (int i = 1; i <= kFilas; ++i) c->SetString(i, std::to_string(i % 977));
  }
  return t;
}

void BM_ColorearFilasEnteras(benchmark::State& state) {
  const auto t = NuevaTabla(3);
  TGrilla& tabla = **t;
  tabla.Setselection({1, 2, 3, kFilas});
  TColor color = 0x0000FF;
  for (auto _ : state) {
    ColorearSeleccion(tabla, color);
    color ^= 0x00FF00;
  }
  if (tabla.GetColorFila(kFilas) != (color ^ 0x00FF00)) state.SkipWithError("rows not coloured");
  state.SetItemsProcessed(state.iterations() * (kFilas - 1));
}
BENCHMARK(BM_ColorearFilasEnteras)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EliminarDiezDeVeinteColumnas(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto t = NuevaTabla(20);
    TGrilla& tabla = **t;
    tabla.Setselection({6, 1, 15, kFilas});
    state.ResumeTiming();
    EliminarColumnasSeleccionadas(tabla);
    state.PauseTiming();
    if (tabla.LeerNroCampos() != 10) state.SkipWithError("columns not deleted");
    t.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EliminarDiezDeVeinteColumnas)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

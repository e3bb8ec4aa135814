// Row operations on a table of 1,000,000 rows and 3 columns: deleting and inserting blocks of
// rows, single rows, the inactive rows, and undoing a deletion.
#include <benchmark/benchmark.h>

#include <QtCore/QtGlobal>
#include <memory>
#include <string>

#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "data/table/undo.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;

struct Tabla : prueba::TablaDePrueba {
  Tabla() : TablaDePrueba(3, kFilas) {
    for (int j = 1; j <= 3; ++j) {
      TColumnaGrilla* c = tabla->LeerColumnas(j);
      c->setTipoDato(j == 3 ? tdCategoria : tdReal);
      for (int i = 1; i <= kFilas; ++i)
        c->SetString(i, j == 3 ? "Tratamiento " + std::to_string(i % 12) : std::to_string(i));
    }
  }
};

Tabla& LaTabla() {
  static Tabla t;
  return t;
}

// n rows deleted from the middle (with recording off, as code deletes them).
void BM_EliminarFila(benchmark::State& state) {
  TGrilla& t = *LaTabla().tabla;
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    t.EliminarFila(kFilas / 2, n);
    state.PauseTiming();
    t.AgregarFilas(n);
    state.ResumeTiming();
  }
}

void BM_InsertarFila(benchmark::State& state) {
  TGrilla& t = *LaTabla().tabla;
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    t.InsertarFila(2, n);
    state.PauseTiming();
    t.EliminarFila(2, n);
    state.ResumeTiming();
  }
}

// One row near the top: the rest of every column moves up once.
void BM_EliminarFilaNumero(benchmark::State& state) {
  TGrilla& t = *LaTabla().tabla;
  for (auto _ : state) {
    t.EliminarFilaNumero(2);
    state.PauseTiming();
    t.AgregarUnaFila();
    state.ResumeTiming();
  }
}

// Every 10th row inactive: 100,000 rows deleted in one pass.
void BM_EliminarFilasDesactivadas(benchmark::State& state) {
  TGrilla& t = *LaTabla().tabla;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 10; i <= kFilas; i += 10) t.SetFilaSeleccionada(i, false);
    state.ResumeTiming();
    t.eliminarFilasDesactivadas();
    state.PauseTiming();
    t.AgregarFilas(kFilas - t.LeerNroRegistros());
    t.UndobufferList->limpiar();  // drop the empty step it opened
    state.ResumeTiming();
  }
}

// Deleting 1,000 rows as one undo step (3,000 cells recorded), then undoing it.
void BM_DeshacerEliminarFila(benchmark::State& state) {
  TGrilla& t = *LaTabla().tabla;
  for (auto _ : state) {
    t.beginundo();
    t.EliminarFila(kFilas / 2, 1000);
    t.EndUndo();
    t.Undo();
  }
}

BENCHMARK(BM_EliminarFila)->Arg(1)->Arg(1000)->Arg(500000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertarFila)->Arg(1)->Arg(1000)->Arg(500000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EliminarFilaNumero)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EliminarFilasDesactivadas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeshacerEliminarFila)->Unit(benchmark::kMillisecond);

}  // namespace

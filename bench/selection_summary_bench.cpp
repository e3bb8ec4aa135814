// A table of 1,000,000 rows: the selection summary that the status line recomputes while the
// user selects, the fill down of a column with gaps, and the sort of the rows by a key.
#include <benchmark/benchmark.h>

#include <QtCore/QtGlobal>
#include <QtGui/QGuiApplication>
#include <cstdint>
#include <memory>
#include <string>

#include "core/services/number_conversion.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "data/table/sort_key.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;

// Real values with two decimals and a few empty cells, 12 categories, integers, dates, and a
// categorical column with one text every 100 rows, from a fixed seed; cells are stored as a
// file reader stores them. Every 50th row is inactive.
struct Tabla : prueba::TablaDePrueba {
  Tabla() : TablaDePrueba(5, kFilas) {
    const TTipoDato tipos[] = {tdReal, tdCategoria, tdEntero, tdfecha, tdCategoria};
    for (int j = 1; j <= 5; ++j) tabla->LeerColumnas(j)->setTipoDato(tipos[j - 1]);
    tabla->LeerColumnas(1)->setDecimales(2);
    std::uint32_t semilla = 2024;
    for (int i = 1; i <= kFilas; ++i) {
      semilla = semilla * 134775813u + 1;
      const double x = (semilla >> 8) / 1677.7216 - 2500;
      tabla->LeerColumnas(1)->SetString(i, i % 1000 == 0 ? "" : RtlFormat::EscribirFijo(x, 2, '.'));
      tabla->LeerColumnas(2)->SetString(i, "Tratamiento " + std::to_string(semilla % 12));
      tabla->LeerColumnas(3)->SetString(i, std::to_string(semilla % 100000));
      tabla->LeerColumnas(4)->SetString(i, std::to_string(40000 + semilla % 10000));
      if (i % 100 == 1) tabla->LeerColumnas(5)->SetString(i, "Bloque " + std::to_string(i / 100));
      if (i % 50 == 0) tabla->SetFilaSeleccionada(i, false);
    }
  }
};

Tabla& LaTabla() {
  static Tabla t;
  return t;
}

void Resumen(benchmark::State& state, int desde, int hasta) {
  TGrilla& t = *LaTabla().tabla;
  // Row 2 on: a selection of whole columns would not be scanned.
  t.Setselection({desde, 2, hasta, kFilas});
  for (auto _ : state) benchmark::DoNotOptimize(t.resumenseleccion().count);
  state.SetItemsProcessed(state.iterations() * (hasta - desde + 1) * (kFilas - 1));
}

void BM_ResumenColumnaReal(benchmark::State& s) { Resumen(s, 1, 1); }
void BM_ResumenColumnaCategorica(benchmark::State& s) { Resumen(s, 2, 2); }
void BM_ResumenColumnaEntera(benchmark::State& s) { Resumen(s, 3, 3); }
void BM_ResumenColumnaDeFechas(benchmark::State& s) { Resumen(s, 4, 4); }
void BM_ResumenTresColumnas(benchmark::State& s) { Resumen(s, 1, 3); }

// The fill writes 990,000 cells as one undo step; undoing it between runs is not timed.
void BM_RellenarHaciaAbajo(benchmark::State& state) {
  TGrilla& t = *LaTabla().tabla;
  t.Setselection({5, 1, 5, kFilas - 1});
  for (auto _ : state) {
    t.RellenarCeldasHaciaAbajo();
    state.PauseTiming();
    t.Undo();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * (kFilas - 1));
}

// Alternately descending and ascending, so that every run moves the rows.
void BM_OrdenarPorClaveNumerica(benchmark::State& state) {
  TGrilla& t = *LaTabla().tabla;
  bool asc = false;
  for (auto _ : state) {
    const TSortInfo claves[] = {{3, asc}, {1, true}};
    t.SortGridByCols(claves, false);
    asc = !asc;
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

BENCHMARK(BM_ResumenColumnaReal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResumenColumnaCategorica)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResumenColumnaEntera)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResumenColumnaDeFechas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResumenTresColumnas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RellenarHaciaAbajo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdenarPorClaveNumerica)->Unit(benchmark::kMillisecond);

}  // namespace

// Column widths are measured with fonts, which need an application object.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

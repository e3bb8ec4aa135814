// A partition of 1,000,000 cases: identifying its treatments by an integer classification
// variable of 1,000 values, and loading a dependent variable with gaps per treatment when
// every case is a treatment of its own (the loading without classification variables),
// incomplete cases deleted.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "core/numeric/stat_matrix.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/headless_grid.h"

namespace {

using namespace corvana;

constexpr int kCasos = 1000000;

// Column 1 integers 0..999, column 2 reals with two decimals and every tenth cell empty.
struct Tabla {
  Tabla() : tabla(std::make_unique<TGrilla>()) {
    tabla->SetDisplay(&grilla);
    tabla->Inicializar();
    tabla->GrabarNroRegistros(kCasos);
    for (int j = 1; j <= 2; ++j) tabla->AsignarColumna(j);
    tabla->LeerColumnas(1)->setTipoDato(tdEntero);
    tabla->LeerColumnas(2)->setTipoDato(tdReal);
    tabla->LeerColumnas(2)->setDecimales(2);
    std::uint32_t semilla = 2024;
    for (int i = 1; i <= kCasos; ++i) {
      semilla = semilla * 134775813u + 1;
      tabla->LeerColumnas(1)->SetString(i, std::to_string(semilla % 1000));
      const double y = (semilla >> 8) / 1677.7216;
      tabla->LeerColumnas(2)->SetString(i, i % 10 == 0 ? "" : RtlFormat::EscribirFijo(y, 2, '.'));
    }
  }
  GrillaSinVentana grilla;
  std::unique_ptr<TGrilla> tabla;
};

Tabla& LaTabla() {
  static Tabla t;
  return t;
}

void Rol(TOperGen& op, ListaDeRol& lista, int j) {
  auto indice = std::make_unique<TIndiceColumna>();
  indice->Setvalue(j);
  lista.Add(op.FuenteDatos()->LeerNombre(j), std::move(indice));
}

void BM_IdentificarTratamientos(benchmark::State& state) {
  TOperGen op;
  op.setFuenteDatos(LaTabla().tabla.get());
  Rol(op, op.ListaX, 1);
  op.SeleccionarRegistros();
  for (auto _ : state) {
    op.IdentificarTratamientosyGenerarIndices();
    benchmark::DoNotOptimize(op.ListaTratamientos.Count());
  }
  state.SetItemsProcessed(state.iterations() * kCasos);
}
BENCHMARK(BM_IdentificarTratamientos)->Unit(benchmark::kMillisecond);

void BM_CargarDatosPorFilaUnTratamientoPorCaso(benchmark::State& state) {
  TOperGen op;
  op.setFuenteDatos(LaTabla().tabla.get());
  Rol(op, op.ListaY, 2);
  op.SeleccionarRegistros();
  TStatMatrix data;
  for (auto _ : state) {
    op.ListaX.Clear();
    op.CargarDatosPorFila(data, 0, false, true, true);
    benchmark::DoNotOptimize(data.GetRows());
  }
  state.SetItemsProcessed(state.iterations() * kCasos);
}
BENCHMARK(BM_CargarDatosPorFilaUnTratamientoPorCaso)->Unit(benchmark::kMillisecond);

}  // namespace

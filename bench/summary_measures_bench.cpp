// Summary measures over 1,000,000 rows, 10 groups and 4 variables with every measure of the
// dialog checked: reading the columns by role, the measures per group and the finished
// result document, in both layouts. bench/summary_measures_bench.R times R on the same data.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/operator_roles.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "stats/descriptive/summary_measures.h"
#include "stats/descriptive/summary_measures_run.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;
constexpr std::int64_t kPrimos[] = {7919, 104729, 15485863, 32452843};

// Column 1 the group (1 to 10), columns 2 to 5 values with two decimals; every 997th value
// of column 2 is missing.
struct Tabla {
  Tabla() : tabla(std::make_unique<TGrilla>()) {
    tabla->SetDisplay(&grilla);
    tabla->Inicializar();
    tabla->GrabarNroRegistros(kFilas);
    for (int j = 1; j <= 5; ++j) tabla->AsignarColumna(j);
    tabla->LeerColumnas(1)->setTipoDato(tdEntero);
    for (int j = 2; j <= 5; ++j) {
      tabla->LeerColumnas(j)->setTipoDato(tdReal);
      tabla->LeerColumnas(j)->setDecimales(2);
    }
    for (std::int64_t i = 1; i <= kFilas; ++i) {
      const std::int64_t grupo = i % 10 + 1;
      tabla->LeerColumnas(1)->SetString(static_cast<int>(i), std::to_string(grupo));
      for (int j = 0; j < 4; ++j) {
        const double x = static_cast<double>((i * kPrimos[j]) % 1000003) / 100 + grupo;
        const bool falta = j == 0 && i % 997 == 0;
        tabla->LeerColumnas(j + 2)->SetString(static_cast<int>(i),
                                              falta ? "" : RtlFormat::EscribirFijo(x, 2, '.'));
      }
    }
  }
  GrillaSinVentana grilla;
  std::unique_ptr<TGrilla> tabla;
};

Tabla& LaTabla() {
  static Tabla t;
  return t;
}

using banco::Rol;

void Medidas(benchmark::State& state, TPresentacion presentacion) {
  TOpcionesMedidasResumen opciones;
  opciones.marcadas.fill(true);
  opciones.presentacion = presentacion;
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(LaTabla().tabla.get());
    Rol(op, op.ListaX, 1);
    for (int j = 2; j <= 5; ++j) Rol(op, op.ListaY, j);
    op.SeleccionarRegistros();
    MedidasResumen(op, opciones, {});
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kFilas * 4);
}

void BM_MedidasResumenHorizontal(benchmark::State& s) { Medidas(s, TPresentacion::Horizontal); }
void BM_MedidasResumenVertical(benchmark::State& s) { Medidas(s, TPresentacion::Vertical); }

}  // namespace

BENCHMARK(BM_MedidasResumenHorizontal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MedidasResumenVertical)->Unit(benchmark::kMillisecond);

// Column transformations of 1,000,000 records in 20 groups, from the table through the run
// back into the table: "Estandarizar", "Rangos" and "Acumular" of one column by group, and
// "Media" of five columns per row. Each run reads its columns once as vectors and writes its
// column with the block write. bench/column_transformations_bench.R times R (data.table) on
// the same data.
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
#include "datamgmt/column_transformations_run.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;
constexpr int kVariables = 5;
constexpr std::int64_t kMultiplicadores[kVariables] = {7919, 104729, 1299709, 15485863, 179424673};

double Valor(std::int64_t i, int v) {
  return static_cast<double>((i * kMultiplicadores[v]) % 1000003) / 100;
}

// Column 1 the group (1 to 20), columns 2 to 6 reals with two decimals.
struct Tabla {
  Tabla() : tabla(std::make_unique<TGrilla>()) {
    tabla->SetDisplay(&grilla);
    tabla->Inicializar();
    tabla->GrabarNroRegistros(kFilas);
    for (int j = 1; j <= 1 + kVariables; ++j) tabla->AsignarColumna(j);
    tabla->LeerColumnas(1)->setTipoDato(tdEntero);
    for (int v = 0; v < kVariables; ++v) tabla->LeerColumnas(v + 2)->setTipoDato(tdReal);
    for (std::int64_t i = 1; i <= kFilas; ++i) {
      const int fila = static_cast<int>(i);
      tabla->LeerColumnas(1)->SetString(fila, std::to_string(i % 20 + 1));
      for (int v = 0; v < kVariables; ++v)
        tabla->LeerColumnas(v + 2)->SetString(fila, RtlFormat::EscribirFijo(Valor(i, v), 2, '.'));
    }
  }
  GrillaSinVentana grilla;
  std::unique_ptr<TGrilla> tabla;
};

Tabla& LaTabla() {
  static Tabla t;
  return t;
}

// One run over the whole table; "Sobrescribir" keeps the table from growing between runs.
void Corrida(benchmark::State& state, TOpcionesTransformacion o, int variables, bool porGrupo) {
  o.cbSobreEscribir = true;
  TGrilla* tabla = LaTabla().tabla.get();  // built once, outside the timing
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(tabla);
    for (int v = 0; v < variables; ++v) banco::Rol(op, op.ListaY, v + 2);
    if (porGrupo) banco::Rol(op, op.ListaX, 1);
    op.SeleccionarRegistros();
    TransformarColumnas(op, o);
    benchmark::DoNotOptimize(tabla->LeerNroCampos());
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

TOpcionesTransformacion Transformacion(TTransformacion t) {
  TOpcionesTransformacion o;
  o.transformacion = t;
  return o;
}

void BM_EstandarizarPorGrupo(benchmark::State& s) {
  Corrida(s, Transformacion(TTransformacion::Estandarizar), 1, true);
}
void BM_RangosPorGrupo(benchmark::State& s) {
  Corrida(s, Transformacion(TTransformacion::Rangos), 1, true);
}
void BM_AcumularPorGrupo(benchmark::State& s) {
  Corrida(s, Transformacion(TTransformacion::Acumular), 1, true);
}
void BM_MediaDeCincoColumnas(benchmark::State& s) {
  TOpcionesTransformacion o;
  o.combinacion = TCombinacion::Media;
  Corrida(s, o, kVariables, false);
}

}  // namespace

BENCHMARK(BM_EstandarizarPorGrupo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangosPorGrupo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AcumularPorGrupo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MediaDeCincoColumnas)->Unit(benchmark::kMillisecond);

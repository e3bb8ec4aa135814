// The principal components run on 1,000,000 records of 20 variables, every record a group of
// its own, with the two default axes: without saving the scores and with the columns "CP 1"
// and "CP 2" written into the table. bench/principal_components_bench.R then times R's
// prcomp(x, scale. = TRUE) on the same numbers in the same run.
//
// Record i, variable j (both from 1): u(i, p_j) + (j mod 4) u(i, 7919) written with six
// decimals, u(i, p) = ((i p) mod 1000003) / 1000003, p_j the primes listed below.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/deterministic_values.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/multivariate/principal_components_run.h"

namespace {

using namespace corvana;

constexpr int kRegistros = 1000000;
constexpr int kVariables = 20;
const auto& kPrimos = banco::kPrimosDeColumnas;
const auto U = banco::ValorPorPrimo;

banco::Tabla& LaTabla() {
  static banco::Tabla t = [] {
    banco::Tabla nueva;
    TGrilla& tabla = *nueva.tabla;
    tabla.GrabarNroRegistros(kRegistros);
    for (int j = 1; j <= kVariables; ++j) {
      tabla.AsignarColumna(j);
      TColumnaGrilla& c = *tabla.LeerColumnas(j);
      c.setTipoDato(tdReal);
      for (std::int64_t i = 1; i <= kRegistros; ++i)
        c.SetString(static_cast<int>(i),
                    RtlFormat::EscribirFijo(U(i, kPrimos[j - 1]) + (j % 4) * U(i, 7919), 6, '.'));
    }
    return nueva;
  }();
  return t;
}

void Correr(benchmark::State& estado, bool guardar) {
  TGrilla& tabla = *LaTabla().tabla;
  TOpcionesACP opciones;
  opciones.guardarEjes = guardar;
  for (auto _ : estado) {
    TOperGen op;
    op.setFuenteDatos(&tabla);
    op.Resultado = std::make_unique<TResultado>();
    for (int j = 1; j <= kVariables; ++j) banco::Rol(op, op.ListaY, j);
    op.SeleccionarRegistros();
    ComponentesPrincipales(op, opciones, {});
    if (op.Error) estado.SkipWithError(op.ErrorMessage.c_str());
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

void BM_ComponentesPrincipalesSinGuardar(benchmark::State& s) { Correr(s, false); }
void BM_ComponentesPrincipalesGuardandoDosEjes(benchmark::State& s) { Correr(s, true); }
BENCHMARK(BM_ComponentesPrincipalesSinGuardar)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ComponentesPrincipalesGuardandoDosEjes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_PRINCIPAL_COMPONENTS_BENCH_R}; });
}

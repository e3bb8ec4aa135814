// The canonical correlations of 1,000,000 records of 5 + 5 variables, and the multivariate
// descriptive statistics of 1,000,000 records of 10 variables in 10 groups with every matrix
// and the mean vectors. bench/multivariate_descriptives_bench.R then times R's cancor(x, y)
// and cov() per group with cov2cor() on the same numbers in the same run.
//
// Record i, variable j (both from 1): u(i, p_j) + (j mod 4) u(i, 7919) written with six
// decimals, u(i, p) = ((i p) mod 1000003) / 1000003, p_j the primes listed below; the group
// of record i is i mod 10.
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
#include "stats/multivariate/canonical_correlation_run.h"
#include "stats/multivariate/multivariate_descriptives_run.h"

namespace {

using namespace corvana;

constexpr int kRegistros = 1000000;
constexpr int kVariables = 10;
const auto& kPrimos = banco::kPrimosDeColumnas;
const auto U = banco::ValorPorPrimo;

banco::Tabla& LaTabla() {
  static banco::Tabla t = [] {
    banco::Tabla nueva;
    TGrilla& tabla = *nueva.tabla;
    tabla.GrabarNroRegistros(kRegistros);
    for (int j = 1; j <= kVariables + 1; ++j) {
      tabla.AsignarColumna(j);
      TColumnaGrilla& c = *tabla.LeerColumnas(j);
      c.setTipoDato(j <= kVariables ? tdReal : tdEntero);
      for (std::int64_t i = 1; i <= kRegistros; ++i)
        c.SetString(static_cast<int>(i),
                    j <= kVariables ? RtlFormat::EscribirFijo(
                                          U(i, kPrimos[j - 1]) + (j % 4) * U(i, 7919), 6, '.')
                                    : std::to_string(i % 10));
    }
    return nueva;
  }();
  return t;
}

void BM_CorrelacionesCanonicas(benchmark::State& estado) {
  TGrilla& tabla = *LaTabla().tabla;
  for (auto _ : estado) {
    TOperGen op;
    op.setFuenteDatos(&tabla);
    op.Resultado = std::make_unique<TResultado>();
    for (int j = 1; j <= 5; ++j) banco::Rol(op, op.ListaY, j);
    for (int j = 6; j <= 10; ++j) banco::Rol(op, op.ListaZ, j);
    op.SeleccionarRegistros();
    CorrelacionesCanonicas(op, {});
    if (op.Error) estado.SkipWithError(op.ErrorMessage.c_str());
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

void BM_DescriptivaMultivariadaEnDiezGrupos(benchmark::State& estado) {
  TGrilla& tabla = *LaTabla().tabla;
  TOpcionesDescriptivaMultivariada opciones;
  opciones.matrices.fill(true);
  opciones.vectorMedio = true;
  for (auto _ : estado) {
    TOperGen op;
    op.setFuenteDatos(&tabla);
    op.Resultado = std::make_unique<TResultado>();
    for (int j = 1; j <= kVariables; ++j) banco::Rol(op, op.ListaY, j);
    banco::Rol(op, op.ListaX, kVariables + 1);
    op.SeleccionarRegistros();
    DescriptivaMultivariada(op, opciones);
    if (op.Error) estado.SkipWithError(op.ErrorMessage.c_str());
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

BENCHMARK(BM_CorrelacionesCanonicas)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DescriptivaMultivariadaEnDiezGrupos)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])", [] {
    return QStringList{CORVANA_MULTIVARIATE_DESCRIPTIVES_BENCH_R};
  });
}

// Linear discriminant analysis of 1,000,000 records of 10 variables in 5 groups, the whole run
// from the columns read by role to the finished result document with the classification table
// (the groups identified, the SSCP matrices, Box's test, the canonical functions, every
// record's scores and class). bench/linear_discriminant_bench.R times MASS::lda(x, g) and its
// predict() on the same data afterwards.
//
// Record i (from 1) in group i mod 5; variable j (1 to 10)
// ((7919 i + 104729 j) mod 1000003 mod 10000) / 1000 + (i mod 5) j / 10, written with three
// decimals.
#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <cstdint>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/multivariate/linear_discriminant.h"

namespace {

using namespace corvana;

constexpr int kRegistros = 1000000;
constexpr int kVariables = 10;

double Valor(std::int64_t i, std::int64_t j) {
  return static_cast<double>((i * 7919 + j * 104729) % 1000003 % 10000) / 1000 +
         static_cast<double>((i % 5) * j) / 10;
}

// Column 1 the group ("0" ... "4"), columns 2 to 11 the variables; built once, outside the
// timings.
banco::Tabla& TablaDeGrupos() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kRegistros);
    for (int c = 1; c <= kVariables + 1; ++c) tabla.AsignarColumna(c);
    tabla.LeerColumnas(1)->setTipoDato(tdCategoria);
    for (int c = 2; c <= kVariables + 1; ++c) {
      tabla.LeerColumnas(c)->setTipoDato(tdReal);
      tabla.LeerColumnas(c)->setDecimales(3);
    }
    for (int i = 1; i <= kRegistros; ++i) {
      tabla.LeerColumnas(1)->SetString(i, std::to_string(i % 5));
      for (int j = 1; j <= kVariables; ++j)
        tabla.LeerColumnas(j + 1)->SetString(i, RtlFormat::EscribirFijo(Valor(i, j), 3, '.'));
    }
    return b;
  }();
  return t;
}

void BM_AnalisisDiscriminanteLineal(benchmark::State& state) {
  TablaDeGrupos();
  TOpcionesDiscriminanteLineal opciones;
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(TablaDeGrupos().tabla.get());
    banco::Rol(op, op.ListaX, 1);
    for (int c = 2; c <= kVariables + 1; ++c) banco::Rol(op, op.ListaY, c);
    op.SeleccionarRegistros();
    TDiscriminanteLineal::IdentificarGrupos(op);
    TDiscriminanteLineal d(op);
    if (!d.execute(opciones)) state.SkipWithError("the run stopped");
    state.counters["mu1"] = d.mu.Getvalue(1);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_AnalisisDiscriminanteLineal)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_LINEAR_DISCRIMINANT_BENCH_R}; });
}

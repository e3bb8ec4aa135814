// The multivariate analysis-of-variance run on 100,000 records: A (5 levels) × B (4 levels),
// three responses, the full model A, B, A*B, from the columns read by role to the finished
// result document with the four criteria's tables. bench/manova_bench.R times R's
// summary(manova(y ~ A * B)) and car::Anova(type = "III") on the same data afterwards.
//
// Record i (from 1): A = "a" (i mod 5), B = "b" ((i div 5) mod 4), response j (1 to 3)
// valor(i, j) 10 + (i mod 5) j / 10 + ((i div 5) mod 4) / 5, written with four decimals.
#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <cstdint>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/deterministic_values.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/multivariate/manova_run.h"

namespace {

using namespace corvana;

constexpr int kRegistros = 100000;
constexpr int kRespuestas = 3;

double Respuesta(std::int64_t i, std::int64_t j) {
  return banco::ValorDeterminista(i, j) * 10 + static_cast<double>((i % 5) * j) / 10 +
         static_cast<double>((i / 5) % 4) / 5;
}

// Columns 1 and 2 the factors, 3 to 5 the responses; built once, outside the timings.
banco::Tabla& TablaDeDosFactores() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kRegistros);
    for (int c = 1; c <= kRespuestas + 2; ++c) tabla.AsignarColumna(c);
    tabla.LeerColumnas(1)->setTipoDato(tdCategoria);
    tabla.LeerColumnas(2)->setTipoDato(tdCategoria);
    tabla.GrabarEtiqueta(1, "A");
    tabla.GrabarEtiqueta(2, "B");
    for (int c = 3; c <= kRespuestas + 2; ++c) {
      tabla.LeerColumnas(c)->setTipoDato(tdReal);
      tabla.LeerColumnas(c)->setDecimales(4);
      tabla.GrabarEtiqueta(c, "y" + std::to_string(c - 2));
    }
    for (std::int64_t i = 1; i <= kRegistros; ++i) {
      const auto r = static_cast<int>(i);
      tabla.LeerColumnas(1)->SetString(r, "a" + std::to_string(i % 5));
      tabla.LeerColumnas(2)->SetString(r, "b" + std::to_string((i / 5) % 4));
      for (int j = 1; j <= kRespuestas; ++j)
        tabla.LeerColumnas(j + 2)->SetString(r, RtlFormat::EscribirFijo(Respuesta(i, j), 4, '.'));
    }
    return b;
  }();
  return t;
}

void BM_AnalisisDeLaVarianzaMultivariado(benchmark::State& state) {
  TablaDeDosFactores();
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(TablaDeDosFactores().tabla.get());
    banco::Rol(op, op.ListaX, 1);
    banco::Rol(op, op.ListaX, 2);
    for (int c = 3; c <= kRespuestas + 2; ++c) banco::Rol(op, op.ListaY, c);
    op.SeleccionarRegistros();
    op.Resultado = std::make_unique<TResultado>();
    TManova manova;
    manova.ConfigurarOperador(op);
    manova.opciones.Modelo = {"A", "B", "A*B"};
    manova.MetodoAlgoritmo(op);
    if (op.Error) state.SkipWithError(op.ErrorMessage.c_str());
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kRegistros);
}
BENCHMARK(BM_AnalisisDeLaVarianzaMultivariado)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_MANOVA_BENCH_R}; });
}

// The calculator's command IMC = [peso]/([altura]^2) end to end on a 1,000,000-row table:
// the test evaluation, the undo step, the row loop and the cell writes. R's
// d$imc <- d$peso/d$altura^2 and as.character() of it, on data of the same kind
// (bench/formula_calculator_bench.R), are timed after it in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/support/beside_r.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/undo.h"
#include "datamgmt/formula_calculator.h"
#include "tests/data/table/table_fixture.h"

namespace {

using namespace corvana;

constexpr int kFilasCalculadas = 1000000;

// "peso" (40 to 140) and "altura" (1.4 to 1.9) from a fixed seed; every thousandth weight
// missing.
struct TablaDeMedidas : prueba::TablaDePrueba {
  TablaDeMedidas() : TablaDePrueba(2, kFilasCalculadas) {
    for (int j = 1; j <= 2; ++j) tabla->LeerColumnas(j)->setTipoDato(tdReal);
    tabla->GrabarEtiqueta(1, "peso");
    tabla->GrabarEtiqueta(2, "altura");
    std::uint32_t semilla = 2024;
    for (int i = 1; i <= kFilasCalculadas; ++i) {
      semilla = semilla * 134775813u + 1;
      const double x = (semilla >> 8) / 167772.16;  // 0 to 100
      tabla->LeerColumnas(1)->SetString(
          i, i % 1000 == 0 ? "" : RtlFormat::EscribirFijo(40 + x, 2, '.'));
      tabla->LeerColumnas(2)->SetString(i, RtlFormat::EscribirFijo(1.4 + x / 200, 3, '.'));
    }
  }
};

void BM_ComandoIMC(benchmark::State& state) {
  TablaDeMedidas t;
  lastdata = t.tabla.get();
  TCalculadoraDeFormulas calculadora;
  const std::vector<std::string> listadas{"peso", "altura"};
  for (auto _ : state) {
    benchmark::DoNotOptimize(calculadora.calcular("IMC = [peso]/([altura]^2)", listadas));
    state.PauseTiming();
    t->UndobufferList->limpiar();
    state.ResumeTiming();
  }
  lastdata = nullptr;
  state.SetItemsProcessed(state.iterations() * kFilasCalculadas);
}
BENCHMARK(BM_ComandoIMC)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_FORMULA_CALCULATOR_BENCH_R}; });
}

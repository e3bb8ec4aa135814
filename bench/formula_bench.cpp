// A formula evaluated over every row of a 1,000,000-row table, as the calculator fills a
// column: the text is parsed anew at every row and its names are bound to the columns once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/formula/fat_expression.h"
#include "core/services/number_conversion.h"
#include "data/table/formula_binding.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;

// Two real columns, "peso" and "altura", from a fixed seed; a few cells empty.
struct Tabla : prueba::TablaDePrueba {
  Tabla() : TablaDePrueba(2, kFilas) {
    for (int j = 1; j <= 2; ++j) tabla->LeerColumnas(j)->setTipoDato(tdReal);
    tabla->GrabarEtiqueta(1, "peso");
    tabla->GrabarEtiqueta(2, "altura");
    std::uint32_t semilla = 2024;
    for (int i = 1; i <= kFilas; ++i) {
      semilla = semilla * 134775813u + 1;
      const double x = (semilla >> 8) / 16777.216;
      tabla->LeerColumnas(1)->SetString(i, i % 1000 == 0 ? "" : RtlFormat::EscribirFijo(x, 2, '.'));
      tabla->LeerColumnas(2)->SetString(i, RtlFormat::EscribirFijo(x / 7 + 1, 3, '.'));
    }
  }
};

Tabla& LaTabla() {
  static Tabla t;
  return t;
}

void EvaluarColumna(benchmark::State& state, const std::string& formula) {
  TGrilla& t = *LaTabla().tabla;
  std::vector<double> valores(kFilas);
  for (auto _ : state) {
    TFatExpression e;
    EnlazarConTabla(e, &t);
    e.ParseString(formula);
    for (int i = 1; i <= kFilas; ++i) {
      e.registro(i);
      valores[i - 1] = e.ParseValue();
    }
    benchmark::DoNotOptimize(valores.data());
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_FormulaSimple(benchmark::State& s) { EvaluarColumna(s, "peso*2+altura"); }
void BM_FormulaConFunciones(benchmark::State& s) {
  EvaluarColumna(s, "raiz(peso)+log10(altura)*2-max(peso;altura;%2)");
}
void BM_FormulaEstadistica(benchmark::State& s) {
  EvaluarColumna(s, "media(peso;altura;[peso]*2)+densnormal(altura;0;4)");
}

BENCHMARK(BM_FormulaSimple)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormulaConFunciones)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormulaEstadistica)->Unit(benchmark::kMillisecond);

}  // namespace

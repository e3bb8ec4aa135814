// The data window's multi-key row sort on a 1,000,000-row table: a categorical key of 12
// categories ascending, then a real key descending inside each category.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/services/number_conversion.h"
#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "data/table/row_sort.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;

struct Tabla {
  Tabla() : tabla(std::make_unique<TGrilla>()) {
    tabla->SetDisplay(&grilla);
    tabla->Inicializar();
    tabla->GrabarNroRegistros(kFilas);
    for (int j = 1; j <= 3; ++j) tabla->AsignarColumna(j);
    tabla->GrabarNroCampos(3);
    std::uint32_t semilla = 2024;
    TColumnaGrilla* categorias = tabla->LeerColumnas(1);
    TColumnaGrilla* reales = tabla->LeerColumnas(2);
    TColumnaGrilla* enteros = tabla->LeerColumnas(3);
    categorias->setTipoDato(tdCategoria);
    reales->setTipoDato(tdReal);
    enteros->setTipoDato(tdEntero);
    for (int i = 1; i <= kFilas; ++i) {
      semilla = semilla * 134775813u + 1;
      categorias->SetString(i, "Tratamiento " + std::to_string(semilla % 12));
      reales->SetString(i, RtlFormat::EscribirFijo((semilla >> 8) / 1677.7216 - 2500, 2, '.'));
      enteros->SetString(i, std::to_string(i));
    }
  }
  GrillaSinVentana grilla;
  std::unique_ptr<TGrilla> tabla;
};

void BM_OrdenarDosClaves(benchmark::State& estado) {
  const TSortInfo claves[] = {{1, true}, {2, false}};
  for (auto _ : estado) {
    estado.PauseTiming();
    auto t = std::make_unique<Tabla>();
    TOrdenadorDeFilas o;
    o.FGrilla = t->tabla.get();
    estado.ResumeTiming();
    o.Ordenar(claves);
    estado.PauseTiming();
    t.reset();  // freeing the table is not part of the sort
    estado.ResumeTiming();
  }
}
BENCHMARK(BM_OrdenarDosClaves)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

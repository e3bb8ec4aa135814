// Frequency tables of 1,000,000 records: a real column into 20 custom classes and into the
// automatic 19, from the table through the run to the result document, the counting alone
// on the vector, a categorical column of 50,000 distinct texts, and the 20 classes with a
// Weibull fitted by maximum likelihood (expected frequencies, chi-square and p).
// bench/frequency_table_bench.R times R's table(cut(...)), table(x) and
// MASS::fitdistr(x, "weibull") with table(cut(...)) on the same data.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/operator_roles.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "stats/descriptive/frequency_fit.h"
#include "stats/descriptive/frequency_table.h"
#include "stats/descriptive/frequency_tables_run.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;
constexpr int kTextos = 50000;

double Valor(std::int64_t i) { return static_cast<double>((i * 7919) % 1000003) / 100; }

// Column 1 reals with two decimals, column 2 one of 50,000 texts.
struct Tabla {
  Tabla() : tabla(std::make_unique<TGrilla>()) {
    tabla->SetDisplay(&grilla);
    tabla->Inicializar();
    tabla->GrabarNroRegistros(kFilas);
    for (int j = 1; j <= 2; ++j) tabla->AsignarColumna(j);
    tabla->LeerColumnas(1)->setTipoDato(tdReal);
    tabla->LeerColumnas(1)->setDecimales(2);
    tabla->LeerColumnas(2)->setTipoDato(tdCategoria);
    for (std::int64_t i = 1; i <= kFilas; ++i) {
      tabla->LeerColumnas(1)->SetString(static_cast<int>(i),
                                        RtlFormat::EscribirFijo(Valor(i), 2, '.'));
      tabla->LeerColumnas(2)->SetString(static_cast<int>(i),
                                        "c" + std::to_string((i * 104729) % kTextos));
    }
  }
  GrillaSinVentana grilla;
  std::unique_ptr<TGrilla> tabla;
};

Tabla& LaTabla() {
  static Tabla t;
  return t;
}

// Accepts at once with fixed options.
class Dialogo final : public TDialogoDeFrecuencias {
 public:
  void Proponer(const TVariableDeFrecuencias& v) override { variable = v; }
  bool Mostrar() override { return true; }
  TOpcionesTablaDeFrecuencias Opciones() const override { return opciones; }
  TOpcionesTablaDeFrecuencias opciones;
  TVariableDeFrecuencias variable;
};

void Corrida(benchmark::State& state, int columna, bool personalizado, bool weibull = false) {
  Dialogo d;
  d.opciones.FAA = d.opciones.FRA = true;
  if (weibull) {
    d.opciones.distribucion = Weibull;
    d.opciones.estimar = true;
    d.opciones.EFA = d.opciones.EFR = d.opciones.EFAA = d.opciones.EFRA = true;
    d.opciones.escribirP = true;
  }
  if (personalizado) {
    d.opciones.automatico = false;
    d.opciones.nclases = 20;
    d.opciones.minimo = 0;
    d.opciones.maximo = 10000.02;
  }
  TGrilla* tabla = LaTabla().tabla.get();  // built once, outside the timing
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(tabla);
    op.Resultado = std::make_unique<TResultado>();
    banco::Rol(op, op.ListaY, columna);
    op.SeleccionarRegistros();
    TablasDeFrecuencias(op, d);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_TablaReal20Clases(benchmark::State& s) { Corrida(s, 1, true); }
void BM_TablaRealAutomatica(benchmark::State& s) { Corrida(s, 1, false); }
void BM_TablaCategorica50000Textos(benchmark::State& s) { Corrida(s, 2, false); }
void BM_AjusteWeibull20Clases(benchmark::State& s) { Corrida(s, 1, true, true); }

// The counting alone: the vector into 20 classes closed on the right.
void BM_ConteoEn20Clases(benchmark::State& state) {
  TvectorReal y;
  y.dim(kFilas);
  for (int i = 1; i <= kFilas; ++i) y.Setvalue(i, Valor(i));
  const double menor = y.minimo(), mayor = y.maximo();
  for (auto _ : state) {
    TStatMatrix F;
    F.dim(20, ColumnasDeFrecuencias);
    int casos = 0;
    double min = 0, D = 0, p = 0;
    TableOfFrecuencies(y, tdReal, false, 20, casos, min, menor, mayor, D, F, 0, {}, 0, p, true,
                       true, true, 0);
    benchmark::DoNotOptimize(casos);
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

}  // namespace

BENCHMARK(BM_ConteoEn20Clases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablaReal20Clases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablaRealAutomatica)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablaCategorica50000Textos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AjusteWeibull20Clases)->Unit(benchmark::kMillisecond);

// The month converter on 1,000,000 rows of a categorical column: month names in any case,
// with blanks around some, blanks, other spellings and abbreviations, read, looked up and
// written back as month numbers through the operator's run. bench/month_names_bench.R times
// R's match(toupper(trimws(x)), meses) on the same texts in the same run.
#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <array>
#include <cstdint>
#include <string_view>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "data/table/grid_column.h"
#include "datamgmt/month_names.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;
constexpr std::array<std::string_view, 17> kTextos = {
    "enero",     " Febrero ", "MARZO",     "abril",      "Mayo",    "junio ",
    "JULIO",     "agosto",    "setiembre", "SEPTIEMBRE", "Octubre", " noviembre",
    "DICIEMBRE", "",          "Ene",       "January",    "marzo"};

// The column of texts the run starts from, written again before every run.
void LlenarMeses(TGrilla& t) {
  TColumnaGrilla* c = t.LeerColumnas(1);
  c->setTipoDato(tdCategoria);
  for (std::int64_t i = 1; i <= kFilas; ++i)
    c->SetString(static_cast<int>(i),
                 std::string(kTextos[static_cast<std::size_t>((i * 7919) % 17)]));
}

void BM_MesesANumeros(benchmark::State& state) {
  banco::Tabla tabla;
  tabla.tabla->GrabarNroRegistros(kFilas);
  tabla.tabla->AsignarColumna(1);
  for (auto _ : state) {
    state.PauseTiming();
    LlenarMeses(*tabla.tabla);
    TOperGen op;
    op.setFuenteDatos(tabla.tabla.get());
    banco::Rol(op, op.ListaY, 1);
    op.SeleccionarRegistros();
    state.ResumeTiming();
    ConvertirMesesANumeros(op);
    benchmark::DoNotOptimize(tabla.tabla->LeerTipoDato(1));
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

}  // namespace

BENCHMARK(BM_MesesANumeros)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_MONTH_NAMES_BENCH_R}; });
}

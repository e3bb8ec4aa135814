// Correspondence analysis of 1,000,000 records, from the table through the run to the result
// document: the simple analysis of two classification variables (10 x 8 categories) and the
// multiple analysis of the Burt table of five (10, 8, 6, 5 and 4 categories).
// bench/correspondence_bench.R times R on the same data afterwards: table() of the pair with
// the svd of its standardised residuals, and table() of every pair of the five assembled into
// the Burt table with the svd of its standardised residuals.
//
// Record i (from 1), variable j (1 to 5) of k_j categories: the text "c" followed by
// (h_1 + h_j) mod k_j, with h_j = ((7919 i + 104729 j) mod 1000003) mod 3 + (i mod k_j), so
// that every pair of variables is associated.
#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "stats/multivariate/correspondence_analysis_run.h"

namespace {

using namespace corvana;

constexpr int kRegistros = 1000000;
constexpr std::array<int, 5> kCategorias = {10, 8, 6, 5, 4};

int Categoria(std::int64_t i, int j) {
  const auto h = [i](int v) {
    return ((7919 * i + 104729 * v) % 1000003) % 3 +
           i % kCategorias[static_cast<std::size_t>(v - 1)];
  };
  return static_cast<int>((h(1) + h(j)) % kCategorias[static_cast<std::size_t>(j - 1)]);
}

banco::Tabla& LaTabla() {
  static const std::unique_ptr<banco::Tabla> datos = [] {
    auto b = std::make_unique<banco::Tabla>();
    TGrilla& t = *b->tabla;
    t.GrabarNroRegistros(kRegistros);
    for (int j = 1; j <= 5; ++j) {
      t.AsignarColumna(j);
      TColumnaGrilla& c = *t.LeerColumnas(j);
      c.setTipoDato(tdCategoria);
      t.GrabarEtiqueta(j, "v" + std::to_string(j));
      for (int i = 1; i <= kRegistros; ++i) c.SetString(i, "c" + std::to_string(Categoria(i, j)));
    }
    return b;
  }();
  return *datos;
}

void Correr(benchmark::State& estado, int variables) {
  TGrilla* tabla = LaTabla().tabla.get();  // built once, outside the timing
  TOpcionesCorrespondencias o;
  o.simple = variables == 2;
  o.biplot = false;
  for (int j = 1; j <= variables; ++j) {
    std::vector<std::string>& lista = o.simple && j == 2 ? o.columnas : o.filas;
    lista.push_back("v" + std::to_string(j));
  }
  if (!o.simple) o.tablas = {true, false, false, false, false, false, false};
  for (auto _ : estado) {
    TOperGen op;
    op.setFuenteDatos(tabla);
    op.Resultado = std::make_unique<TResultado>();
    for (int j = 1; j <= variables; ++j) banco::Rol(op, op.ListaY, j);
    op.SeleccionarRegistros();
    AnalisisDeCorrespondencias(op, o, nullptr);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

void BM_Simple10x8(benchmark::State& s) { Correr(s, 2); }
void BM_Burt5Variables(benchmark::State& s) { Correr(s, 5); }
BENCHMARK(BM_Simple10x8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Burt5Variables)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_CORRESPONDENCE_BENCH_R}; });
}

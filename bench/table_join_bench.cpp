// Joining two columns of a 1,000,000-row source into a 1,000,000-row target on one integer
// key and on two, and appending a 1,000,000-row table of 5 columns below a table of one row;
// bench/table_join_bench.R times R on the same data in the same run (match(), data.table's
// join with mult = "first", rbind() of data frames and rbindlist()).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "data/table/grid_column.h"
#include "datamgmt/key_matching.h"
#include "datamgmt/table_append.h"
#include "datamgmt/table_join.h"

namespace {

using namespace corvana;

constexpr std::int64_t kFilas = 1000000;
constexpr std::int64_t kPrimo = 1000003;

// The source's row i: id a permutation of the rows, blk = id mod 7, a and b two values.
std::int64_t IdFuente(std::int64_t i) { return (i * 7919) % kPrimo; }
// The target's row i: another permutation; one row in ten carries another blk.
std::int64_t IdDestino(std::int64_t i) { return (i * 104729) % kPrimo; }
std::int64_t BlkDestino(std::int64_t i) { return (IdDestino(i) + (i % 10 == 0 ? 1 : 0)) % 7; }

void Columna(TGrilla& t, int j, const char* etiqueta, TTipoDato tipo) {
  t.AsignarColumna(j);
  t.LeerColumnas(j)->setTipoDato(tipo);
  t.GrabarEtiqueta(j, etiqueta);
}

// Source: id, blk (integers), a (real), b (integer), c (category).
banco::Tabla& Fuente() {
  static const std::unique_ptr<banco::Tabla> t = [] {
    auto r = std::make_unique<banco::Tabla>();
    TGrilla& g = *r->tabla;
    g.GrabarNroRegistros(static_cast<int>(kFilas));
    const char* etiquetas[] = {"id", "blk", "a", "b", "c"};
    const TTipoDato tipos[] = {tdEntero, tdEntero, tdReal, tdEntero, tdCategoria};
    for (int j = 1; j <= 5; ++j) Columna(g, j, etiquetas[j - 1], tipos[j - 1]);
    for (std::int64_t i = 1; i <= kFilas; ++i) {
      const int fila = static_cast<int>(i);
      g.LeerColumnas(1)->SetString(fila, std::to_string(IdFuente(i)));
      g.LeerColumnas(2)->SetString(fila, std::to_string(IdFuente(i) % 7));
      g.LeerColumnas(3)->SetString(fila, std::to_string(i / 100) + "." +
                                             std::to_string(i % 100 / 10) + std::to_string(i % 10));
      g.LeerColumnas(4)->SetString(fila, std::to_string(i % 1000));
      g.LeerColumnas(5)->SetString(fila, "g" + std::to_string(i % 20));
    }
    g.GrabarNroCampos(5);
    return r;
  }();
  return *t;
}

// Target: id, blk, and the a and b that each join overwrites, so that it does not grow.
banco::Tabla& Destino() {
  static const std::unique_ptr<banco::Tabla> t = [] {
    auto r = std::make_unique<banco::Tabla>();
    TGrilla& g = *r->tabla;
    g.GrabarNroRegistros(static_cast<int>(kFilas));
    const char* etiquetas[] = {"id", "blk", "a", "b"};
    const TTipoDato tipos[] = {tdEntero, tdEntero, tdReal, tdEntero};
    for (int j = 1; j <= 4; ++j) Columna(g, j, etiquetas[j - 1], tipos[j - 1]);
    for (std::int64_t i = 1; i <= kFilas; ++i) {
      const int fila = static_cast<int>(i);
      g.LeerColumnas(1)->SetString(fila, std::to_string(IdDestino(i)));
      g.LeerColumnas(2)->SetString(fila, std::to_string(BlkDestino(i)));
    }
    g.GrabarNroCampos(4);
    return r;
  }();
  return *t;
}

void Unir(benchmark::State& state, std::vector<int> claves) {
  TGrilla& destino = *Destino().tabla;
  TGrilla& fuente = *Fuente().tabla;
  TOpcionesUnion o;
  o.marcadas = {"a", "b"};
  o.cbsobreescribir = true;
  for (auto _ : state) {
    EmparejamientoDeClaves e;
    e.Emparejar(destino, claves, fuente);
    const int escritas = UnirTablas(e, o);
    if (escritas == 0) {
      state.SkipWithError("nothing joined");
      break;
    }
    benchmark::DoNotOptimize(escritas);
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_UnirPorUnaClave(benchmark::State& state) { Unir(state, {1}); }
BENCHMARK(BM_UnirPorUnaClave)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UnirPorDosClaves(benchmark::State& state) { Unir(state, {1, 2}); }
BENCHMARK(BM_UnirPorDosClaves)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AnexarFilas(benchmark::State& state) {
  const TGrilla& fuente = *Fuente().tabla;
  TOpcionesAnexion o;
  o.marcadas.assign(5, true);
  for (auto _ : state) {
    state.PauseTiming();
    auto destino = std::make_unique<banco::Tabla>();
    destino->tabla->GrabarNroRegistros(1);
    for (int j = 1; j <= 2; ++j) destino->tabla->AsignarColumna(j);
    state.ResumeTiming();
    AnexarFilas(*destino->tabla, fuente, o);
    if (destino->tabla->LeerNroRegistros() != kFilas + 1) {
      state.SkipWithError("rows lost");
      break;
    }
    state.PauseTiming();
    destino.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFilas * 5);
}
BENCHMARK(BM_AnexarFilas)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_TABLE_JOIN_BENCH_R}; });
}

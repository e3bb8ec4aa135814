// Saving and opening tables as the program's own table file: a million rows by 5 and by 10
// columns (reals, integers and a category), and a wide table of 20,000 columns. With
// CORVANA_CDB2_BENCH_CSV set, the million-by-10 table is also written there as CSV, for
// bench/cdb2_file_bench.R to time data.table on the same table.
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QtGlobal>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/services/number_conversion.h"
#include "data/formats/text_table_writer.h"
#include "data/table/grilla.h"
#include "bench/support/headless_table.h"
#include "data/table/headless_grid.h"

namespace {

using namespace corvana;

using banco::Tabla;

// Half the columns real with two decimals (a few empty), the others integers, the last
// categorical with 12 levels; a fixed seed.
std::unique_ptr<Tabla> TablaDe(int filas, int columnas) {
  auto t = std::make_unique<Tabla>();
  TGrilla& g = *t->tabla;
  g.GrabarNroRegistros(filas);
  g.GrabarNroCampos(columnas);
  std::uint32_t semilla = 2024;
  for (int j = 1; j <= columnas; ++j) {
    g.AsignarColumna(j);
    TColumnaGrilla* c = g.LeerColumnas(j);
    const TTipoDato tipo = j == columnas ? tdCategoria : j % 2 == 1 ? tdReal : tdEntero;
    g.GrabarTipoDato(j, tipo);
    for (int i = 1; i <= filas; ++i) {
      semilla = semilla * 134775813u + 1;
      const double x = (semilla >> 8) / 1677.7216 - 2500;
      switch (tipo) {
        case tdReal:
          c->SetString(i, i % 1000 == 0 ? "" : RtlFormat::EscribirFijo(x, 2, '.'));
          break;
        case tdEntero:
          c->SetString(i, std::to_string(semilla % 100000));
          break;
        default:
          c->SetString(i, "Tratamiento " + std::to_string(semilla % 12));
          break;
      }
    }
  }
  return t;
}

QTemporaryDir& Carpeta() {
  static QTemporaryDir carpeta;
  return carpeta;
}

// One table and its file per size, built on first use.
const std::string& ArchivoDe(int filas, int columnas, Tabla** tabla = nullptr) {
  static std::map<std::pair<int, int>, std::pair<std::unique_ptr<Tabla>, std::string>> hechos;
  auto& [t, ruta] = hechos[{filas, columnas}];
  if (!t) {
    t = TablaDe(filas, columnas);
    ruta = Carpeta().filePath(QString("t%1x%2.cdb2").arg(filas).arg(columnas)).toStdString();
    t->tabla->GuardarComoTablaCDB2(ruta);
    if (const QByteArray csv = qgetenv("CORVANA_CDB2_BENCH_CSV");
        !csv.isEmpty() && filas == 1000000 && columnas == 10) {
      OpcionesDeExportacionDeTexto comas;
      comas.separador = ",";
      comas.EdValorFaltante = "";
      EscribirTablaTXT(*t->tabla, csv.toStdString(), comas);
    }
  }
  if (tabla) *tabla = t.get();
  return ruta;
}

void BM_Guardar(benchmark::State& state) {
  const int filas = static_cast<int>(state.range(0));
  const int columnas = static_cast<int>(state.range(1));
  Tabla* t = nullptr;
  const std::string& ruta = ArchivoDe(filas, columnas, &t);
  for (auto _ : state)
    if (!t->tabla->GuardarComoTablaCDB2(ruta)) state.SkipWithError("the table was not saved");
  state.SetItemsProcessed(state.iterations() * filas * columnas);
}

void BM_Abrir(benchmark::State& state) {
  const int filas = static_cast<int>(state.range(0));
  const int columnas = static_cast<int>(state.range(1));
  const std::string& ruta = ArchivoDe(filas, columnas);
  for (auto _ : state) {
    auto t = std::make_unique<Tabla>();
    if (t->tabla->leertablaCDB2DesdeUnArchivo(ruta) != 1) state.SkipWithError("not read");
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * filas * columnas);
}

BENCHMARK(BM_Guardar)
    ->Args({1000000, 5})
    ->Args({1000000, 10})
    ->Args({50, 20000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Abrir)
    ->Args({1000000, 5})
    ->Args({1000000, 10})
    ->Args({50, 20000})
    ->Unit(benchmark::kMillisecond);

}  // namespace

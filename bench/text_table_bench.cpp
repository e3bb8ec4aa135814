// Importing a text table of 1,000,000 rows by 6 columns (integers, reals, a category and a
// date; about 76 MB of CSV) through the wizard's load and preview and the import, and
// exporting the table back as text.
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QtGlobal>
#include <QtGui/QGuiApplication>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "core/services/number_conversion.h"
#include "data/formats/text_import_wizard.h"
#include "data/formats/text_table_reader.h"
#include "data/formats/text_table_writer.h"
#include "data/table/grilla.h"
#include "bench/support/headless_table.h"
#include "data/table/headless_grid.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;

using banco::Tabla;

QTemporaryDir& Carpeta() {
  static QTemporaryDir carpeta;
  return carpeta;
}

// The CSV, written once: a fixed seed, a few empty reals and "sd" cells. With
// CORVANA_TEXT_BENCH_FILE set it is written there and kept, to time other readers on it.
const std::string& Archivo() {
  static const std::string ruta = [] {
    const QByteArray fijo = qgetenv("CORVANA_TEXT_BENCH_FILE");
    const std::string r =
        fijo.isEmpty() ? Carpeta().filePath("tabla.csv").toStdString() : fijo.toStdString();
    std::ofstream f(r, std::ios::binary);
    f << "Parcela,Rendimiento,Altura,Tratamiento,Plantas,Fecha\r\n";
    std::uint32_t semilla = 2024;
    std::string linea;
    for (int i = 1; i <= kFilas; ++i) {
      semilla = semilla * 134775813u + 1;
      const double x = (semilla >> 8) / 1677.7216 - 2500;
      linea = std::to_string(i) + ",";
      linea += i % 1000 == 0 ? std::string() : RtlFormat::EscribirFijo(x, 6, '.');
      linea += ",";
      linea += i % 997 == 0 ? std::string("sd") : RtlFormat::EscribirFijo(x / 7, 9, '.');
      linea += ",Tratamiento " + std::to_string(semilla % 12) + " Bloque " +
               std::to_string((semilla >> 4) % 8) + ",";
      linea += std::to_string(semilla % 10000000) + ",";
      linea += std::to_string(10 + semilla % 28) + "/0" + std::to_string(1 + semilla % 9) + "/2023";
      f << linea << "\r\n";
    }
    return r;
  }();
  return ruta;
}

void BM_ImportarCsv(benchmark::State& state) {
  const std::string& ruta = Archivo();
  for (auto _ : state) {
    auto t = std::make_unique<Tabla>();
    AsistenteDeTexto asistente;
    asistente.AbrirArchivo(ruta);
    LeerTablaTXT(*t->tabla, asistente.Opciones());
    if (t->tabla->LeerNroRegistros() != kFilas) state.SkipWithError("rows lost");
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kFilas * 6);
}

void BM_ExportarTexto(benchmark::State& state) {
  Tabla t;
  AsistenteDeTexto asistente;
  asistente.AbrirArchivo(Archivo());
  LeerTablaTXT(*t.tabla, asistente.Opciones());
  const std::string salida = Carpeta().filePath("salida.txt").toStdString();
  for (auto _ : state) EscribirTablaTXT(*t.tabla, salida, {});
  state.SetItemsProcessed(state.iterations() * kFilas * 6);
}

BENCHMARK(BM_ImportarCsv)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportarTexto)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// Column labels are measured in the grid's font, which needs an application object.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

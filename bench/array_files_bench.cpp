// Opening a 1,000,000-record Epi Info file of 5 fields and a 1,000,000-line MEV file of 10
// columns as tables, beside R's read.epiinfo and read.delim on the same files in the same run.
#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "data/formats/array_files_reader.h"
#include "data/formats/epi_info_reader.h"
#include "data/table/grilla.h"
#include "tests/data/formats/epi_info_test_support.h"

namespace {

using namespace corvana;

// Builds two synthetic files in memory, writes them to a temporary folder and times reading each
// into a fresh table. The benchmarks and the R script get the paths from one shared object, so
// both sides read the same bytes. Each reading must give exactly this many records, or its
// benchmark is reported as an error.
constexpr int Registros = 1000000;

// Five fields: a text, two numbers, a date and a code, one record a line, each ended by "!".
std::string ArchivoRec() {
  std::string s = prueba::ArchivoEpi({{"Nombre", 1, 10, "Productor"},
                                      {"Peso", 0, 8, "Peso"},
                                      {"Dosis", 0, 6, "Dosis"},
                                      {"Fecha", 11, 10, "Fecha"},
                                      {"Lote", 1, 4, "Lote"}},
                                     {});
  s.reserve(s.size() + static_cast<std::size_t>(Registros) * 42);
  char linea[64];
  for (int i = 0; i < Registros; ++i) {
    // The printed widths must match the fields declared above: 10 + 8 + 6 + 10 + 4 = 38
    // characters, then "!" and the line end, 41 in all. The day stops at 28, so the date is valid
    // in any month: i = 13 gives 02/14/2020 and L013.
    std::snprintf(linea, sizeof linea, "P%-9d%8.2f%6d%02d/%02d/2020L%03d!\r\n", i,
                  (i % 9973) / 7.0, i % 500, i % 12 + 1, i % 28 + 1, i % 1000);
    s += linea;
  }
  return s;
}

std::string ArchivoMev() {
  std::string s = "# a MEV file for the benchmark\r\nUID\tIA\tIB\tR\tC\tMR\tMC\tSR\tSC\tSF\r\n";
  s.reserve(static_cast<std::size_t>(Registros) * 60);
  char linea[160];
  for (int i = 0; i < Registros; ++i) {
    // R and C walk a grid of 1,000 by 1,000: i = 1234 gives row 2, column 235.
    std::snprintf(linea, sizeof linea, "%d\t%.2f\t%.2f\t%d\t%d\t%d\t%d\t%d\t%d\t%.3f\r\n", i + 1,
                  (i % 30011) * 1.37, (i % 29989) * 2.11, i / 1000 + 1, i % 1000 + 1, i % 40,
                  i % 25, i % 20 + 1, i % 20 + 1, (i % 1000) / 1000.0);
    s += linea;
  }
  return s;
}

struct Archivos {
  // Declared before the two paths because their initialisers write into this folder; it is also
  // destroyed after them, deleting the files.
  QTemporaryDir carpeta;
  std::string Escribir(const char* nombre, const std::string& bytes) {
    const std::string ruta = carpeta.filePath(nombre).toStdString();
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned. Binary mode keeps the "\r\n" endings unchanged.
    std::ofstream(ruta, std::ios::binary) << bytes;
    return ruta;
  }
  std::string rec = Escribir("campo.rec", ArchivoRec());
  std::string mev = Escribir("matriz.mev", ArchivoMev());
};

using banco::Tabla;

Archivos& LosArchivos() {
  static Archivos a;
  return a;
}

void BM_EpiInfo(benchmark::State& s) {
  for (auto _ : s) {
    Tabla t;
    if (LeerTablaEpiInfo(*t.tabla, LosArchivos().rec) != 1) s.SkipWithError("not read");
    if (t.tabla->LeerNroRegistros() != Registros) s.SkipWithError("records lost");
  }
}
void BM_Mev(benchmark::State& s) {
  for (auto _ : s) {
    Tabla t;
    LeerArchivosMEV(LosArchivos().mev, *t.tabla);
    // The reader's call yields no status here, so the row count is the only check.
    if (t.tabla->LeerNroRegistros() != Registros) s.SkipWithError("rows lost");
  }
}
BENCHMARK(BM_EpiInfo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Mev)->Unit(benchmark::kMillisecond)->Iterations(3);

const char* const CodigoR = R"(
a <- commandArgs(trailingOnly = TRUE)
veces <- 3
t1 <- system.time(for (r in 1:veces) d1 <- foreign::read.epiinfo(a[1]))[["elapsed"]] / veces
t2 <- system.time(for (r in 1:veces) d2 <- read.delim(a[2], comment.char = "#"))[["elapsed"]] / veces
cat(sprintf("R read.epiinfo: %.0f ms (%d rows)   R read.delim: %.0f ms (%d rows)   (mean of %d runs)\n",
            1000 * t1, nrow(d1), 1000 * t2, nrow(d2), veces))
)";

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, CodigoR, [] {
    // The order matters: the script takes a[1] as the Epi Info file and a[2] as the MEV file.
    return QStringList{QString::fromStdString(LosArchivos().rec),
                       QString::fromStdString(LosArchivos().mev)};
  });
}

// Reading and writing a 1,000,000 x 5 .xlsx sheet and reading a 65,535 x 5 .xls sheet as
// tables, beside readxl::read_excel and openxlsx::write.xlsx on the same files in the same run.
#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <string>

#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "data/formats/excel_table_reader.h"
#include "data/formats/excel_table_writer.h"
#include "data/table/grilla.h"
#include "tests/support/excel_doubles.h"

namespace {

using namespace corvana;

constexpr int FilasXlsx = 1000000;
constexpr int FilasXls = 65535;

// Five columns: a whole number, two reals, a text of 100 values and a code.
void Llenar(TGrilla& t, int filas) {
  t.GrabarNroRegistros(filas);
  const char* etiquetas[] = {"n", "peso", "dosis", "lote", "codigo"};
  for (int j = 1; j <= 5; ++j) {
    t.AsignarColumna(j);
    t.GrabarEtiqueta(j, etiquetas[j - 1]);
  }
  t.GrabarTipoDato(1, tdEntero);
  t.GrabarTipoDato(2, tdReal);
  t.GrabarTipoDato(3, tdReal);
  t.GrabarTipoDato(4, tdCategoria);
  t.GrabarTipoDato(5, tdEntero);
  char texto[64];
  for (int i = 1; i <= filas; ++i) {
    t.GrabarCelda(Row{i}, Col{1}, std::to_string(i));
    std::snprintf(texto, sizeof texto, "%.2f", (i % 9973) / 7.0);
    t.GrabarCelda(Row{i}, Col{2}, texto);
    std::snprintf(texto, sizeof texto, "%.6g", (i % 30011) * 1.37);
    t.GrabarCelda(Row{i}, Col{3}, texto);
    t.GrabarCelda(Row{i}, Col{4}, "L" + std::to_string(i % 100));
    t.GrabarCelda(Row{i}, Col{5}, std::to_string(i % 500));
  }
}

struct Archivos {
  QTemporaryDir carpeta;
  std::string xlsx = carpeta.filePath("tabla.xlsx").toStdString();
  std::string xls = carpeta.filePath("tabla.xls").toStdString();
  banco::Tabla grande;
  Archivos() {
    Llenar(*grande.tabla, FilasXlsx);
    banco::Tabla chica;
    Llenar(*chica.tabla, FilasXls);
    GuardarTablaXLS(*chica.tabla, xls);
    RegistrarTablasExcel();
  }
};

Archivos& LosArchivos() {
  static Archivos a;
  return a;
}

void BM_EscribirXlsx(benchmark::State& s) {
  Archivos& a = LosArchivos();
  for (auto _ : s)
    if (!GuardarTablaXLS(*a.grande.tabla, a.xlsx)) s.SkipWithError("not written");
}

template <int filas>
void Leer(benchmark::State& s, const std::string& archivo) {
  prueba::DialogoExcelInstalado dialogo;
  for (auto _ : s) {
    banco::Tabla t;
    if (Leertablaxls(*t.tabla, archivo) != 1) s.SkipWithError("not read");
    if (t.tabla->LeerNroRegistros() != filas) s.SkipWithError("rows lost");
  }
}
void BM_LeerXlsx(benchmark::State& s) { Leer<FilasXlsx>(s, LosArchivos().xlsx); }
void BM_LeerXls(benchmark::State& s) { Leer<FilasXls>(s, LosArchivos().xls); }

BENCHMARK(BM_EscribirXlsx)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LeerXlsx)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LeerXls)->Unit(benchmark::kMillisecond)->Iterations(3);

const char* const CodigoR = R"(
a <- commandArgs(trailingOnly = TRUE)
suppressPackageStartupMessages({ library(readxl); library(openxlsx) })
veces <- 2
t1 <- system.time(for (r in 1:veces) d1 <- read_excel(a[1]))[["elapsed"]] / veces
salida <- tempfile(fileext = ".xlsx")
t2 <- system.time(for (r in 1:veces) write.xlsx(d1, salida))[["elapsed"]] / veces
t3 <- system.time(for (r in 1:3) d3 <- read_excel(a[2]))[["elapsed"]] / 3
cat(sprintf("R read_excel xlsx: %.0f ms (%d rows)   write.xlsx: %.0f ms   read_excel xls: %.0f ms (%d rows)\n",
            1000 * t1, nrow(d1), 1000 * t2, 1000 * t3, nrow(d3)))
)";

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, CodigoR, [] {
    return QStringList{QString::fromStdString(LosArchivos().xlsx),
                       QString::fromStdString(LosArchivos().xls)};
  });
}

// A result with one table of 100,000 rows (a text column and four real columns) rendered
// with the table chosen for conversion, so the rendering fills a data table from the raw
// cell values; beside R's type.convert on a data frame of the same character cells.
#include <benchmark/benchmark.h>

#include <QtGui/QTextDocument>
#include <cstdint>
#include <memory>
#include <string>

#include "analysis/result_document.h"
#include "analysis/result_table.h"
#include "analysis/result_to_data_table.h"
#include "analysis/ui/result_view_qt.h"
#include "bench/support/beside_r.h"
#include "core/services/progress_window.h"
#include "tests/data/table/table_fixture.h"

namespace {

using namespace corvana;

constexpr int kFilas = 100000;

double Valor(long long i, int j) {
  return static_cast<double>((i * 7919 + j * 104729) % 1000003) / 7;
}

void Llenar(TResultado& r) {
  r.Title("Medias");
  r.BeginTable();
  for (const char* encabezado : {"Tratamiento", "Media", "D.E.", "Mín", "Máx"})
    r.AddStr(encabezado);
  for (int i = 1; i <= kFilas; ++i) {
    r.InsertNewTableRow();
    r.AddStr("Tratamiento " + std::to_string(i % 12));
    for (int j = 1; j <= 4; ++j) r.AddFloat(Valor(i, j));
  }
  r.EndTable();
}

std::unique_ptr<prueba::TablaDePrueba> destino;

void Convertir(const TTabla& tabla, const std::string& nombre) {
  destino = std::make_unique<prueba::TablaDePrueba>(2, 1);
  TBarradeProgreso progreso;
  LlenarTablaDeDatos(tabla, nombre, **destino, progreso);
}

// The rendering with the conversion, then the rendering alone for what the conversion adds.
void BM_RenderizarYConvertir(benchmark::State& state) {
  const bool convertir = state.range(0) != 0;
  TResultado r;
  Llenar(r);
  QTextDocument documento;
  VistaDeDocumentoQt vista(documento);
  InstalarConversionDeTablaDeResultados(&Convertir);
  for (auto _ : state) {
    r.previamenteformateado = false;
    if (convertir) r.TablasADatos = {"Medias"};
    r.FormatResults(vista);
  }
  InstalarConversionDeTablaDeResultados(nullptr);
  if (convertir && (!destino || (*destino)->LeerNroRegistros() != kFilas))
    state.SkipWithError("the table was not converted");
  destino.reset();
  state.SetItemsProcessed(state.iterations() * kFilas);
}

BENCHMARK(BM_RenderizarYConvertir)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

const char* const CodigoR = R"(
i <- 1:1e5
v <- function(j) format((i * 7919 + j * 104729) %% 1000003 / 7, digits = 15)
d <- data.frame(Tratamiento = paste("Tratamiento", i %% 12), Media = v(1), DE = v(2),
                Min = v(3), Max = v(4), stringsAsFactors = FALSE)
veces <- 5
t <- 1000 * median(sapply(1:veces, function(k) system.time(type.convert(d, as.is = TRUE))[["elapsed"]]))
cat(sprintf("R, type.convert(df, as.is = TRUE) on 100,000 x 5 character cells: %.0f ms\n", t))
)";

}  // namespace

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }

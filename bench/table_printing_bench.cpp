// Printing a table of 10,000 rows and 10 columns (and of a quarter of the rows, to see the
// cost follow the cells printed): laying out every page of the plan, and laying it out and
// drawing it into a PDF file.
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <QtPrintSupport/QPrinter>
#include <memory>
#include <string>

#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "data/ui/table_printer.h"

namespace {

using namespace corvana;

constexpr int kColumnas = 10;

struct Tabla {
  explicit Tabla(int filas) : tabla(std::make_unique<TGrilla>()) {
    tabla->SetDisplay(&grilla);
    tabla->Inicializar();
    tabla->FNombreTabla = "ensayo";
    tabla->FFont = QFont("DejaVu Sans", 10);
    tabla->GrabarNroRegistros(filas);
    for (int j = 1; j <= kColumnas; ++j) tabla->AsignarColumna(j);
    for (int j = 1; j <= kColumnas; ++j) {
      TColumnaGrilla* c = tabla->LeerColumnas(j);
      c->setTipoDato(j % 3 == 0 ? tdCategoria : tdReal);
      for (int i = 1; i <= filas; ++i)
        c->SetString(
            i, j % 3 == 0 ? "Tratamiento " + std::to_string(i % 12) : std::to_string(i) + ".25");
    }
    for (int j = 1; j <= kColumnas; ++j) tabla->GrabarDecimales(j, 2);
    for (int i = 3; i <= filas; i += 7) tabla->SetFilaSeleccionada(i, false);
    for (int j = 0; j <= kColumnas; ++j) tabla->SetAnchoColumna(j, 80);
  }
  GrillaSinVentana grilla;
  std::unique_ptr<TGrilla> tabla;
};

void PrepararPdf(QPrinter& impresora, const QString& archivo) {
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(archivo);
  impresora.setPageSize(QPageSize(QPageSize::A4));
}

// Every printed cell: the header row and the case-number column included.
std::int64_t Celdas(int filas) { return static_cast<std::int64_t>(filas + 1) * (kColumnas + 1); }

// Every page's cells laid out: rectangles, colours, texts and their places.
void BM_PlanDeImpresion(benchmark::State& state) {
  const int filas = static_cast<int>(state.range(0));
  Tabla t(filas);
  QTemporaryDir carpeta;
  QPrinter impresora(QPrinter::HighResolution);
  PrepararPdf(impresora, carpeta.filePath("plan.pdf"));
  for (auto _ : state) {
    const MedidasDeFuente medidas(t.tabla->FFont, impresora);
    const PlanDeImpresion plan(*t.tabla, false, PaginaDe(impresora, *t.tabla), medidas);
    std::size_t celdas = 0;
    for (int k = 0; k < plan.Paginas(); ++k) celdas += plan.Pagina(k).celdas.size();
    benchmark::DoNotOptimize(celdas);
  }
  state.SetItemsProcessed(state.iterations() * Celdas(filas));
}

// The whole print into a PDF file: the plan and its drawing.
void BM_ImprimirEnPdf(benchmark::State& state) {
  const int filas = static_cast<int>(state.range(0));
  Tabla t(filas);
  QTemporaryDir carpeta;
  int paginas = 0;
  for (auto _ : state) {
    QPrinter impresora(QPrinter::HighResolution);
    PrepararPdf(impresora, carpeta.filePath("tabla.pdf"));
    const MedidasDeFuente medidas(t.tabla->FFont, impresora);
    const PlanDeImpresion plan(*t.tabla, false, PaginaDe(impresora, *t.tabla), medidas);
    paginas = plan.Paginas();
    benchmark::DoNotOptimize(ImprimirPlan(plan, t.tabla->FFont, impresora));
  }
  state.counters["paginas"] = paginas;
  state.SetItemsProcessed(state.iterations() * Celdas(filas));
}

}  // namespace

BENCHMARK(BM_PlanDeImpresion)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImprimirEnPdf)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond);

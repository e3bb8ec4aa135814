// Saving and opening a graph file of one graph with 10,000 scatter items (about 850,000
// lines), then R's time to write as many reals as lines in the same 23-character notation and
// to read them back (bench/graph_file_bench.R).
#include <benchmark/benchmark.h>

#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <memory>
#include <string>

#include "bench/support/beside_r.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/series_factory.h"
#include "core/platform/whole_file.h"

namespace {

using namespace corvana;

constexpr int kItems = 10000;

QTemporaryDir& Carpeta() {
  static QTemporaryDir carpeta;
  return carpeta;
}

std::string Ruta() { return Carpeta().filePath("diez mil.cgb").toStdString(); }

// One scatter series of 10,000 items with a value, a case and a label each.
void Llenar(TGraficos& graficos) {
  auto g = std::make_unique<TGrafico>();
  auto s = CrearSerieGrafica(stScatterPlot, g.get());
  s->SetEtiqueta("puntos");
  s->PrepararParaCargarDatos(kItems);
  for (int i = 1; i <= kItems; ++i) {
    TItemGrafico* item = CrearItemGrafico(s->FTipo, s.get());
    item->setXX(i * 0.37);
    item->FDatos.Setvalue(1, ((i * 7919) % 1000003 + 0.5) / 1000003);
    item->FCasos.Setvalue(1, i);
    item->SetRotulo(std::to_string(i));
  }
  s->Update();
  g->AddSerie(std::move(s));
  graficos.AddGrafico(std::move(g));
  graficos.filename = Ruta();
}

void BM_GuardarGrafico(benchmark::State& state) {
  TGraficos graficos;
  Llenar(graficos);
  for (auto _ : state) graficos.guardar();
  const auto bytes = LeerArchivoCompleto(Ruta());
  state.counters["lines"] = static_cast<double>(std::count(bytes->begin(), bytes->end(), '\n'));
}
BENCHMARK(BM_GuardarGrafico)->Unit(benchmark::kMillisecond);

void BM_AbrirGrafico(benchmark::State& state) {
  for (auto _ : state) {
    TGraficos graficos;
    graficos.cargar(Ruta());
    if (graficos.Count() != 1 || graficos.GetGrafico(0)->getSerie(0)->Count() != kItems)
      state.SkipWithError("the graph did not come back");
    state.PauseTiming();
    graficos.limpiar();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AbrirGrafico)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])", [] {
    const auto bytes = LeerArchivoCompleto(Ruta());
    const long lineas =
        bytes ? static_cast<long>(std::count(bytes->begin(), bytes->end(), '\n')) : 0;
    return QStringList{CORVANA_GRAPH_FILE_BENCH_R, QString::number(lineas)};
  });
}

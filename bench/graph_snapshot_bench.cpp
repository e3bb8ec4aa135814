// One undo snapshot of a graph at the size limit of undo: a scatter of 2,500 items with one
// value each (5,000 items and values), written whole to a new file of the working folder and
// listed, as every recorded redraw does before it draws.
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/series_factory.h"
#include "core/services/globals.h"

namespace {

using namespace corvana;

// A graph whose snapshot step the benchmark calls by itself.
class GraficoInstantaneo final : public TGrafico {
 public:
  void Instantanea() { TomarInstantanea(); }
};

void BM_InstantaneaEnElLimite(benchmark::State& state) {
  const QTemporaryDir trabajo;
  RUTATEMPORAL = trabajo.path().toStdString() + "/";
  GraficoInstantaneo g;
  auto s = CrearSerieGrafica(stScatterPlot, &g);
  s->SetEtiqueta("puntos");
  s->PrepararParaCargarDatos(2500);
  for (int i = 1; i <= 2500; ++i) {
    TItemGrafico* item = CrearItemGrafico(s->FTipo, s.get());
    item->setXX(i * 0.37);
    item->FDatos.Setvalue(1, ((i * 7919) % 1000003 + 0.5) / 1000003);
  }
  s->Update();
  g.AddSerie(std::move(s));
  if (!g.getUndoActivo()) state.SkipWithError("beyond the limit of undo");
  for (auto _ : state) {
    g.Instantanea();
    state.PauseTiming();
    g.eliminardelalistaundofiles(0);
    state.ResumeTiming();
  }
  RUTATEMPORAL.clear();
}
BENCHMARK(BM_InstantaneaEnElLimite)->Unit(benchmark::kMillisecond);

}  // namespace

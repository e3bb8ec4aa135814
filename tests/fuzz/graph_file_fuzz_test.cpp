// The graph file reader (CGB) on damaged copies of the typed sample and of a file the writer
// made: the graphs read, written back, or the reader's error.
#include <gtest/gtest.h>

#include <string>

#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series_factory.h"
#include "core/platform/folders.h"
#include "tests/fuzz/graph_file_fuzzing.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace graph_file_fuzz_test {

using prueba::CarpetasDePrueba;

// Two graphs: scatter series on two Y axes with an item of its own looks and cut lines, then
// a pie with an identification sector, a star and a series drawn by R.
std::string GraficosEscritos(const CarpetasDePrueba& carpeta) {
  TGraficos graficos;
  auto g = std::make_unique<TGrafico>();
  g->FEtiquetas.addEtiqueta(5, 5, nullptr, "nota");
  for (int k = 0; k < 2; ++k) {
    auto s = CrearSerieGrafica(stScatterPlot, g.get());
    s->SetEtiqueta("serie " + std::to_string(k));
    for (int i = 1; i <= 3; ++i) {
      TItemGrafico* item = CrearItemGrafico(s->FTipo, s.get());
      item->setXX(i);
      item->FDatos.Setvalue(1, i * (k + 1.5));
      item->FCasos.Setvalue(1, i);
    }
    s->Update();
    g->AddSerie(std::move(s));
  }
  g->getSerie(1)->AgregarEje();
  TItemGrafico& propio = *g->getSerie(0)->Item(0);
  propio.usomibrush = propio.usomipen = true;
  propio.MiBrushPropio().Color = 0x00FF00;
  g->coordenadas->PrimerEjeY().AgregarPuntoDeCorte(1, clRed, 2.5);
  g->coordenadas->EjeX->ListaCategorias = {"a", "b"};
  graficos.AddGrafico(std::move(g));

  auto h = std::make_unique<TGrafico>();
  auto torta = CrearSerieGrafica(stPiePlot, h.get());
  static_cast<TPiePlotItem*>(CrearItemGrafico(stPiePlot, torta.get()))->FID = true;
  h->AddSerie(std::move(torta));
  auto estrella = CrearSerieGrafica(ststarplot, h.get());
  for (int i = 0; i < 6; ++i) CrearItemGrafico(ststarplot, estrella.get())->setXX(i);
  h->AddSerie(std::move(estrella));
  auto r = CrearSerieGrafica(stRgraph, h.get());
  CrearItemGrafico(stRgraph, r.get());
  h->AddSerie(std::move(r));
  graficos.AddGrafico(std::move(h));
  graficos.filename = carpeta.Ruta("escrito.cgb");
  graficos.guardar();
  return CarpetasDePrueba::Leer(graficos.filename);
}

TEST(ArchivoGraficoBajoFuzz, CadaVarianteSeLeeYSeReescribeODaSuError) {
  prueba::UiDePrueba ui;
  CarpetasDePrueba carpeta;
  const auto variantes = prueba::VariantesDe(
      {{"un_grafico.cgb",
        CarpetasDePrueba::Leer(carpetas::Programa() + "tests/fixtures/charts/un_grafico.cgb")},
       {"escrito.cgb", GraficosEscritos(carpeta)}});
  const auto informe = prueba::LeerYReescribirGraficos(carpeta, variantes);
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 4000u);
}

}  // namespace graph_file_fuzz_test
}  // namespace corvana

// An undo snapshot read back on damaged copies: the record reads into the graph, which is then
// drawn and written again, or the reading stops with the reader's error.
#include <gtest/gtest.h>

#include <string>

#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/series_factory.h"
#include "core/errors.h"
#include "core/numeric/list_index.h"
#include "tests/fuzz/graph_file_fuzzing.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace graph_snapshot_fuzz_test {

using prueba::CarpetasDePrueba;

// A graph of a scatter series on two Y axes with a free label and cut lines, as a snapshot.
std::string Instantanea(const CarpetasDePrueba& carpeta) {
  TGrafico g;
  g.FEtiquetas.addEtiqueta(5, 5, nullptr, "nota");
  for (int k = 0; k < 2; ++k) {
    auto s = CrearSerieGrafica(k == 0 ? stScatterPlot : stPiePlot, &g);
    s->SetEtiqueta("serie " + std::to_string(k));
    for (int i = 1; i <= 3; ++i) {
      TItemGrafico* item = CrearItemGrafico(s->FTipo, s.get());
      item->setXX(i);
      item->FDatos.Setvalue(1, i * (k + 1.5));
    }
    s->Update();
    g.AddSerie(std::move(s));
  }
  g.getSerie(1)->AgregarEje();
  const std::string archivo = carpeta.Ruta("instantanea.tmp");
  TGraficos::guardargrafico(g, archivo);
  return CarpetasDePrueba::Leer(archivo);
}

TEST(InstantaneaBajoFuzz, CadaVarianteSeLeeSeDibujaYSeReescribeODaSuError) {
  prueba::UiDePrueba ui;
  CarpetasDePrueba carpeta;
  const auto variantes = prueba::VariantesDe({{"instantanea.tmp", Instantanea(carpeta)}});
  const auto informe = prueba::LeerDibujarYReescribirInstantaneas(carpeta, variantes);
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 2000u);
}

}  // namespace graph_snapshot_fuzz_test
}  // namespace corvana

// The histogram's record in a graph file on damaged copies of a file holding two histograms:
// the graphs read and written back, or the reader's error.
#include <gtest/gtest.h>

#include <string>

#include "charts/graph_collection.h"
#include "charts/histogram.h"
#include "tests/fuzz/graph_file_fuzzing.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace histogram_record_fuzz_test {

using prueba::CarpetasDePrueba;

std::string HistogramasEscritos(const CarpetasDePrueba& carpeta) {
  TGraficos graficos;
  for (int ajuste : {ajNormal, ajWeibull}) {
    auto g = std::make_unique<TGrafico>();
    auto h = std::make_unique<THistograma>(g.get());
    h->SetTipo(sthistograma);
    for (int i = 1; i <= 5; ++i) h->Y.Setvalue(i, 0.5 + i);
    h->nclass = 3;
    h->FAjuste = ajuste;
    h->execute();
    h->CalcularAjuste();
    g->AddSerie(std::move(h));
    graficos.AddGrafico(std::move(g));
  }
  graficos.filename = carpeta.Ruta("histogramas.cgb");
  graficos.guardar();
  return CarpetasDePrueba::Leer(graficos.filename);
}

TEST(RegistroDeHistogramaBajoFuzz, CadaVarianteSeLeeYSeReescribeODaSuError) {
  prueba::UiDePrueba ui;
  CarpetasDePrueba carpeta;
  const auto variantes = prueba::VariantesDe({{"histogramas.cgb", HistogramasEscritos(carpeta)}});
  const auto informe = prueba::LeerYReescribirGraficos(carpeta, variantes);
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 1000u);
}

}  // namespace histogram_record_fuzz_test
}  // namespace corvana

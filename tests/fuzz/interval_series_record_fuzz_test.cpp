// The interval series' record in a graph file on damaged copies of a file holding a
// simulation for the mean and one for the variance: the graphs read and written back, or the
// reader's error.
#include <gtest/gtest.h>

#include <string>

#include "charts/graph_collection.h"
#include "charts/interval_series.h"
#include "core/platform/platform_random.h"
#include "tests/fuzz/graph_file_fuzzing.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace interval_series_record_fuzz_test {

using prueba::CarpetasDePrueba;

std::string IntervalosEscritos(const CarpetasDePrueba& carpeta) {
  const auto anterior = TSerieIntervalos::Resembrar();
  TSerieIntervalos::Resembrar() = [] { PlatformRandom::FijarSemilla(7); };
  TGraficos graficos;
  auto g = std::make_unique<TGrafico>();
  for (int parametro : {0, 1}) {
    auto s = std::make_unique<TSerieIntervalos>(g.get());
    s->SetTipo(stIntervalos);
    s->Setn(5);
    s->Setintervalos(12);
    s->Setconfianza(90);
    s->Setparametro(parametro);
    s->execute();
    g->AddSerie(std::move(s));
  }
  graficos.AddGrafico(std::move(g));
  graficos.filename = carpeta.Ruta("intervalos.cgb");
  graficos.guardar();
  TSerieIntervalos::Resembrar() = anterior;
  return CarpetasDePrueba::Leer(graficos.filename);
}

TEST(RegistroDeIntervalosBajoFuzz, CadaVarianteSeLeeYSeReescribeODaSuError) {
  prueba::UiDePrueba ui;
  CarpetasDePrueba carpeta;
  const auto variantes =
      prueba::VariantesDe({{"intervalos.cgb", IntervalosEscritos(carpeta)}});
  const auto informe = prueba::LeerYReescribirGraficos(carpeta, variantes);
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 1000u);
}

}  // namespace interval_series_record_fuzz_test
}  // namespace corvana

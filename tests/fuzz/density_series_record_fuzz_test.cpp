// The density series' record in a graph file on damaged copies of a file holding two density
// series with their models, parameters and events: the graphs read and written back, or the
// reader's error.
#include <gtest/gtest.h>

#include <string>

#include "charts/density_series.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "tests/fuzz/graph_file_fuzzing.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace density_series_record_fuzz_test {

using prueba::CarpetasDePrueba;

std::string DensidadesEscritas(const CarpetasDePrueba& carpeta) {
  TGraficos graficos;
  auto g = std::make_unique<TGrafico>();
  for (int modelo : {dtnormal, dtfsnedecor}) {
    auto s = std::make_unique<TSerieDensidad>(g.get());
    s->SetTipo(stDensidad);
    Tdensidad& d = s->GetDensidad();
    d.SetDistribucion(modelo);
    d.SetGraficarEvento(3);
    d.evento.FLI = 0.5;
    d.evento.FLS = 1.5;
    auto* centro = TItemGrafico::Create<TScatterplotItem>(s.get());
    centro->setXX(d.Centro());
    centro->FDatos.Setvalue(1, 0);
    s->SetMinimo(-3);
    s->SetMaximo(3);
    s->execute();
    g->AddSerie(std::move(s));
  }
  graficos.AddGrafico(std::move(g));
  graficos.filename = carpeta.Ruta("densidades.cgb");
  graficos.guardar();
  return CarpetasDePrueba::Leer(graficos.filename);
}

TEST(RegistroDeDensidadBajoFuzz, CadaVarianteSeLeeYSeReescribeODaSuError) {
  prueba::UiDePrueba ui;
  CarpetasDePrueba carpeta;
  const auto variantes = prueba::VariantesDe({{"densidades.cgb", DensidadesEscritas(carpeta)}});
  const auto informe = prueba::LeerYReescribirGraficos(carpeta, variantes);
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 1000u);
}

}  // namespace density_series_record_fuzz_test
}  // namespace corvana

// The records of the smoothed, contour and polygon series on damaged copies of a graph file
// and of a snapshot, each holding one of each (the contour with its radii shown, the smoothed
// series once up to date and once to be smoothed again): the graphs read and written back,
// the snapshot's graph also drawn, or the reader's error.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "charts/contour_series.h"
#include "charts/graph_collection.h"
#include "charts/polygon_series.h"
#include "charts/smoothed_series.h"
#include "core/errors.h"
#include "core/numeric/list_index.h"
#include "tests/fuzz/graph_file_fuzzing.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace scatter_shape_records_fuzz_test {

using prueba::CarpetasDePrueba;

void Llenar(TStatMatrix& m, int filas) {
  m.dim(filas, 2);
  for (int i = 1; i <= filas; ++i) {
    m.Setvalue(i, 1, (i * 37 % 11) + 0.25 * i);
    m.Setvalue(i, 2, (i * 53 % 13) + 0.5);
    m.SetCaso(i, 2, i);
  }
}

std::unique_ptr<TGrafico> Figuras() {
  auto g = std::make_unique<TGrafico>();
  auto suavizada = std::make_unique<TSerieSuavizada>(g.get());
  suavizada->SetTipo(stSmootedScatterPlot);
  suavizada->SetEtiqueta("Y_suavizada");
  suavizada->Settiposuavizado(stHolt);
  Llenar(suavizada->datos, 6);
  suavizada->FPR1 = 0.3;
  suavizada->FPR2 = 0.6;
  suavizada->execute();
  suavizada->Fsuavizada = false;
  g->AddSerie(std::move(suavizada));

  auto contorno = std::make_unique<TseriedeContornos>(g.get());
  contorno->SetTipo(stCountorPlot);
  contorno->SetEtiqueta("Y_contorno");
  Llenar(contorno->datos, 7);
  contorno->radiosvisibles = true;
  contorno->execute();
  g->AddSerie(std::move(contorno));

  auto poligonos = std::make_unique<TSeriePoligonos>(g.get());
  poligonos->SetTipo(stPolygonPlot);
  poligonos->SetEtiqueta("Zona");
  poligonos->datos.dim(4, 3);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j) poligonos->datos.Setvalue(i, j, i * j % 5 + 0.5);
  poligonos->execute();
  g->AddSerie(std::move(poligonos));
  return g;
}

std::string FigurasEscritas(const CarpetasDePrueba& carpeta) {
  TGraficos graficos;
  graficos.AddGrafico(Figuras());
  graficos.filename = carpeta.Ruta("figuras.cgb");
  graficos.guardar();
  return CarpetasDePrueba::Leer(graficos.filename);
}

TEST(RegistrosDeFigurasBajoFuzz, CadaVarianteSeLeeYSeReescribeODaSuError) {
  prueba::UiDePrueba ui;
  CarpetasDePrueba carpeta;
  const auto variantes = prueba::VariantesDe({{"figuras.cgb", FigurasEscritas(carpeta)}});
  const auto informe = prueba::LeerYReescribirGraficos(carpeta, variantes);
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 1000u);
}

TEST(RegistrosDeFigurasBajoFuzz, CadaInstantaneaSeLeeSeDibujaYSeReescribeODaSuError) {
  prueba::UiDePrueba ui;
  CarpetasDePrueba carpeta;
  const std::string original = carpeta.Ruta("figuras.tmp");
  TGraficos::guardargrafico(*Figuras(), original);
  const auto variantes = prueba::VariantesDe({{"figuras.tmp", CarpetasDePrueba::Leer(original)}});
  const auto informe = prueba::LeerDibujarYReescribirInstantaneas(carpeta, variantes);
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 1000u);
}

}  // namespace scatter_shape_records_fuzz_test
}  // namespace corvana

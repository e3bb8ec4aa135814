// The cut-line notation on damaged texts, as users type them and graph files bring them: an
// entry reads as a line, a band or a shape with exactly its values or as nothing, every
// entry draws without failing, and Apply keeps only readable lines, which the axis's list
// then holds.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/canvas.h"
#include "charts/cut_line_edits.h"
#include "charts/cut_lines.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "charts/plotted_item.h"
#include "charts/series.h"
#include "charts/y_axes.h"
#include "core/services/text_helpers.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace cut_line_notation_fuzz_test {

std::size_t ValoresDe(TClaseDeCorte clase) {
  switch (clase) {
    case TClaseDeCorte::Nada:
      return 0;
    case TClaseDeCorte::Linea:
      return 1;
    case TClaseDeCorte::Banda:
      return 2;
    default:
      return 4;
  }
}

std::string Verificar(const std::string& bytes) {
  // The graph: a series with an item so that shapes map, axes placed on a small picture.
  TGrafico grafico;
  grafico.LaImagen = QImage(120, 90, QImage::Format_ARGB32_Premultiplied);
  grafico.LaImagen.fill(Qt::white);
  auto serie = std::make_unique<TSerie>(&grafico);
  TItemGrafico* item = TItemGrafico::Create<TItemGrafico>(serie.get());
  item->FDatos.Setvalue(1, 1);
  item->setXX(1);
  grafico.AddSerie(std::move(serie));
  TEje& x = *grafico.coordenadas->EjeX;
  TEje& y = grafico.coordenadas->PrimerEjeY();
  x.SetMin(0);
  x.SetMax(10);
  y.SetMin(0);
  y.SetMax(10);
  x.TheBegin = {10, 80};
  x.TheEnd = {110, 80};
  y.TheBegin = {10, 80};
  y.TheEnd = {10, 10};

  const std::vector<std::string> lineas = PartirEnLineas(bytes);
  for (const std::string& l : lineas) {
    const TCorte corte = LeerCorte(l);
    if (corte.valores.size() != ValoresDe(corte.clase)) return "values that do not fit the entry";
    for (const double v : corte.valores)
      if (std::isnan(v)) return "a value that is not a number";
  }

  // Every entry draws, as typed and as applied, on both roads.
  for (const std::string& l : lineas) {
    x.PuntosDeCorte->Add(l, std::make_unique<TPen>());
    y.PuntosDeCorte->Add(l, nullptr);
  }
  TCanvas canvas(grafico.LaImagen, 1);
  grafico.coordenadas->Show(canvas);

  x.PuntosDeCorte->Clear();
  const std::vector<std::string> quedan = AplicarLineasDeCorte(lineas, *x.PuntosDeCorte, 0xDDDDDD);
  for (const std::string& l : quedan) {
    if (!LineaDeCorteLegible(l)) return "Apply kept a line it cannot read";
    if (StringVacio(l)) return "Apply kept a blank line";
  }
  std::set<std::string> nombres;
  for (const std::string& l : quedan) nombres.insert(MinusculasLatinas(l));
  for (int i = 0; i < x.PuntosDeCorte->Count(); ++i) {
    if (!x.PuntosDeCorte->Objeto(i)) return "an applied entry without a pen";
    if (!nombres.contains(MinusculasLatinas(x.PuntosDeCorte->Strings(i))))
      return "the list holds an entry the memo does not name";
  }
  grafico.coordenadas->Show(canvas);
  return {};
}

TEST(NotacionDeCortesFuzz, LeeDibujaYAplicaSinFallar) {
  const prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  const auto variantes = prueba::VariantesDe({
      {"lineas", "5\n2,5\n01/02/2020\n-1.5E+01\n"},
      {"bandas", "2;4\n;1;;3\n1;15/03/2020\n"},
      {"figuras", "RS=1;1;2;2\nrs=1;1;2;2\nE=0;0;5;5\nES = 1;2;3;4\nR=1;1;9;9\nRX=1;2;3;4\n"},
      {"mezcla", " 3 \nabc\n\nR: = 1;2\n5;\n"},
  });
  const auto informe = prueba::ProbarVariantes(
      "notación de cortes", ".txt", variantes, [](const prueba::Variante& v) {
        return prueba::SoloErroresClaros([&] { return Verificar(v.bytes); });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 2000u);
}

}  // namespace cut_line_notation_fuzz_test
}  // namespace corvana

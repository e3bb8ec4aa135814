// The point-label setting of a series: its values at creation, showing and hiding the labels
// of the items the series already has, and copying a setting from another series.
#include "charts/point_labels.h"

#include <gtest/gtest.h>

#include <memory>

#include "charts/graph.h"
#include "charts/plotted_item.h"
#include "charts/series.h"
#include "tests/charts/test_points.h"

namespace corvana {
namespace point_labels_test {

using prueba::Punto;

TSerie* SerieConPuntos(TGrafico& grafico, int puntos) {
  auto serie = std::make_unique<TSerie>(&grafico);
  serie->SetTipo(stScatterPlot);
  TSerie* s = serie.get();
  grafico.AddSerie(std::move(serie));
  for (int i = 0; i < puntos; ++i) Punto(*s, i, i);
  return s;
}

TEST(Tidentificador, ValoresAlCrearse) {
  TGrafico grafico;
  const Tidentificador id(SerieConPuntos(grafico, 0));
  EXPECT_EQ(id.Tipo, idCaso);
  EXPECT_EQ(id.brush.Color, 0xFFFFFFu);
  EXPECT_EQ(id.brush.Style, bsSolid);
  EXPECT_EQ(id.Font.Name, "Arial");
  EXPECT_EQ(id.Decimales, 2);
  EXPECT_FALSE(id.FVisible);
}

TEST(Tidentificador, MostrarLasEtiquetasLasMuestraTodasDeUnaVez) {
  TGrafico grafico;
  TSerie* serie = SerieConPuntos(grafico, 3);
  for (bool visible : {true, false, true}) {
    serie->FIdentificador.SetVisible(visible);
    EXPECT_EQ(serie->FIdentificador.FVisible, visible);
    for (int i = 0; i < serie->Count(); ++i)
      EXPECT_EQ(serie->Item(i)->Etiqueta().GetVisible(), visible) << i;
  }
}

TEST(Tidentificador, AssignCopiaElAjusteYLaVisibilidad) {
  TGrafico grafico;
  TSerie* fuente = SerieConPuntos(grafico, 1);
  TSerie* destino = SerieConPuntos(grafico, 2);
  Tidentificador& f = fuente->FIdentificador;
  f.Tipo = IdXY;
  f.brush = {0x0000FF, bsClear};
  f.Font.Name = "Courier";
  f.Font.Height = -20;
  f.Decimales = 4;
  f.FVisible = true;
  destino->FIdentificador.assign(f);
  const Tidentificador& d = destino->FIdentificador;
  EXPECT_EQ(d.Tipo, IdXY);
  EXPECT_EQ(d.brush.Color, 0x0000FFu);
  EXPECT_EQ(d.brush.Style, bsClear);
  EXPECT_EQ(d.Font.Name, "Courier");
  EXPECT_EQ(d.Font.Height, -20);
  EXPECT_EQ(d.Decimales, 4);
  // The series stays its own, and its items follow the copied visibility.
  EXPECT_EQ(d.LaSerie, destino);
  EXPECT_TRUE(d.FVisible);
  for (int i = 0; i < destino->Count(); ++i) EXPECT_TRUE(destino->Item(i)->Etiqueta().GetVisible());
}

}  // namespace point_labels_test
}  // namespace corvana

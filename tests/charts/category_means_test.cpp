// The sort keys of a category X axis: the mean Y of each category, the longest series naming
// the categories of every series' items. Means are R's (category_means_reference.R).
#include "charts/category_means.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/series.h"
#include "core/missing_value.h"
#include "tests/charts/axes_fixture.h"
#include "tests/charts/graph_window_double.h"
#include "tests/charts/test_points.h"

namespace corvana {
namespace category_means_test {

using prueba::GraficoConEjes;

// A series of items on the categories given, with the Y values given.
TSerie* Serie(TGrafico& g, const std::vector<std::string>& rotulos, const std::vector<double>& ys) {
  auto serie = std::make_unique<TSerie>(&g);
  serie->SetTipo(stScatterPlot);
  for (std::size_t i = 0; i < ys.size(); ++i)
    prueba::Punto(*serie, 0, ys[i])->SetXlabel(rotulos[i]);
  TSerie* s = serie.get();
  g.AddSerie(std::move(serie));
  return s;
}

TEST(MediasDeYPorCategoria, LaSerieMasLargaNombraLasCategorias) {
  GraficoConEjes g;
  GraficoConEjes::Categorico(g.x, {"a", "b", "c", "d"});
  TGrafico& gr = g.grafico;
  // The fourth value of S1 is missing; "x" is no category; the labels of S2 and S3 do not
  // count, those of S1 do.
  TSerie* s1 = Serie(gr, {"b", "a", "d", "a", "x"}, {2.5, 4, 7.25, MissingValue, 3});
  TSerie* s2 = Serie(gr, {"z", "z", "z"}, {1.5, 6, 10});
  TSerie* s3 = Serie(gr, {"c"}, {-2});
  const TvectorReal medias = MediasDeYPorCategoria(g.x, {s3, s1, s2});
  ASSERT_EQ(medias.Count(), 4);
  EXPECT_DOUBLE_EQ(medias.Getvalue(1), 5);
  EXPECT_DOUBLE_EQ(medias.Getvalue(2), 0.66666666666666663);
  EXPECT_EQ(medias.Getvalue(3), MissingValue);
  EXPECT_DOUBLE_EQ(medias.Getvalue(4), 8.625);
}

TEST(MediasDeYPorCategoria, SinSeriesOSinCategoriasTodoFalta) {
  GraficoConEjes g;
  GraficoConEjes::Categorico(g.x, {"a", "b"});
  EXPECT_EQ(MediasDeYPorCategoria(g.x, {}).Count(), 2);
  EXPECT_EQ(MediasDeYPorCategoria(g.x, {}).Getvalue(1), MissingValue);
  GraficoConEjes::Categorico(g.x, {});
  TSerie* s = Serie(g.grafico, {"a"}, {1});
  EXPECT_EQ(MediasDeYPorCategoria(g.x, {s}).Count(), 0);
}

}  // namespace category_means_test
}  // namespace corvana

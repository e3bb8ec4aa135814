// The density graph on the headless chart model: the default normal's graph, titles and
// range with its curve against R's dnorm; every item's curve against R with the model's
// defaults; finite ranges for the heavy-tailed defaults; the event handed to the graph.
#include "stats/descriptive/density_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "charts/axis.h"
#include "charts/density_model.h"
#include "charts/density_series.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "tests/stats/descriptive/density_plot_reference.h"

namespace corvana {
namespace density_plot_test {

namespace ref = prueba::referencia_densidades;

class GraficoDeDensidad : public ::testing::Test {
 protected:
  // G may still point at a graph held by coleccion, as the first test checks. The destructor body
  // runs before the members are destroyed, so the pointer is cleared while the graph still exists.
  ~GraficoDeDensidad() override { G = nullptr; }
  // Draws one item of the dialog's list with its default parameters. The returned series lives in
  // coleccion, so it outlasts the local d; a series of another type would make the cast throw and
  // fail the test.
  TSerieDensidad& Graficar(int item, int evento = 0) {
    Tdensidad d;
    d.SetDistribucion(ModeloDelItemDeDensidad(item));
    TGrafico* g = GraficarDensidad(d, evento, coleccion);
    return dynamic_cast<TSerieDensidad&>(*g->getSerie(0));
  }
  TGraficos coleccion;
};

// With centre 0 and spread 1 the range is 0 - 5 * 1 to 0 + 5 * 1.
TEST_F(GraficoDeDensidad, TheDefaultNormalRunsFiveSpreadsEachSideOfItsCentre) {
  TSerieDensidad& s = Graficar(0);
  ASSERT_EQ(coleccion.Count(), 1);
  const TGrafico& g = *coleccion.GetGrafico(0);
  ASSERT_EQ(g.Count(), 1);
  EXPECT_EQ(g.Titulo->FText, "Función de densidad");
  EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "Variable");
  EXPECT_EQ(g.coordenadas->PrimerEjeY().etiqueta->FText, "Densidad");
  EXPECT_EQ(g.coordenadas->PrimerEjeY().LaEscala->GetDecimales(), 1);
  EXPECT_EQ(s.FTipo, stDensidad);
  EXPECT_EQ(s.getetiqueta(), Tdensidad().GetNombre());
  EXPECT_EQ(s.getetiqueta(), "Normal(0,1)");
  EXPECT_EQ(s.Fbrush.Color, TSerie::getpaleta(5));
  EXPECT_EQ(s.GetMinimo(), -5.0);
  EXPECT_EQ(s.GetMaximo(), 5.0);
  ASSERT_EQ(s.Count(), 1);
  EXPECT_EQ(s.Item(0)->getxx(), 0.0);
  EXPECT_EQ(s.Item(0)->GetYY(), 0.0);
  // The step is 10 / 200 = 0.05 from -5, so the last sample lies at 4.95, not at 5. That is why
  // the first and last reference values differ.
  ASSERT_EQ(s.f.Count(), 200);
  // Getvalue counts from 1 and the reference indices from 0: index 100, x = 0, is read at position
  // 101.
  for (int k = 0; k < 5; ++k)
    EXPECT_NEAR(s.f.Getvalue(ref::IndicesNormal[k] + 1), ref::Normal[k], 1e-12) << k;
  EXPECT_EQ(s.GetDensidad().Fgraficarevento, 0);
  EXPECT_EQ(G, &g);
}

TEST_F(GraficoDeDensidad, EveryItemsCurveIsRsDensityWithTheModelsDefaults) {
  // Items 1 to 9; the normal, item 0, has the test above. Each pass adds another graph to the same
  // collection, and s is the series of the newest.
  for (const ref::CasoDeDensidad& c : ref::Casos) {
    SCOPED_TRACE(c.nombre);
    TSerieDensidad& s = Graficar(c.item);
    EXPECT_EQ(s.GetDensidad().FModeloDeDistribucion, ModeloDelItemDeDensidad(c.item));
    // The tolerance is absolute up to a density of 1 and relative above it: 2.46 for the beta at
    // 0.5 allows about 2.46e-7.
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(s.GetDensidad().evaluar(c.x[k]), c.y[k], 1e-7 * std::max(1.0, c.y[k])) << k;
    // The curve is the density over the range the series samples.
    EXPECT_TRUE(std::isfinite(s.GetMinimo()));
    EXPECT_TRUE(std::isfinite(s.GetMaximo()));
    EXPECT_LT(s.GetMinimo(), s.GetMaximo());
    // Divided by the number of samples, not by the intervals between them, to match how the series
    // places its points: i = 120 lies at 0.6 of the range.
    const double paso = (s.GetMaximo() - s.GetMinimo()) / 200;
    for (int i : {0, 50, 120}) {
      const double x = s.GetMinimo() + paso * i;
      EXPECT_DOUBLE_EQ(s.f.Getvalue(i + 1), s.GetDensidad().evaluar(x)) << i;
      EXPECT_GE(s.f.Getvalue(i + 1), 0.0) << i;
    }
  }
}

// The Pareto with Theta = 2 has no finite variance, so a range of five spreads around the centre
// cannot serve it. The Weibull with shape 0.5 has a density that grows without bound towards 0.
TEST_F(GraficoDeDensidad, TheDefaultParetoAndWeibullGetAFiniteRangeOverTheirBulk) {
  const struct {
    int item;
    double desde, q90;
  } casos[] = {{9, 1.0, ref::Pareto90}, {6, 0.0, ref::Weibull90}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    TSerieDensidad& s = Graficar(c.item);
    // The start may lie slightly above the support's lower end, by less than 0.01. The end must
    // pass the 0.9 quantile but stay under 100 times it: for the Pareto, between about 3.16 and
    // 316.
    EXPECT_GE(s.GetMinimo(), c.desde);
    EXPECT_LT(s.GetMinimo(), c.desde + 0.01);
    EXPECT_GT(s.GetMaximo(), c.q90);
    EXPECT_LT(s.GetMaximo(), 100 * c.q90);
  }
}

TEST_F(GraficoDeDensidad, ThreeParametersForTheFOneForTheExponential) {
  // Pairs of item and parameter count, for the ten items 0 to 9. The F has a third parameter, the
  // noncentrality.
  const struct {
    int item, parametros;
  } casos[] = {{0, 2}, {1, 1}, {2, 3}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 1}, {8, 2}, {9, 2}};
  for (const auto& c : casos) {
    Tdensidad d;
    d.SetDistribucion(ModeloDelItemDeDensidad(c.item));
    EXPECT_EQ(d.LosParametros.Count(), c.parametros) << c.item;
  }
}

TEST_F(GraficoDeDensidad, TheGraphGetsItsOwnCopyOfTheParametersAndTheEvent) {
  Tdensidad d;
  d.LosParametros.setvalor(0, 2);
  d.LosParametros.setvalor(1, 4);
  d.evento.setLIvalue(ref::Q025);
  d.evento.setLSvalue(ref::Q975);
  d.evento.LiEspecificado = d.evento.LsEspecificado = true;
  TGrafico* g = GraficarDensidad(d, 3, coleccion);
  auto& s = dynamic_cast<TSerieDensidad&>(*g->getSerie(0));
  const Tdensidad& propia = s.GetDensidad();
  // Different addresses show that the series does not refer to the caller's d, which is a local
  // and may go before the graph does.
  EXPECT_NE(&propia, &d);
  EXPECT_EQ(propia.LosParametros.getvalor(0), 2.0);
  EXPECT_EQ(propia.LosParametros.getvalor(1), 4.0);
  EXPECT_EQ(propia.Fgraficarevento, 3);
  EXPECT_EQ(propia.evento.FLI, ref::Q025);
  EXPECT_EQ(propia.evento.FLS, ref::Q975);
  EXPECT_TRUE(propia.evento.LiEspecificado && propia.evento.LsEspecificado);
  // Centre 2 and variance 4: from 2 - 5 * 2 to 2 + 5 * 2.
  EXPECT_EQ(s.GetMinimo(), -8.0);
  EXPECT_EQ(s.GetMaximo(), 12.0);
  EXPECT_EQ(s.getetiqueta(), "Normal(2,4)");
}

}  // namespace density_plot_test
}  // namespace corvana

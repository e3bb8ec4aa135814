// What plotted items show of their data: Y values by sub-kind, error lengths, pie shares,
// stacked sums and box whiskers. Reference values from plotted_item_reference.R.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "charts/graph.h"
#include "charts/plotted_item.h"
#include "charts/series.h"
#include "core/missing_value.h"
#include "tests/charts/graph_window_double.h"

namespace corvana {
namespace plotted_item_values_test {

using prueba::VentanaDeGraficosDePrueba;

constexpr double NA = MissingValue;

// Gives each test a fresh graph and a window that draws on a 400 x 300 canvas. The window keeps a
// plain pointer to the canvas, so the canvas is declared first and destroyed last.
class Valores : public ::testing::Test {
 protected:
  Valores() { ventana.lienzo = &lienzo; }

  // A series of the kind in the graph, with one item per data list.
  TSerie* Serie(TSerieTipo tipo, const std::vector<std::vector<double>>& datos) {
    auto serie = std::make_unique<TSerie>(&grafico);
    serie->SetTipo(tipo);
    // Position k of a list goes to position k + 1 of the item, as the item's data count from 1. An
    // empty list still makes an item, one without values.
    for (const auto& valores : datos) {
      TItemGrafico* item = TItemGrafico::Create(serie.get());
      for (std::size_t k = 0; k < valores.size(); ++k)
        item->FDatos.Setvalue(int(k) + 1, valores[k]);
    }
    // Taken before the move, which leaves the unique_ptr empty. The graph owns the series from
    // then on, so the pointer must not outlive the fixture.
    TSerie* puntero = serie.get();
    grafico.AddSerie(std::move(serie));
    return puntero;
  }

  LienzoSinVentana lienzo{QSize(400, 300)};
  VentanaDeGraficosDePrueba ventana;
  TGrafico grafico;
};

// Three groups with missing values: A = 2, 4, 6, NA; B = 1, 3, 8, 10, NA, 7; C = 5, NA.
const std::vector<std::vector<double>> kGrupos = {
    {2, 4, 6, NA}, {1, 3, 8, 10, NA, 7}, {5, NA}};

// Missing values count nowhere, not even in the lengths: B has six entries but length 5, mean 29 /
// 5 = 5.8 and median 7. The shares divide by the 9 valid values of the three groups: 3/9, 5/9 and
// 1/9.
TEST_F(Valores, ElValorDeBarrasYPuntosPorSubTipoEsElDeTapply) {
  struct Caso {
    int subTipo;
    std::vector<double> esperado;  // A, B, C
  };
  const std::vector<Caso> casos = {
      {0, {4, 5.8, 5}},                                                  // mean
      {1, {4, 7, 5}},                                                    // median
      {2, {3, 5, 1}},                                                    // length
      {3, {0.333333333333333, 0.555555555555556, 0.111111111111111}},   // length / total
      {4, {2, 1, 5}},                                                    // min
      {5, {6, 10, 5}},                                                   // max
      {6, {0, 0, 0}},                                                    // none defined
  };
  // The second pass adds its series to the same graph, which then holds 18 valid values. The
  // expected shares still divide by 9, so the total belongs to the series and not to the graph.
  for (TSerieTipo tipo : {StbarPlot, stDotPlot}) {
    TSerie* serie = Serie(tipo, kGrupos);
    for (const Caso& c : casos) {
      serie->FSubTipo = c.subTipo;
      for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(serie->Item(i)->GetYY(), c.esperado[std::size_t(i)], 1e-14)
            << "tipo " << int(tipo) << " subtipo " << c.subTipo << " grupo " << i;
    }
  }
}

// The mean is 4 and the standard deviation 2, so the standard error is 2 / sqrt(3) = 1.1547. The
// median's is that times sqrt(pi / 2). Confidence multiplies the standard error, and prediction
// the standard deviation, by the 97.5 % t quantile with 2 degrees of freedom, 4.30265.
TEST_F(Valores, LargosDeErrorDeUnaBarraDeDosCuatroSeis) {
  TSerie* serie = Serie(StbarPlot, {{2, 4, 6}});
  TItemGrafico& barra = *serie->Item(0);
  struct Caso {
    TErrorTipo tipo;
    int subTipo;
    double arriba, abajo, tolerancia;
  };
  // The t quantile is found by bisection to 1e-6.
  const std::vector<Caso> casos = {
      {etNinguno, 0, 0, 0, 0},
      {etErrorEstandar, 0, 1.154700538, 1.154700538, 1e-9},
      {etErrorEstandar, 1, 1.447202509, 1.447202509, 1e-9},  // the median's
      {etDesviacionEstandar, 0, 2, 2, 1e-12},
      {etConfianza, 0, 4.968275424, 4.968275424, 1e-5},
      {etPrediccion, 0, 8.605305459, 8.605305459, 1e-5},
      {etMinMax, 0, 2, 2, 0},
      {etConstante, 0, 0.95, 0.95, 0},
      {etErrorEstandar, 2, 0, 0, 0},  // counts show no error bars
  };
  for (const Caso& c : casos) {
    serie->FError.Tipo = c.tipo;
    serie->FSubTipo = c.subTipo;
    EXPECT_NEAR(barra.GetErrorUP(), c.arriba, c.tolerancia) << c.tipo << "/" << c.subTipo;
    EXPECT_NEAR(barra.GetErrorDown(), c.abajo, c.tolerancia) << c.tipo << "/" << c.subTipo;
  }
  // The loop ends on counts, where the bar has no error length. Back on the mean, the extents are
  // 4 -/+ 1.1547.
  serie->FError.Tipo = etErrorEstandar;
  serie->FSubTipo = 0;
  EXPECT_EQ(barra.GetYY(), 4);
  EXPECT_NEAR(barra.GetMinY(), 2.845299462, 1e-9);
  EXPECT_NEAR(barra.GetMaxY(), 5.154700538, 1e-9);
  // Own lengths: negative and missing ones are 0.
  barra.SetErrorUp(0.3);
  barra.SetErrorDown(-1);
  // Giving one item its own length switches the error type of the whole series.
  EXPECT_EQ(serie->FError.Tipo, etPropio);
  EXPECT_EQ(barra.GetErrorUP(), 0.3);
  EXPECT_EQ(barra.GetErrorDown(), 0);
  barra.SetErrorUp(NA);
  EXPECT_EQ(barra.GetErrorUP(), 0);
}

// Sorted, the values are 1, 3, 7, 8, 10 with mean 5.8. Prediccion is the central share between the
// two percentiles. For 0.5 they are the 25th and 75th, at positions 0.25 * 6 = 1.5 and 4.5, which
// give 2 and 9: lengths 3.8 down and 3.2 up.
TEST_F(Valores, LasBarrasDePercentilesSonLasDeQuantileTipoSeis) {
  TSerie* serie = Serie(StbarPlot, {{1, 3, 8, 10, 7}});
  serie->FError.Tipo = etPercentil;
  struct Caso {
    double q, arriba, abajo;
  };
  for (const Caso& c : {Caso{0.5, 3.2, 3.8}, Caso{0.6, 3.8, 4.4}}) {
    serie->FError.Prediccion = c.q;
    EXPECT_NEAR(serie->Item(0)->GetErrorUP(), c.arriba, 1e-12) << c.q;
    EXPECT_NEAR(serie->Item(0)->GetErrorDown(), c.abajo, 1e-12) << c.q;
  }
}

// With a single value the standard deviation would divide by n - 1 = 0. The length must come out
// as a plain 0, since a NaN would fail the comparison.
TEST_F(Valores, UnValorONingunoNoDanLargoDeError) {
  TSerie* serie = Serie(StbarPlot, {{5, NA}, {}});
  for (TErrorTipo tipo : {etErrorEstandar, etDesviacionEstandar, etConfianza, etPrediccion,
                          etPercentil, etMinMax}) {
    serie->FError.Tipo = tipo;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(serie->Item(i)->GetErrorUP(), 0) << tipo << " item " << i;
      EXPECT_EQ(serie->Item(i)->GetErrorDown(), 0) << tipo << " item " << i;
    }
  }
}

// An item's values are summed first, so a counts 1, b 1 and c 2 of a total of 4. Hiding c takes it
// out of the total, which drops to 2, and its own share becomes 0.
TEST_F(Valores, PartesDeTortaSobreLasSeriesVisibles) {
  TSerie* a = Serie(stPiePlot, {{0.5, 0.5}});
  TSerie* b = Serie(stPiePlot, {{1}});
  TSerie* c = Serie(stPiePlot, {{2}});
  EXPECT_DOUBLE_EQ(a->Item(0)->GetYY(), 0.25);
  EXPECT_DOUBLE_EQ(b->Item(0)->GetYY(), 0.25);
  EXPECT_DOUBLE_EQ(c->Item(0)->GetYY(), 0.5);
  c->FVisible = false;
  EXPECT_DOUBLE_EQ(a->Item(0)->GetYY(), 0.5);
  EXPECT_DOUBLE_EQ(b->Item(0)->GetYY(), 0.5);
  EXPECT_DOUBLE_EQ(c->Item(0)->GetYY(), 0);
  // Nothing to share: no share.
  a->FVisible = b->FVisible = false;
  // The visible total is 0 here, and the share must be 0 rather than the NaN of 0 / 0.
  EXPECT_EQ(a->Item(0)->GetYY(), 0);
}

TEST_F(Valores, BarrasApiladasAcumulanPorSubTipo) {
  // The braces evaluate from left to right, so the series enter the graph in stacking order. The
  // items sum to 2, 3 and 5, and the running sums are 2, 5 and 10.
  std::vector<TSerie*> series = {Serie(stStackBarPlot, {{2}}), Serie(stStackBarPlot, {{1, 2}}),
                                 Serie(stStackBarPlot, {{5}})};
  struct Caso {
    int subTipo;
    std::vector<double> y, maximo;
  };
  // Sub-type 0 gives the running sum as a fraction of the total 10, 1 as a percentage and 2 as it
  // is. Only with fractions is the upper extent 1 for every series, whatever its own height.
  for (const Caso& c : {Caso{0, {0.2, 0.5, 1.0}, {1, 1, 1}}, Caso{1, {20, 50, 100}, {20, 50, 100}},
                        Caso{2, {2, 5, 10}, {2, 5, 10}}}) {
    for (std::size_t i = 0; i < series.size(); ++i) {
      series[i]->FSubTipo = c.subTipo;
      const TItemGrafico& item = *series[i]->Item(0);
      EXPECT_DOUBLE_EQ(item.GetYY(), c.y[i]) << c.subTipo << " serie " << i;
      EXPECT_EQ(item.GetMinY(), 0);
      EXPECT_DOUBLE_EQ(item.GetMaxY(), c.maximo[i]) << c.subTipo << " serie " << i;
    }
  }
}

TEST_F(Valores, CajaDeUnoADiezConBigotesHastaLosExtremos) {
  std::vector<double> datos;
  // Descending order, so that the quartiles come out right only if the item sorts its data.
  for (int v = 10; v >= 1; --v) datos.push_back(v);
  datos.push_back(NA);
  TSerie* serie = Serie(stBoxPlot, {datos});
  serie->opciones.FBoxPlotOutliers = 3;
  TItemGrafico& caja = *serie->Item(0);
  // Quartiles 3 and 8 (type 1) or 2.75 and 8.25 (type 6): the fences 15.5 / -4.5 and
  // 16.25 / -5.5 hold every value, so the whiskers end at 10 and 1.
  for (int metodo : {0, 1}) {
    serie->opciones.FBoxPlotCuantiles = metodo;
    EXPECT_DOUBLE_EQ(caja.GetYY(), 5.5) << metodo;
    EXPECT_DOUBLE_EQ(caja.GetYY() + caja.GetErrorUP(), 10) << metodo;
    EXPECT_DOUBLE_EQ(caja.GetYY() - caja.GetErrorDown(), 1) << metodo;
  }
  serie->opciones.FBoxPlotCuantiles = 0;
  EXPECT_EQ(caja.GetMinY(), 1);
  EXPECT_EQ(caja.GetMaxY(), 10);
  EXPECT_TRUE(caja.FDatos.GetSorted());
  // Q1 and Q3 pick an actual value, the 3rd and 8th of ten, while Percentil interpolates at p * (n
  // + 1): 0.25 * 11 = 2.75.
  EXPECT_EQ(caja.FDatos.Q1(), 3);
  EXPECT_EQ(caja.FDatos.Q3(), 8);
  EXPECT_DOUBLE_EQ(caja.FDatos.Percentil(25), 2.75);
  EXPECT_DOUBLE_EQ(caja.FDatos.Percentil(75), 8.25);
  // Another quantile method shows nothing.
  serie->opciones.FBoxPlotCuantiles = 2;
  EXPECT_EQ(caja.GetYY(), 0);
  EXPECT_EQ(caja.GetErrorUP(), 0);
  EXPECT_EQ(caja.GetMinY(), 0);
}

// The fence is 9 + 1.5 * (9 - 3) = 18, so the upper whisker stops at 10, the largest value within
// it.
TEST_F(Valores, UnValorLejanoQuedaFueraDelBigote) {
  // 1 .. 10 and 30: quartiles 3 and 9, median 6, upper fence 18.
  std::vector<double> datos = {30};
  for (int v = 1; v <= 10; ++v) datos.push_back(v);
  TSerie* serie = Serie(stBoxPlot, {datos});
  TItemGrafico& caja = *serie->Item(0);
  EXPECT_EQ(caja.GetYY(), 6);
  EXPECT_EQ(caja.GetYY() + caja.GetErrorUP(), 10);
  EXPECT_EQ(caja.GetYY() - caja.GetErrorDown(), 1);
  // The extent still reaches the far value, although the whisker does not.
  EXPECT_EQ(caja.GetMaxY(), 30);
}

// A list of missing values only and an empty one must behave alike.
TEST_F(Valores, UnaCajaSinValoresNoTieneBigotes) {
  TSerie* serie = Serie(stBoxPlot, {{NA, NA}, {}});
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(serie->Item(i)->GetErrorUP(), 0);
    EXPECT_EQ(serie->Item(i)->GetErrorDown(), 0);
  }
}

}  // namespace plotted_item_values_test
}  // namespace corvana

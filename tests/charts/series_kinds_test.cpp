// The series kinds are written to graph files as their ordinals, and the factory gives each
// kind the class that draws it.
#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

#include "charts/biplot_series.h"
#include "charts/chart_builder.h"
#include "charts/contour_series.h"
#include "charts/density_series.h"
#include "charts/graph.h"
#include "charts/histogram.h"
#include "charts/interval_series.h"
#include "charts/pie_plot_series.h"
#include "charts/polygon_series.h"
#include "charts/series_factory.h"
#include "charts/smoothed_series.h"
#include "charts/star_plot_series.h"

namespace corvana {
namespace series_kinds_test {

// The class is held as a type_index because a type_info cannot be copied into a table.
struct Tipo {
  TSerieTipo tipo;
  int ordinal;
  std::type_index clase;
};

// The tests of ordinals, sets and the factory all walk this table. A new kind needs its row here,
// with typeid(TSerie) unless the factory gives it a class of its own.
const Tipo kTipos[] = {
    {stSinTipo, 0, typeid(TSerie)},
    {stScatterPlot, 1, typeid(TSerie)},
    {StbarPlot, 2, typeid(TSerie)},
    {stBoxPlot, 3, typeid(TSerie)},
    {stLinePlot, 4, typeid(TSerie)},
    {stDotPlot, 5, typeid(TSerie)},
    {stDotDensityplot, 6, typeid(TSerie)},
    {stDitPlot, 7, typeid(TSerie)},
    {stPiePlot, 8, typeid(TPiePlotSerie)},
    {stStackBarPlot, 9, typeid(TSerie)},
    {stProfileplot, 10, typeid(TSerie)},
    {stTreePlot, 11, typeid(TSerie)},
    {sthistograma, 12, typeid(THistograma)},
    {ststarplot, 13, typeid(TStarPlotSerie)},
    {stScatterPlotM, 14, typeid(TSerie)},
    {stSmootedScatterPlot, 15, typeid(TSerieSuavizada)},
    {stCountorPlot, 16, typeid(TseriedeContornos)},
    {stDensidad, 17, typeid(TSerieDensidad)},
    {stIntervalos, 18, typeid(TSerieIntervalos)},
    {stPareto, 19, typeid(TSerie)},
    // Until the multivariate analyses register the spanning tree's class.
    {stMSTPlot, 20, typeid(TSerie)},
    {stPolygonPlot, 21, typeid(TSeriePoligonos)},
    {stMSNetWork, 22, typeid(TSerie)},
    {stbiplot, 23, typeid(TSerieGraficaBiplot)},
    {stRgraph, 24, typeid(TSerie)},
    {StScatterPlotVectores, 25, typeid(TSerie)},
    {st2DCentroidPlot, 26, typeid(TSerie)},
};

TEST(TiposDeSerie, SusOrdinalesSonLosDelArchivoGrafico) {
  // A kind added to the enumeration without a row stops the test here. One inserted in the middle
  // would shift the ordinals after it, and saved graphs would be read as other kinds.
  ASSERT_EQ(std::size(kTipos), static_cast<std::size_t>(CantidadDeTiposDeSerie));
  for (const Tipo& t : kTipos) EXPECT_EQ(static_cast<int>(t.tipo), t.ordinal);
}

TEST(TiposDeSerie, UnConjuntoTieneUnBitPorTipo) {
  // Being constexpr, the set must be buildable at compile time. Its members have ordinals 8, 13,
  // 14 and 22, so neighbours such as 7 and 9 show whether a bit spills over.
  constexpr ConjuntoDeTiposDeSerie marco{stPiePlot, ststarplot, stScatterPlotM, stMSNetWork};
  for (const Tipo& t : kTipos) {
    const bool dentro = t.tipo == stPiePlot || t.tipo == ststarplot || t.tipo == stScatterPlotM ||
                        t.tipo == stMSNetWork;
    EXPECT_EQ(marco.Contiene(t.tipo), dentro) << t.ordinal;
  }
  // The last ordinal has its own bit too.
  EXPECT_TRUE(ConjuntoDeTiposDeSerie{st2DCentroidPlot}.Contiene(st2DCentroidPlot));
  EXPECT_FALSE(ConjuntoDeTiposDeSerie{st2DCentroidPlot}.Contiene(StScatterPlotVectores));
}

TEST(CrearSerieGrafica, CadaTipoTieneSuClaseYSuTipoYQuedaFueraDeLaLista) {
  TGrafico grafico;
  for (const Tipo& t : kTipos) {
    const std::unique_ptr<TSerie> serie = CrearSerieGrafica(t.tipo, &grafico);
    // This must come before the typeid below, which throws when it dereferences a null pointer.
    ASSERT_NE(serie, nullptr);
    EXPECT_EQ(std::type_index(typeid(*serie)), t.clase) << t.ordinal;
    EXPECT_EQ(serie->FTipo, t.tipo);
    EXPECT_EQ(serie->Fowner, &grafico);
  }
  // The factory only notes the graph as owner. The caller holds the series until it hands it over
  // with AddSerie.
  EXPECT_EQ(grafico.Count(), 0);
}

class ArbolDePrueba final : public TSerie {
 public:
  using TSerie::TSerie;
  // The base call stores the kind; the counter shows that the factory sets it through the virtual
  // method, also for a registered class.
  void SetTipo(TSerieTipo tipo) override {
    TSerie::SetTipo(tipo);
    ++tiposFijados;
  }
  int tiposFijados = 0;
};

TEST(CrearSerieGrafica, UnaClaseRegistradaDesdeArribaHaceSuTipoHastaQueSeRetira) {
  // The registration outlives this test unless it is withdrawn. The function only builds the
  // object and leaves the kind to the factory.
  RegistrarFabricaDeSerie(stMSTPlot, [](TGrafico* owner) -> std::unique_ptr<TSerie> {
    return std::make_unique<ArbolDePrueba>(owner);
  });
  TGrafico grafico;
  const auto arbol = CrearSerieGrafica(stMSTPlot, &grafico);
  const auto otra = CrearSerieGrafica(stScatterPlot, &grafico);
  // Withdrawn before the first ASSERT, since a failed one leaves the test at once and the class
  // would stay registered for the tests that follow. The series already made is not affected.
  RegistrarFabricaDeSerie(stMSTPlot, nullptr);

  const auto* hecho = dynamic_cast<const ArbolDePrueba*>(arbol.get());
  ASSERT_NE(hecho, nullptr);
  EXPECT_EQ(hecho->tiposFijados, 1);
  EXPECT_EQ(hecho->FTipo, stMSTPlot);
  EXPECT_EQ(std::type_index(typeid(*otra)), std::type_index(typeid(TSerie)));
  EXPECT_EQ(std::type_index(typeid(*CrearSerieGrafica(stMSTPlot, &grafico))),
            std::type_index(typeid(TSerie)));
}

TEST(TChart, SusOchoCamposVanEnOrdenYSuConstruccionBaseNoHaceNada) {
  TGrafico grafico;
  TChart chart;
  chart.UnGrafico = &grafico;
  // The addresses are compared as char pointers, each with the one before it, so moving a field in
  // TChart fails at its index.
  const void* campos[] = {&chart.Metodo,    &chart.UnGrafico,        &chart.Tipo,
                          &chart.Subtipo,   &chart.ErrorTipo,        &chart.Confianza,
                          &chart.Constante, &chart.ParEnMismoGrafico};
  for (std::size_t i = 1; i < std::size(campos); ++i)
    EXPECT_LT(static_cast<const char*>(campos[i - 1]), static_cast<const char*>(campos[i])) << i;
  // With a graph assigned, the base execute still adds no series to it.
  chart.execute();
  EXPECT_EQ(grafico.Count(), 0);
}

}  // namespace series_kinds_test
}  // namespace corvana

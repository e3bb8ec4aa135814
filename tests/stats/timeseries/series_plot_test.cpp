// The series plot through the analysis frame, headless: two series against time, a
// categorical or numeric time variable, gaps for missing values, the labels drawn, the
// record's roles on each item, one graph per partition.
#include "stats/timeseries/series_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/timeseries/unit_root_reference.h"

namespace corvana::series_plot_test {

namespace ref = prueba::referencia_raiz_unitaria;
using prueba::Textos;

// Runs GraficarSeries through the analysis fixture and checks the graphs it leaves in a
// collection. Each test fills table columns, assigns them to roles in s.roles, calls Correr and
// then reads axis, series and items from graficos. The constructor binds the algorithm to that one
// collection, so tests that run several cases empty it between them. The reference arrays serve
// twice, as the text of the cells and as the numbers expected in the items.
class CorridaDeGraficoDeSeries : public prueba::CorridaDePrueba {
 protected:
  CorridaDeGraficoDeSeries() {
    // The lambda holds this, so each run writes into the fixture's own graficos, where the test
    // body reads the result after Correr returns.
    algoritmo = [this](TOperGen& o) { GraficarSeries(o, graficos); };
    op.OpcionesSelector = TopcionesSelector{TOpSel::Zoptativas, TOpSel::ZaceptaClasificatorias};
  }
  // Loads the first n records of both reference series into columns 1 and 2. n must not exceed the
  // length of either array, because the end of the range is plain pointer arithmetic.
  void Muertes(int n) {
    Columna(1, "mdeaths",
            tdReal, prueba::Celdas({std::begin(ref::kMdeaths), std::begin(ref::kMdeaths) + n}));
    Columna(2, "fdeaths",
            tdReal, prueba::Celdas({std::begin(ref::kFdeaths), std::begin(ref::kFdeaths) + n}));
  }
  TGraficos graficos;
};

// Numerados(3) gives "1", "2", "3": the category labels expected when the record number serves as
// time.
Textos Numerados(int n) {
  Textos t;
  for (int i = 1; i <= n; ++i) t.push_back(std::to_string(i));
  return t;
}

TEST_F(CorridaDeGraficoDeSeries, TwoSeriesAgainstTime) {
  Muertes(12);
  s.roles = {{TCajaDeRol::Y, {"mdeaths", "fdeaths"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(g.Titulo->FText, "");
  ASSERT_EQ(g.Count(), 2);
  const char* nombres[] = {"mdeaths", "fdeaths"};
  const double* valores[] = {ref::kMdeaths, ref::kFdeaths};
  // Series follow the order of the names in the Y role, so j picks the name, the palette colour
  // and the reference values alike.
  for (int j = 0; j < 2; ++j) {
    const TSerie& serie = *g.getSerie(j);
    EXPECT_EQ(serie.FTipo, stDotPlot);
    EXPECT_EQ(serie.getetiqueta(), nombres[j]);
    EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(j));
    EXPECT_EQ(serie.FSimbolo, circulo);
    EXPECT_EQ(serie.FDefaultSize, 5);
    EXPECT_TRUE(serie.FConnector.FVisible);
    ASSERT_EQ(serie.Count(), 12);
    for (int t = 1; t <= 12; ++t) {
      const TItemGrafico& item = *serie.Item(t - 1);
      EXPECT_NE(dynamic_cast<const TDotplotItem*>(&item), nullptr);
      // Positions count from 0 while labels and case numbers count from 1: record 1 sits at x = 0
      // with the label "1" and the case 1.
      EXPECT_EQ(item.getxx(), t - 1);
      EXPECT_EQ(item.GetXlabel(), std::to_string(t));
      EXPECT_EQ(item.FDatos.Getvalue(1), valores[j][t - 1]);
      EXPECT_EQ(item.FCasos.Getvalue(1), t);
    }
  }
  const TEje& ejeX = *g.coordenadas->EjeX;
  EXPECT_EQ(ejeX.etiqueta->FText, "Tiempo");
  EXPECT_EQ(ejeX.LaEscala->FEscalaTipo, tdCategoria);
  EXPECT_EQ(ejeX.ListaCategorias, Numerados(12));
  EXPECT_EQ(ejeX.RotulosVisiblesDeCategorias, 3);
}

TEST_F(CorridaDeGraficoDeSeries, TheTimeVariableLabelsOrTitlesTheAxis) {
  const Textos meses{"ene", "feb", "mar", "abr", "may", "jun",
                     "jul", "ago", "sep", "oct", "nov", "dic"};
  struct Caso {
    TTipoDato tipo;
    Textos celdas;
    Textos rotulos;
  };
  // In the second case the cells equal the record numbers, so it cannot tell the two apart. The
  // third, with "1990" in every row, shows that the labels are then the record numbers while the
  // variable still titles the axis.
  const Caso casos[] = {{tdCategoria, meses, meses},
                        {tdReal, Numerados(12), Numerados(12)},
                        {tdReal, Textos(12, "1990"), Numerados(12)}};
  for (const Caso& c : casos) {
    Muertes(12);
    Columna(3, "mes", c.tipo, c.celdas);
    s.roles = {{TCajaDeRol::Y, {"mdeaths"}}, {TCajaDeRol::Z, {"mes"}}};
    ASSERT_TRUE(Correr());
    ASSERT_EQ(graficos.Count(), 1);
    const TGrafico& g = *graficos.GetGrafico(0);
    EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "mes");
    EXPECT_EQ(g.coordenadas->EjeX->ListaCategorias, c.rotulos);
    const TSerie& serie = *g.getSerie(0);
    ASSERT_EQ(serie.Count(), 12);
    for (int t = 0; t < 12; ++t)
      EXPECT_EQ(serie.Item(t)->GetXlabel(), c.rotulos[static_cast<std::size_t>(t)]);
    // The collection outlives the run; emptying it makes the count of 1 in the next case refer to
    // that case alone.
    graficos.limpiar();
  }
}

TEST_F(CorridaDeGraficoDeSeries, MissingValuesLeaveGapsAndFewRecordsDrawEveryLabel) {
  struct Caso {
    int registros;
    std::vector<int> faltantes;  // 1-based records left empty in the first series
    int cadaCuanto;
  };
  const Caso casos[] = {{12, {3, 4}, 3}, {5, {}, 1}, {6, {}, 2}};
  for (const Caso& c : casos) {
    Muertes(c.registros);
    Textos celdas = prueba::Celdas(
        {std::begin(ref::kMdeaths), std::begin(ref::kMdeaths) + c.registros});
    // An empty cell is the missing value. Muertes has already filled column 1, which is then
    // written again with the gaps.
    for (int f : c.faltantes) celdas[static_cast<std::size_t>(f - 1)] = "";
    Columna(1, "mdeaths", tdReal, celdas);
    s.roles = {{TCajaDeRol::Y, {"mdeaths"}}};
    ASSERT_TRUE(Correr());
    ASSERT_EQ(graficos.Count(), 1);
    const TGrafico& g = *graficos.GetGrafico(0);
    const TSerie& serie = *g.getSerie(0);
    ASSERT_EQ(serie.Count(), c.registros - static_cast<int>(c.faltantes.size()));
    std::vector<double> posiciones;
    for (int i = 0; i < serie.Count(); ++i) posiciones.push_back(serie.Item(i)->getxx());
    // A missing record gives no item but keeps its place on the axis: with 3 and 4 missing the
    // positions are 0, 1, 4, ..., 11, and all 12 categories remain.
    std::vector<double> esperadas;
    for (int t = 1; t <= c.registros; ++t)
      if (std::find(c.faltantes.begin(), c.faltantes.end(), t) == c.faltantes.end())
        esperadas.push_back(t - 1);
    EXPECT_EQ(posiciones, esperadas);
    EXPECT_EQ(g.coordenadas->EjeX->ListaCategorias, Numerados(c.registros));
    EXPECT_EQ(g.coordenadas->EjeX->RotulosVisiblesDeCategorias, c.cadaCuanto);
    graficos.limpiar();
  }
}

TEST_F(CorridaDeGraficoDeSeries, ItemsCarryTheRecordsRolesAndEachPartitionItsGraph) {
  Muertes(12);
  Columna(3, "nombre", tdCategoria, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"});
  Columna(4, "peso", tdReal, {"1", "2", "3", "1", "2", "3", "1", "2", "3", "1", "2", "3"});
  Columna(5, "sexo", tdCategoria, {"x", "y", "x", "y", "x", "y", "x", "y", "x", "y", "x", "y"});
  s.roles = {{TCajaDeRol::Y, {"mdeaths"}},
             {TCajaDeRol::Rotulo, {"nombre"}},
             {TCajaDeRol::Tamano, {"peso"}},
             {TCajaDeRol::By, {"sexo"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 2);
  for (int p = 0; p < 2; ++p) {
    const TGrafico& g = *graficos.GetGrafico(p);
    const TSerie& serie = *g.getSerie(0);
    ASSERT_EQ(serie.Count(), 6);
    // Time starts again at 1 in each partition, although the case numbers still refer to rows of
    // the whole table.
    EXPECT_EQ(g.coordenadas->EjeX->ListaCategorias, Numerados(6));
    for (int t = 1; t <= 6; ++t) {
      const TItemGrafico& item = *serie.Item(t - 1);
      // Rows alternate between "x" and "y", so record t of partition p is row 2(t - 1) + p + 1.
      // For p = 1 and t = 3 that is row 6, with the name "f".
      const int fila = 2 * (t - 1) + p + 1;
      EXPECT_EQ(item.FCasos.Getvalue(1), fila);
      EXPECT_EQ(item.Rotulo(), std::string(1, static_cast<char>('a' + fila - 1)));
      EXPECT_EQ(item.FDatos.Getvalue(1), ref::kMdeaths[fila - 1]);
      // The series' Update puts the sizes 1..3 of the records into 0.5..1.5.
      EXPECT_DOUBLE_EQ(item.FVolumen, ((fila - 1) % 3) / 2.0 + 0.5);
    }
  }
}

}  // namespace corvana::series_plot_test

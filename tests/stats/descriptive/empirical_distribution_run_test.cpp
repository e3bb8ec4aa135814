// The empirical distribution plots through the analysis frame on the headless chart model:
// the corners of the step line against R's ecdf and type-1 quartiles, the series' looks,
// the axes, the shifts, variables without values, and the partitions in graphs of their own
// or in one.
#include "stats/descriptive/empirical_distribution_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "stats/descriptive/partition_graphs.h"
#include "tests/stats/descriptive/empirical_distribution_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace empirical_distribution_run_test {

using prueba::Celdas;
using prueba::Textos;
namespace ref = prueba::referencia_empirica;

std::vector<double> De(const double* v, int n) { return {v, v + n}; }

Textos EtiquetasDe(const TGrafico& g) {
  Textos e;
  for (int s = 0; s < g.Count(); ++s) e.push_back(g.getSerie(s)->getetiqueta());
  return e;
}

TEST(EscalonesDeLaDistribucionEmpirica, CornersAreRsStepFunctionBeyondTheExtremes) {
  for (const ref::CasoEmpirico& c : ref::Casos) {
    SCOPED_TRACE(c.nombre);
    // The column sorted as the compute method sorts it, missing values first; the case of
    // each element is its position in the data set.
    TvectorReal columna;
    for (int i = 0; i < c.celdas; ++i) {
      columna.Setvalue(i + 1, std::isnan(c.valores[i]) ? MissingValue : c.valores[i]);
      columna.SetCaso(i + 1, i + 1);
    }
    columna.ordenar(1, columna.Count());
    const std::vector<TEscalon> e = EscalonesDeLaDistribucionEmpirica(columna);
    ASSERT_EQ(static_cast<int>(e.size()), c.puntos);
    for (int i = 0; i < c.puntos; ++i) {
      EXPECT_NEAR(e[i].x, c.x[i], 1e-14) << i;
      EXPECT_NEAR(e[i].y, c.y[i], 1e-15) << i;
      // The two ends and the end of each flat step have no symbol; the top of each jump
      // carries the case of a record holding its value.
      const bool arriba = i > 0 && i < c.puntos - 1 && i % 2 == 0;
      EXPECT_EQ(e[i].sinSimbolo, !arriba) << i;
      if (arriba) {
        EXPECT_EQ(c.valores[e[i].caso - 1], e[i].x) << i;
      }
    }
  }
  // No valid value: no corner.
  TvectorReal vacia;
  vacia.Setvalue(1, MissingValue);
  EXPECT_TRUE(EscalonesDeLaDistribucionEmpirica(vacia).empty());
}

class CorridaEmpirica : public prueba::CorridaDePrueba {
 protected:
  CorridaEmpirica() {
    // As the dialog does: accepted, with or without its showing.
    algoritmo = [this](TOperGen& o) {
      if (!o.AlgoritmoEjecutado) o.Estado = 0;
      DistribucionEmpirica(o, opciones, corrida, graficos);
    };
  }
  bool CorrerDeNuevo() {
    corrida = {};
    return Correr();
  }

  TGraficos graficos;
  TGraficosDeLaCorrida corrida;
  TOpcionesDistribucionEmpirica opciones;
};

TEST_F(CorridaEmpirica, OneVariableGivesTheStepLineWithItsAxesAndShifts) {
  Columna(1, "x", tdReal, Celdas(De(ref::UnoDosDosCuatroValores, 4)));
  tabla->GrabarDecimales(1, 2);
  s.roles = {{TCajaDeRol::Y, {"x"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(G, &g);
  ASSERT_EQ(EtiquetasDe(g), Textos{"x"});
  const TSerie& serie = *g.getSerie(0);
  EXPECT_EQ(serie.FTipo, stScatterPlot);
  EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(1));
  EXPECT_EQ(serie.FSize, 0);
  EXPECT_EQ(serie.FIdentificador.Tipo, IdY);
  EXPECT_TRUE(serie.FConnector.FVisible);
  EXPECT_FALSE(serie.FConnector.Fordenado);
  ASSERT_EQ(serie.Count(), 8);
  // The rows of the tops of the jumps: 1 at row 1, 2 at rows 2 and 3, 4 at row 4.
  const int filas[] = {0, 0, 1, 0, 0, 0, 4, 0};
  for (int i = 0; i < 8; ++i) {
    const TItemGrafico& p = *serie.Item(i);
    EXPECT_NEAR(p.getxx(), ref::UnoDosDosCuatroX[i], 1e-14) << i;
    EXPECT_EQ(p.GetYY(), ref::UnoDosDosCuatroY[i]) << i;
    EXPECT_EQ(p.GetSize(), 0) << i;
    const bool arriba = i == 2 || i == 4 || i == 6;
    EXPECT_EQ(p.usomitamanio, !arriba) << i;
    if (filas[i] != 0) {
      EXPECT_EQ(p.FCasos.Getvalue(1), filas[i]) << i;
    }
  }
  const int fila2 = static_cast<int>(serie.Item(4)->FCasos.Getvalue(1));
  EXPECT_TRUE(fila2 == 2 || fila2 == 3);

  const TCoordenadas& marco = *g.coordenadas;
  EXPECT_EQ(serie.FEjeY, &marco.PrimerEjeY());
  EXPECT_EQ(marco.PrimerEjeY().FMin, 0);
  EXPECT_EQ(marco.PrimerEjeY().FMax, 1);
  EXPECT_EQ(marco.PrimerEjeY().etiqueta->FText, "Distribución empírica");
  EXPECT_EQ(marco.EjeX->etiqueta->FText, "Valores observados");
  EXPECT_EQ(marco.EjeX->LaEscala->GetDecimales(), 2);
  EXPECT_EQ(marco.FShiftLeft, 0);
  EXPECT_EQ(marco.FShiftBottom, 3);
  EXPECT_EQ(g.Titulo->FText, TGrafico().Titulo->FText);

  // Drawn, the line still joins the corners in the order they were added.
  g.Show();
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(serie.Item(i)->getxx(), ref::UnoDosDosCuatroX[i], 1e-14);
}

TEST_F(CorridaEmpirica, VariablesWithAndWithoutValues) {
  Columna(1, "a", tdReal, Celdas({1, 2, 2, 4}));
  Columna(2, "vacia", tdReal, {"", "", "", ""});
  Columna(3, "b", tdReal, Celdas({4.2, NAN, NAN, NAN}));
  // A variable without values adds no series and takes no colour.
  s.roles = {{TCajaDeRol::Y, {"a", "vacia", "b"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(EtiquetasDe(g), (Textos{"a", "b"}));
  EXPECT_EQ(g.getSerie(0)->Fbrush.Color, TSerie::getpaleta(1));
  EXPECT_EQ(g.getSerie(1)->Fbrush.Color, TSerie::getpaleta(2));
  // One valid value: from (v, 0) up to (v, 1), ending at (v, 1).
  const TSerie& b = *g.getSerie(1);
  ASSERT_EQ(b.Count(), ref::Casos[2].puntos);
  for (int i = 0; i < b.Count(); ++i) {
    EXPECT_EQ(b.Item(i)->getxx(), ref::UnValorX[i]) << i;
    EXPECT_EQ(b.Item(i)->GetYY(), ref::UnValorY[i]) << i;
  }

  // Only variables without values: no graph.
  s.roles = {{TCajaDeRol::Y, {"vacia"}}};
  ASSERT_TRUE(CorrerDeNuevo());
  EXPECT_EQ(graficos.Count(), 1);
}

// x by the three partitions of g, the collection holding one graph before the run.
class ParticionesEmpiricas : public CorridaEmpirica {
 protected:
  ParticionesEmpiricas() {
    Columna(1, "x", tdReal, Celdas({1, 2, 2, 4, 5, 3.5, 6, 9}));
    Columna(2, "g", tdCategoria, {"A", "A", "A", "A", "B", "B", "C", "C"});
    tabla->GrabarCategorias(2, {"A", "B", "C"});
    s.roles = {{TCajaDeRol::Y, {"x"}}, {TCajaDeRol::By, {"g"}}};
    graficos.AddGrafico(std::make_unique<TGrafico>());
  }
};

TEST_F(ParticionesEmpiricas, UncheckedThreeGraphsTitledByPartition) {
  ASSERT_TRUE(Correr());
  EXPECT_EQ(corrida.Tag, 1);
  ASSERT_EQ(graficos.Count(), 4);
  const char* titulos[] = {"g = A", "g = B", "g = C"};
  const int puntos[] = {8, 6, 6};
  for (int k = 0; k < 3; ++k) {
    const TGrafico& g = *graficos.GetGrafico(k + 1);
    EXPECT_EQ(g.Titulo->FText, titulos[k]);
    ASSERT_EQ(EtiquetasDe(g), Textos{"x"});
    EXPECT_EQ(g.getSerie(0)->Fbrush.Color, TSerie::getpaleta(1));
    EXPECT_EQ(g.getSerie(0)->Count(), puntos[k]) << k;
  }
  // A's line is the one of 1, 2, 2, 4.
  const TSerie& a = *graficos.GetGrafico(1)->getSerie(0);
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(a.Item(i)->getxx(), ref::UnoDosDosCuatroX[i], 1e-14);
}

TEST_F(ParticionesEmpiricas, CheckedOneGraphWithASeriesPerPartition) {
  opciones.particionesEnElMismoGrafico = true;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 2);
  const TGrafico& g = *graficos.GetGrafico(1);
  EXPECT_EQ(g.Titulo->FText, TGrafico().Titulo->FText);
  ASSERT_EQ(EtiquetasDe(g), (Textos{"x-A", "x-B", "x-C"}));
  for (int s = 0; s < 3; ++s) EXPECT_EQ(g.getSerie(s)->Fbrush.Color, TSerie::getpaleta(s + 1));
  EXPECT_EQ(g.coordenadas->PrimerEjeY().FMin, 0);
  EXPECT_EQ(g.coordenadas->PrimerEjeY().FMax, 1);
  EXPECT_EQ(g.coordenadas->FShiftBottom, 3);
}

}  // namespace empirical_distribution_run_test
}  // namespace corvana

// The Q-Q plots through the analysis frame on the headless chart model, against R: for each
// data set and law the points (R's quantiles, the sorted values, their rows), the line y = x,
// the statistics line, the axis titles and ranges; two variables in one graph with their
// lines stacked at the top left; the partitions in graphs of their own or in one.
#include "stats/descriptive/qq_plot_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "stats/descriptive/partition_graphs.h"
#include "tests/stats/descriptive/qq_plot_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace qq_plot_run_test {

using prueba::Celdas;
using prueba::Textos;
namespace ref = prueba::referencia_qq;

Textos EtiquetasDe(const TGrafico& g) {
  Textos e;
  for (int s = 0; s < g.Count(); ++s) e.push_back(g.getSerie(s)->getetiqueta());
  return e;
}

Textos LineasDe(const TGrafico& g) {
  Textos e;
  for (int i = 0; g.etiqueta(i); ++i) e.push_back(g.etiqueta(i)->FText);
  return e;
}

std::vector<double> De(const double* v, int n) { return {v, v + n}; }

class CorridaQQ : public prueba::CorridaDePrueba {
 protected:
  CorridaQQ() {
    // As the dialog does once accepted.
    algoritmo = [this](TOperGen& o) {
      if (!o.AlgoritmoEjecutado) extremos = {};
      QQplot(o, opciones, corrida, extremos, graficos);
    };
  }
  bool CorrerDeNuevo() {
    corrida = {};
    return Correr();
  }

  TGraficos graficos;
  TGraficosDeLaCorrida corrida;
  TExtremosQQ extremos;
  TOpcionesQQplot opciones;
};

TEST_F(CorridaQQ, EachDataSetAndLawGivesRsPointsLineAndRange) {
  for (const ref::CasoQQ& c : ref::Casos) {
    SCOPED_TRACE(std::string(c.datos) + " law " + std::to_string(c.distribucion));
    graficos.limpiar();
    // The cells of the data set: its length is that of its sorted values plus its missing ones.
    std::vector<double> valores;
    for (int i = 0, validos = 0; validos < c.n; ++i) {
      valores.push_back(c.valores[i]);
      if (!std::isnan(c.valores[i])) ++validos;
    }
    Columna(1, "x", tdReal, Celdas(valores));
    s.roles = {{TCajaDeRol::Y, {"x"}}};
    opciones.distribucion = static_cast<TDistribucionQQ>(c.distribucion);
    ASSERT_TRUE(CorrerDeNuevo());
    ASSERT_EQ(graficos.Count(), 1);
    const TGrafico& g = *graficos.GetGrafico(0);
    ASSERT_EQ(EtiquetasDe(g), (Textos{"x", "Recta Y=X"}));
    const TSerie& serie = *g.getSerie(0);
    EXPECT_EQ(serie.FTipo, stScatterPlot);
    EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(1));
    EXPECT_FALSE(serie.FConnector.FVisible);
    ASSERT_EQ(serie.Count(), c.n);

    // X: R's quantiles; the fitted laws' parameters agree with R's to about 1e-3.
    const bool ajustada = c.distribucion >= 3;
    // The normal's inverse (AS 111) is good to about 1e-6 in standard units.
    const double tolerancia = ajustada ? 5e-3 : c.distribucion == 0 ? 1e-6 * std::sqrt(c.b) : 1e-5;
    double m = 1e30, M = -1e30;
    for (int i = 0; i < c.n; ++i) {
      const TItemGrafico& p = *serie.Item(i);
      const double q = c.cuantiles[i];
      if (std::isnan(q)) {
        EXPECT_FALSE(EsValido(p.getxx())) << i;
      } else {
        EXPECT_NEAR(p.getxx(), q, ajustada ? tolerancia * std::max(1.0, std::fabs(q)) : tolerancia)
            << i;
        m = std::min(m, q);
        M = std::max(M, q);
      }
      // Y the sorted values; the case the row that holds the value.
      EXPECT_EQ(p.GetYY(), c.ordenados[i]) << i;
      const int fila = static_cast<int>(p.FCasos.Getvalue(1));
      ASSERT_GE(fila, 1);
      EXPECT_EQ(valores[static_cast<std::size_t>(fila - 1)], c.ordenados[i]) << i;
      m = std::min(m, c.ordenados[i]);
      M = std::max(M, c.ordenados[i]);
    }
    // Every row once: tied values take consecutive positions, each with its own row.
    std::vector<int> filas;
    for (int i = 0; i < c.n; ++i)
      filas.push_back(static_cast<int>(serie.Item(i)->FCasos.Getvalue(1)));
    std::sort(filas.begin(), filas.end());
    EXPECT_EQ(std::adjacent_find(filas.begin(), filas.end()), filas.end());

    // The line y = x from (m, m) to (M, M), and both axes over the same range.
    const double holgura = (ajustada ? 5e-3 : 1e-5) * std::max(1.0, std::fabs(M));
    const TSerie& recta = *g.getSerie(1);
    EXPECT_EQ(recta.Fbrush.Color, TSerie::getpaleta(2));
    EXPECT_EQ(recta.FSize, 0);
    EXPECT_TRUE(recta.FConnector.FVisible);
    EXPECT_EQ(recta.FConnector.Pen.Width, 1);
    ASSERT_EQ(recta.Count(), 2);
    EXPECT_NEAR(recta.Item(0)->getxx(), m, holgura);
    EXPECT_NEAR(recta.Item(0)->GetYY(), m, holgura);
    EXPECT_NEAR(recta.Item(1)->getxx(), M, holgura);
    EXPECT_NEAR(recta.Item(1)->GetYY(), M, holgura);
    const TCoordenadas& marco = *g.coordenadas;
    EXPECT_NEAR(marco.EjeX->FMin, m, holgura);
    EXPECT_NEAR(marco.EjeX->FMax, M, holgura);
    EXPECT_NEAR(marco.PrimerEjeY().FMin, m, holgura);
    EXPECT_NEAR(marco.PrimerEjeY().FMax, M, holgura);

    EXPECT_EQ(LineasDe(g), Textos{c.linea});
    EXPECT_EQ(marco.PrimerEjeY().etiqueta->FText, "Cuantiles observados(x)");
    EXPECT_TRUE(marco.PrimerEjeY().etiqueta->FEditado);
    EXPECT_EQ(marco.EjeX->etiqueta->FText.rfind("Cuantiles de una ", 0), 0u);
  }
}

TEST_F(CorridaQQ, OneVariableTitlesCarryTheFittedParameters) {
  const struct {
    TDistribucionQQ distribucion;
    std::vector<double> valores;
    const char* tituloX;
  } casos[] = {
      {TDistribucionQQ::Normal, De(ref::UnoACuatroValores, 4),
       "Cuantiles de una Normal(2.5,1.6667)"},
      {TDistribucionQQ::ChiCuadrado, De(ref::Media36Valores, 5),
       "Cuantiles de una Chi-cuadrado(4)"},
      {TDistribucionQQ::Exponencial, De(ref::Media36Valores, 5),
       "Cuantiles de una Exponencial(0.27778)"},
  };
  for (const auto& c : casos) {
    graficos.limpiar();
    Columna(1, "Peso", tdReal, Celdas(c.valores));
    s.roles = {{TCajaDeRol::Y, {"Peso"}}};
    opciones.distribucion = c.distribucion;
    ASSERT_TRUE(CorrerDeNuevo());
    ASSERT_EQ(graficos.Count(), 1);
    const TCoordenadas& marco = *graficos.GetGrafico(0)->coordenadas;
    EXPECT_EQ(marco.EjeX->etiqueta->FText, c.tituloX);
    EXPECT_EQ(marco.PrimerEjeY().etiqueta->FText, "Cuantiles observados(Peso)");
  }
}

TEST_F(CorridaQQ, TwoVariablesShareAGraphWithTheirLinesStackedAtTheTopLeft) {
  Columna(1, "a", tdReal, Celdas({1, 2, 3, 4}));
  Columna(2, "b", tdReal, Celdas({2.5, 1, 4, 2.5, 6, 2.5, 3}));
  tabla->GrabarDecimales(1, 0);
  tabla->GrabarDecimales(2, 3);
  s.roles = {{TCajaDeRol::Y, {"a", "b"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(G, &g);
  ASSERT_EQ(EtiquetasDe(g), (Textos{"a", "Recta Y=X", "b", "Recta Y=X"}));
  for (int s = 0; s < 4; ++s) EXPECT_EQ(g.getSerie(s)->Fbrush.Color, TSerie::getpaleta(s + 1)) << s;
  // The first line reaches over the first variable only, the second over both.
  const TSerie& primera = *g.getSerie(1);
  EXPECT_NEAR(primera.Item(0)->getxx(), 1, 1e-12);
  EXPECT_NEAR(primera.Item(1)->getxx(), 4, 1e-12);
  const TSerie& segunda = *g.getSerie(3);
  EXPECT_NEAR(segunda.Item(0)->getxx(), ref::EmpatesNormalCuantiles[0], 2e-6);
  EXPECT_NEAR(segunda.Item(1)->getxx(), 6, 1e-12);

  // R's lines for the two data sets, with the variables' labels.
  EXPECT_EQ(LineasDe(g), (Textos{"n= 4 r= 0.999 (a)", "n= 7 r= 0.937 (b)"}));
  const TCoordenadas& marco = *g.coordenadas;
  EXPECT_EQ(marco.EjeX->etiqueta->FText, "Cuantiles de una Normal");
  EXPECT_EQ(marco.PrimerEjeY().etiqueta->FText, "Cuantiles observados");
  EXPECT_EQ(marco.PrimerEjeY().LaEscala->GetDecimales(), 3);
  EXPECT_NEAR(marco.EjeX->FMin, ref::EmpatesNormalCuantiles[0], 2e-6);
  EXPECT_NEAR(marco.EjeX->FMax, 6, 1e-12);

  // Arial 8, regular, 12 units right of the X axis's start, one letter height apart from
  // the top of the plot down, in the layout the graph has.
  g.coordenadas->calculate();
  const int alto = g.TextHeight("A", g.EstadoDelCanvas.Font);
  for (int q = 0; q < 2; ++q) {
    const TTitulo& linea = *g.etiqueta(q);
    EXPECT_TRUE(linea.GetVisible()) << q;
    EXPECT_EQ(linea.Font.Name, "Arial") << q;
    EXPECT_EQ(linea.Font.Size(), 8) << q;
    EXPECT_FALSE(linea.Font.Bold) << q;
    EXPECT_FALSE(linea.Font.Italic) << q;
    EXPECT_NEAR(linea.GetLeft(), marco.EjeX->TheBegin.X + 12, 1) << q;
    EXPECT_NEAR(linea.GetTop(), q * alto + marco.GetTop() + 5, 1) << q;
  }
}

TEST_F(CorridaQQ, WithoutTheLineOnlyTheVariablesSeries) {
  Columna(1, "a", tdReal, Celdas({1, 2, 3, 4}));
  Columna(2, "b", tdReal, Celdas({8, 9}));
  s.roles = {{TCajaDeRol::Y, {"a", "b"}}};
  opciones.marcarRectaYX = false;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(EtiquetasDe(g), (Textos{"a", "b"}));
  EXPECT_EQ(g.getSerie(1)->Fbrush.Color, TSerie::getpaleta(2));
  // The range still runs over every point of the graph.
  EXPECT_NEAR(g.coordenadas->EjeX->FMin, 1, 1e-12);
  EXPECT_NEAR(g.coordenadas->EjeX->FMax, 9, 1e-12);
}

TEST_F(CorridaQQ, AVariableWithoutValuesGivesAnEmptySeriesAndKeepsAnOrderedRange) {
  Columna(1, "x", tdReal, {"", "", ""});
  s.roles = {{TCajaDeRol::Y, {"x"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(EtiquetasDe(g), (Textos{"x", "Recta Y=X"}));
  EXPECT_EQ(g.getSerie(0)->Count(), 0);
  EXPECT_EQ(g.getSerie(1)->Count(), 0);
  EXPECT_EQ(LineasDe(g), Textos{"n= 0 r= sd (x)"});
  // No point: the axes do not take the empty extremes (1e30, -1e30) as their range.
  const TCoordenadas& marco = *g.coordenadas;
  for (const TEje* eje : {static_cast<const TEje*>(marco.EjeX.get()),
                          static_cast<const TEje*>(&marco.PrimerEjeY())}) {
    EXPECT_NE(eje->FMin, 1e30);
    EXPECT_NE(eje->FMax, -1e30);
    EXPECT_GT(eje->FMin, -1e29);
  }
}

// x by the partitions of g: A holds 1, 2, 3, 4 and B 2.5, 1, 4, 2.5, 6, 2.5, 3; the
// collection holds one graph before the run.
class ParticionesQQ : public CorridaQQ {
 protected:
  ParticionesQQ() {
    std::vector<double> x = De(ref::UnoACuatroValores, 4);
    Textos grupos(4, "A");
    for (double v : ref::EmpatesValores) {
      x.push_back(v);
      grupos.push_back("B");
    }
    Columna(1, "x", tdReal, Celdas(x));
    Columna(2, "g", tdCategoria, grupos);
    tabla->GrabarCategorias(2, {"A", "B"});
    s.roles = {{TCajaDeRol::Y, {"x"}}, {TCajaDeRol::By, {"g"}}};
    graficos.AddGrafico(std::make_unique<TGrafico>());
  }
};

TEST_F(ParticionesQQ, UncheckedEachPartitionHasItsGraphRangeAndTitle) {
  ASSERT_TRUE(Correr());
  EXPECT_EQ(corrida.Tag, 1);
  ASSERT_EQ(graficos.Count(), 3);
  const struct {
    const char* titulo;
    double m, M;
    const char* linea;
  } esperados[] = {{"g = A", 1, 4, "n= 4 r= 0.999 (x)"},
                   {"g = B", ref::EmpatesNormalCuantiles[0], 6, "n= 7 r= 0.937 (x)"}};
  // The normal's inverse (AS 111) is good to about 1e-6 in standard units.
  for (int k = 0; k < 2; ++k) {
    const TGrafico& g = *graficos.GetGrafico(k + 1);
    EXPECT_EQ(g.Titulo->FText, esperados[k].titulo);
    EXPECT_EQ(EtiquetasDe(g), (Textos{"x", "Recta Y=X"}));
    EXPECT_NEAR(g.coordenadas->EjeX->FMin, esperados[k].m, 2e-6) << k;
    EXPECT_NEAR(g.coordenadas->EjeX->FMax, esperados[k].M, 2e-6) << k;
    EXPECT_NEAR(g.getSerie(1)->Item(0)->getxx(), esperados[k].m, 2e-6) << k;
    EXPECT_EQ(LineasDe(g), Textos{esperados[k].linea});
    EXPECT_EQ(g.coordenadas->PrimerEjeY().etiqueta->FText, "Cuantiles observados(x)");
  }
  EXPECT_EQ(graficos.GetGrafico(1)->coordenadas->EjeX->etiqueta->FText,
            "Cuantiles de una Normal(2.5,1.6667)");
}

TEST_F(ParticionesQQ, CheckedThePartitionsShareOneGraphWithAWidenedRange) {
  opciones.particionesEnElMismoGrafico = true;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 2);
  const TGrafico& g = *graficos.GetGrafico(1);
  EXPECT_EQ(g.Titulo->FText, TGrafico().Titulo->FText);
  ASSERT_EQ(EtiquetasDe(g), (Textos{"x-A", "Recta Y=X", "x-B", "Recta Y=X"}));
  for (int s = 0; s < 4; ++s) EXPECT_EQ(g.getSerie(s)->Fbrush.Color, TSerie::getpaleta(s + 1)) << s;
  // A's line over A, B's over both partitions; the axes over both.
  EXPECT_NEAR(g.getSerie(1)->Item(0)->getxx(), 1, 1e-12);
  EXPECT_NEAR(g.getSerie(1)->Item(1)->getxx(), 4, 1e-12);
  EXPECT_NEAR(g.getSerie(3)->Item(0)->getxx(), ref::EmpatesNormalCuantiles[0], 2e-6);
  EXPECT_NEAR(g.getSerie(3)->Item(1)->getxx(), 6, 1e-12);
  EXPECT_NEAR(g.coordenadas->EjeX->FMin, ref::EmpatesNormalCuantiles[0], 2e-6);
  EXPECT_NEAR(g.coordenadas->PrimerEjeY().FMax, 6, 1e-12);
  EXPECT_EQ(LineasDe(g), (Textos{"n= 4 r= 0.999 (x-A)", "n= 7 r= 0.937 (x-B)"}));
  EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "Cuantiles de una Normal");
  EXPECT_EQ(g.coordenadas->PrimerEjeY().etiqueta->FText, "Cuantiles observados (x)");
}

}  // namespace qq_plot_run_test
}  // namespace corvana

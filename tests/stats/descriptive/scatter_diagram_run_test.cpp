// The scatter diagrams through the analysis frame on the headless chart model: the graph of
// each horizontal-axis variable with a series per vertical-axis variable and the records'
// points, missing values, sizes, labels, connectors, scales, and the graphs and names of
// partitions, shared or not.
#include "stats/descriptive/scatter_diagram_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "stats/descriptive/partition_graphs.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace scatter_diagram_run_test {

using prueba::Textos;

// A point as (x, y, row).
struct Punto {
  double x, y;
  int fila;
  bool operator==(const Punto&) const = default;
};

std::vector<Punto> PuntosDe(const TSerie& serie) {
  std::vector<Punto> puntos;
  for (int i = 0; i < serie.Count(); ++i) {
    const TItemGrafico& p = *serie.Item(i);
    puntos.push_back({p.getxx(), p.GetYY(), static_cast<int>(p.FCasos.Getvalue(1))});
  }
  return puntos;
}

Textos EtiquetasDe(const TGrafico& g) {
  Textos e;
  for (int s = 0; s < g.Count(); ++s) e.push_back(g.getSerie(s)->getetiqueta());
  return e;
}

class CorridaDeDispersion : public prueba::CorridaDePrueba {
 protected:
  CorridaDeDispersion() {
    // As the dialog does without by-variables: no dialog, the state accepted.
    algoritmo = [this](TOperGen& o) {
      if (!o.AlgoritmoEjecutado) o.Estado = 0;
      DiagramaDeDispersion(o, opciones, corrida, graficos);
      if (entreParticiones) entreParticiones();
    };
    op.OpcionesSelector = TopcionesSelector{};
    op.SetYlabel("Eje Y");
    op.SetZlabel("Eje X");
    op.SetSLabel("Tamaño");
    op.SetLLabel("Rótulo (solo una)");
  }
  // A new run: the dialog, and so the run's graphs, are made for each run.
  bool CorrerDeNuevo() {
    corrida = {};
    op.GraphicMethod = false;
    return Correr();
  }

  TGraficos graficos;
  TGraficosDeLaCorrida corrida;
  TOpcionesDiagramaDeDispersion opciones;
  std::function<void()> entreParticiones;
};

// Columns x (2 decimals), y1 (3 decimals), y2 (integers); record 3 lacks x, record 4 lacks y1.
class DosVariablesY : public CorridaDeDispersion {
 protected:
  DosVariablesY() {
    Columna(1, "x", tdReal, {"1.50", "0.25", "", "3.00", "2.75"});
    Columna(2, "y1", tdReal, {"10.125", "-2.5", "7", "", "4.001"});
    Columna(3, "y2", tdEntero, {"4", "8", "15", "16", "23"});
    tabla->GrabarDecimales(1, 2);
    tabla->GrabarDecimales(2, 3);
    s.roles = {{TCajaDeRol::Y, {"y1", "y2"}}, {TCajaDeRol::Z, {"x"}}};
  }
};

TEST_F(DosVariablesY, OneGraphWithASeriesPerVariableInRecordOrder) {
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(op.GraphicMethod);
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(G, &g);
  EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "x");
  EXPECT_EQ(g.Titulo->FText, TGrafico().Titulo->FText);
  ASSERT_EQ(EtiquetasDe(g), (Textos{"y1", "y2"}));
  // A missing x leaves record 3 out of both series, a missing y1 record 4 out of the first.
  const std::vector<Punto> esperados[] = {
      {{1.5, 10.125, 1}, {0.25, -2.5, 2}, {2.75, 4.001, 5}},
      {{1.5, 4, 1}, {0.25, 8, 2}, {3, 16, 4}, {2.75, 23, 5}},
  };
  for (int k = 0; k < 2; ++k) {
    const TSerie& serie = *g.getSerie(k);
    EXPECT_EQ(serie.FTipo, stScatterPlot) << k;
    EXPECT_EQ(serie.FSimbolo, circulo) << k;
    EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(k + 1)) << k;
    EXPECT_NE(serie.FIdentificador.Tipo, idalfa) << k;
    EXPECT_FALSE(serie.FConnector.FVisible) << k;
    EXPECT_EQ(PuntosDe(serie), esperados[k]) << k;
    for (int i = 0; i < serie.Count(); ++i) {
      EXPECT_EQ(serie.Item(i)->FVolumen, 1) << k;
      EXPECT_EQ(serie.Item(i)->GetRotulo(), "") << k;
    }
  }
  // The series' size, and the plot's shifts from the first point.
  const int tamanio = g.getSerie(0)->FSize;
  EXPECT_GT(tamanio, 0);
  EXPECT_EQ(g.getSerie(1)->FSize, tamanio);
  EXPECT_EQ(g.coordenadas->FShiftLeft, tamanio);
  EXPECT_EQ(g.coordenadas->FShiftBottom, tamanio);
  // The Y scale takes the most decimals of its columns and the last column's type; the X
  // scale its column's.
  const TEscala& y = *g.coordenadas->PrimerEjeY().LaEscala;
  EXPECT_EQ(y.GetDecimales(), 3);
  EXPECT_EQ(y.FEscalaTipo, tdEntero);
  const TEscala& x = *g.coordenadas->EjeX->LaEscala;
  EXPECT_EQ(x.GetDecimales(), 2);
  EXPECT_EQ(x.FEscalaTipo, tdReal);
}

TEST_F(DosVariablesY, ConnectedItemsAreSortedByXAndJoined) {
  opciones.itemsConectados = true;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(g.Count(), 2);
  EXPECT_EQ(PuntosDe(*g.getSerie(0)),
            (std::vector<Punto>{{0.25, -2.5, 2}, {1.5, 10.125, 1}, {2.75, 4.001, 5}}));
  EXPECT_EQ(PuntosDe(*g.getSerie(1)),
            (std::vector<Punto>{{0.25, 8, 2}, {1.5, 4, 1}, {2.75, 23, 5}, {3, 16, 4}}));
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(g.getSerie(k)->FConnector.FVisible) << k;
    EXPECT_TRUE(g.getSerie(k)->FOrdenada) << k;
  }
}

TEST_F(CorridaDeDispersion, TwoXVariablesGiveTwoGraphsWithEveryYSeries) {
  Columna(1, "x1", tdReal, {"1", "2", "3"});
  Columna(2, "x2", tdEntero, {"", "", ""});
  Columna(3, "x3", tdEntero, {"7", "8", "9"});
  Columna(4, "y1", tdReal, {"0.5", "0.25", "0.125"});
  Columna(5, "y2", tdReal, {"", "", ""});
  Columna(6, "y3", tdReal, {"5", "", "6"});
  // x2 has no value: its graph is not added; y2 has none: no series of it anywhere.
  s.roles = {{TCajaDeRol::Y, {"y1", "y2", "y3"}}, {TCajaDeRol::Z, {"x1", "x2", "x3"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 2);
  const std::pair<std::string, std::vector<std::vector<Punto>>> esperados[] = {
      {"x1", {{{1, 0.5, 1}, {2, 0.25, 2}, {3, 0.125, 3}}, {{1, 5, 1}, {3, 6, 3}}}},
      {"x3", {{{7, 0.5, 1}, {8, 0.25, 2}, {9, 0.125, 3}}, {{7, 5, 1}, {9, 6, 3}}}},
  };
  for (int k = 0; k < 2; ++k) {
    const TGrafico& g = *graficos.GetGrafico(k);
    EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, esperados[k].first);
    ASSERT_EQ(EtiquetasDe(g), (Textos{"y1", "y3"})) << k;
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(PuntosDe(*g.getSerie(s)), esperados[k].second[s]) << k << "," << s;
      EXPECT_EQ(g.getSerie(s)->Fbrush.Color, TSerie::getpaleta(s + 1)) << k << "," << s;
    }
  }
  EXPECT_EQ(G, graficos.GetGrafico(1));

  // No pair with points: no graph, and no graphs made.
  s.roles = {{TCajaDeRol::Y, {"y2"}}, {TCajaDeRol::Z, {"x1", "x2"}}};
  ASSERT_TRUE(CorrerDeNuevo());
  EXPECT_EQ(graficos.Count(), 2);
  EXPECT_FALSE(op.GraphicMethod);
}

TEST_F(CorridaDeDispersion, SizesAndLabelsOfThePoints) {
  Columna(1, "x", tdReal, {"1", "2", "3", "4", "5"});
  Columna(2, "y", tdReal, {"1", "4", "9", "16", "25"});
  // A missing size and one that is no number both give the volume 0.
  Columna(3, "peso", tdReal, {"2.5", "", "n/d", "0.75", "7"});
  Columna(4, "nombre", tdCategoria, {"uno", "dos", "", "cuatro", "cinco"});
  s.roles = {{TCajaDeRol::Y, {"y"}},
             {TCajaDeRol::Z, {"x"}},
             {TCajaDeRol::Tamano, {"peso"}},
             {TCajaDeRol::Rotulo, {"nombre"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TSerie& serie = *graficos.GetGrafico(0)->getSerie(0);
  EXPECT_EQ(serie.FIdentificador.Tipo, idalfa);
  ASSERT_EQ(serie.Count(), 5);
  // The volumes as the series' Update scales them into 0.5 .. 1.5 over their range 0 .. 7.
  const double volumenes[] = {2.5, 0, 0, 0.75, 7};
  const char* rotulos[] = {"uno", "dos", "", "cuatro", "cinco"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(serie.Item(i)->FVolumen, 0.5 + volumenes[i] / 7) << i;
    EXPECT_EQ(serie.Item(i)->GetRotulo(), rotulos[i]) << i;
  }
}

// Partitions of "g" on columns x1, x2 and y, the collection holding one graph before the run.
struct CasoDeParticiones {
  const char* nombre;
  bool mismoGrafico;
  Textos grupos;   // the by-variable of the four records
  Textos x1;       // the first X variable of the four records
  int variablesX;  // x1 only, or x1 and x2
  // Each graph the run adds: its X title, its title and its series.
  struct Grafico {
    std::string ejeX, titulo;
    Textos series;
    bool operator==(const Grafico&) const = default;
    friend std::ostream& operator<<(std::ostream& o, const Grafico& g) {
      o << "{" << g.ejeX << " | " << g.titulo << " |";
      for (const std::string& s : g.series) o << " " << s;
      return o << "}";
    }
  };
  std::vector<Grafico> graficos;
};

TEST_F(CorridaDeDispersion, PartitionsShareGraphsOrGetTheirOwn) {
  const Textos unaParticion{"A", "A", "A", "A"};
  const Textos dos{"A", "A", "B", "B"};
  const Textos x1{"1", "2", "3", "4"};
  // In A the pair (x1, y) has no point.
  const Textos x1VacioEnA{"", "", "3", "4"};
  const Textos sinX1{"", "", "", ""};
  // clang-format off
  const CasoDeParticiones casos[] = {
      {"shared, one partition, one X", true, unaParticion, x1, 1, {{"x1", "", {"y-A"}}}},
      {"shared, two partitions, one X", true, dos, x1, 1, {{"x1", "", {"y-A", "y-B"}}}},
      {"shared, two partitions, two X", true, dos, x1, 2,
       {{"x1", "", {"y-A", "y-B"}}, {"x2", "", {"y-A", "y-B"}}}},
      // B's x1 series goes to a graph of x1's own, not into x2's, which A added first.
      {"shared, two partitions, two X, A without x1", true, dos, x1VacioEnA, 2,
       {{"x2", "", {"y-A", "y-B"}}, {"x1", "", {"y-B"}}}},
      {"shared, one partition, two X, without x1", true, unaParticion, sinX1, 2,
       {{"x2", "", {"y-A"}}}},
      {"own, one partition, one X", false, unaParticion, x1, 1, {{"x1", "g = A", {"y"}}}},
      {"own, two partitions, one X", false, dos, x1, 1,
       {{"x1", "g = A", {"y"}}, {"x1", "g = B", {"y"}}}},
      {"own, two partitions, two X", false, dos, x1, 2,
       {{"x1", "g = A", {"y"}}, {"x2", "g = A", {"y"}},
        {"x1", "g = B", {"y"}}, {"x2", "g = B", {"y"}}}},
      {"own, two partitions, two X, A without x1", false, dos, x1VacioEnA, 2,
       {{"x2", "g = A", {"y"}}, {"x1", "g = B", {"y"}}, {"x2", "g = B", {"y"}}}},
  };
  // clang-format on
  // A graph without a partition's title keeps the one a new graph has.
  const std::string nuevo = TGrafico().Titulo->FText;
  for (CasoDeParticiones c : casos) {
    for (auto& g : c.graficos)
      if (g.titulo.empty()) g.titulo = nuevo;
    graficos.limpiar();
    graficos.AddGrafico(std::make_unique<TGrafico>());
    Columna(1, "x1", tdReal, c.x1);
    Columna(2, "x2", tdReal, {"5", "6", "7", "8"});
    Columna(3, "y", tdReal, {"9", "10", "11", "12"});
    Columna(4, "g", tdCategoria, c.grupos);
    // Cells written directly leave the category list as the first case made it.
    tabla->GrabarCategorias(4, c.grupos.back() == "B" ? Textos{"A", "B"} : Textos{"A"});
    s.roles = {{TCajaDeRol::Y, {"y"}},
               {TCajaDeRol::Z, c.variablesX == 1 ? Textos{"x1"} : Textos{"x1", "x2"}},
               {TCajaDeRol::By, {"g"}}};
    opciones.particionesEnElMismoGrafico = c.mismoGrafico;
    ASSERT_TRUE(CorrerDeNuevo()) << c.nombre;
    EXPECT_EQ(corrida.Tag, 1) << c.nombre;
    std::vector<CasoDeParticiones::Grafico> obtenidos;
    for (int k = 1; k < graficos.Count(); ++k) {
      const TGrafico& g = *graficos.GetGrafico(k);
      obtenidos.push_back({g.coordenadas->EjeX->etiqueta->FText, g.Titulo->FText, EtiquetasDe(g)});
      for (int s = 0; s < g.Count(); ++s)
        EXPECT_EQ(g.getSerie(s)->Fbrush.Color, TSerie::getpaleta(s + 1)) << c.nombre;
    }
    EXPECT_EQ(obtenidos, c.graficos) << c.nombre;
  }
}

TEST_F(CorridaDeDispersion, ASharedGraphTakesItsSmallestSeriesSize) {
  Columna(1, "x", tdReal, {"1", "2", "3", "4"});
  Columna(2, "y", tdReal, {"1", "4", "9", "16"});
  Columna(3, "g", tdCategoria, {"A", "A", "B", "B"});
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::Z, {"x"}}, {TCajaDeRol::By, {"g"}}};
  // The first partition's series made smaller, as the user could have it in a reused graph.
  entreParticiones = [this] {
    if (graficos.Count() == 1 && graficos.GetGrafico(0)->Count() == 1)
      graficos.GetGrafico(0)->getSerie(0)->FSize = 3;
  };
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(g.Count(), 2);
  EXPECT_EQ(g.getSerie(0)->FSize, 3);
  EXPECT_EQ(g.getSerie(1)->FSize, 3);
  EXPECT_EQ(g.coordenadas->FShiftLeft, 3);
  EXPECT_EQ(g.coordenadas->FShiftBottom, 3);
}

TEST(EtiquetaConClave, AppendsTheKeyOrStandsForAnEmptyLabel) {
  const struct {
    const char *etiqueta, *clave, *esperada;
  } casos[] = {{"y", "A", "y-A"}, {"", "A", "A"}, {"y", "", "y"}, {"peso", "1:b", "peso-1:b"}};
  for (const auto& c : casos) EXPECT_EQ(EtiquetaConClave(c.etiqueta, c.clave), c.esperada);
}

}  // namespace scatter_diagram_run_test
}  // namespace corvana

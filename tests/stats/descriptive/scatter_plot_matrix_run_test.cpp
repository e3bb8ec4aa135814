// The scatter-plot matrix through the analysis frame on the headless chart model: the panel
// geometry, the rescaling against R (scatter_plot_matrix_reference.R), the series and their
// colours, the separators, the hidden axes, the diagonal names, missing values, a constant
// variable, partitions and the failures.
#include "stats/descriptive/scatter_plot_matrix_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/cut_lines.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "core/missing_value.h"
#include "stats/descriptive/partition_graphs.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace scatter_plot_matrix_run_test {

using prueba::Textos;
// Rows are filtered below by comparing with this value through !=, which works only as long as it
// is an ordinary number and not a NaN.
constexpr double NA = MissingValue;

// R: the rescaled A and B of the fixture; C, constant, stands at 0.5.
constexpr double kA[6] = {0, 0.25, 0.75, 0.5, NA, 1};
// B runs from 10 to 13, so 10.5 becomes (10.5 - 10) / 3 = 0.1667. The missing entry keeps its
// place, so an index here is still the record's index.
constexpr double kB[6] = {0, 0.16666666666666666, 0.33333333333333331, 0.66666666666666663, 1, NA};
constexpr double kC[6] = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5};

// Six records, with A missing in record 5 and B missing in record 6, so the pair A, B keeps four
// points and each pair with C five. The algorithm captures the fixture and runs only inside
// Correr, when graficos and corrida already exist.
class CorridaDeMatriz : public prueba::CorridaDePrueba {
 protected:
  CorridaDeMatriz() {
    algoritmo = [this](TOperGen& o) { MatrizDeDispersion(o, corrida, graficos); };
    Columna(1, "A", tdReal, {"1", "2", "4", "3", "", "5"});
    Columna(2, "B", tdReal, {"10", "10.5", "11", "12", "13", ""});
    Columna(3, "C", tdReal, Textos(6, "7"));
    Columna(4, "g", tdCategoria, {"x", "x", "x", "y", "y", "y"});
    tabla->GrabarDecimales(2, 3);
  }

  // Graphs pile up here from run to run, so a test that runs more than once empties it first.
  TGraficos graficos;
  TGraficosDeLaCorrida corrida;
};

// The values of the separators on an axis.
std::vector<double> Separadores(const TEje& eje) {
  // Only cuts of the line class give a value, but the pen is checked for every entry. The check is
  // an EXPECT because ASSERT needs a function returning void.
  std::vector<double> v;
  for (int e = 0; e < eje.PuntosDeCorte->Count(); ++e) {
    const TCorte c = LeerCorte(eje.PuntosDeCorte->Strings(e));
    if (c.clase == TClaseDeCorte::Linea) v.push_back(c.valores[0]);
    const TPen* pluma = eje.PuntosDeCorte->Objeto(e);
    EXPECT_TRUE(pluma && pluma->Color == 0x808080 && pluma->Width == 1);
  }
  return v;
}

// Panels are 88 wide with gaps of 12, a step of 100. The horizontal place is 12 + 100 (i - 1) + 88
// u, the vertical one 12 + 100 (3 - j) + 88 v, so the first variable has the highest vertical
// values.
TEST(PanelDeLaMatriz, APointLiesInItsPanelByItsRescaledValues) {
  // k = 3 on a 313 x 313 surface: W = H = 88.
  ASSERT_EQ(LadoDePanel(313, 3), 88);
  ASSERT_EQ(LadoDePanel(313, 5), 48);
  struct Caso {
    int i, j;
    double u, v, x, y;
  };
  // First case: x = 12 + 0.5 * 88 = 56 and y = 12 + 100 + 0.25 * 88 = 134. Second case: j = 1 is
  // two steps up, so y = 212 + 88 = 300.
  const Caso casos[] = {{1, 2, 0.5, 0.25, 56, 134}, {2, 1, 0, 1, 112, 300},
                        {3, 2, 1, 0, 300, 112},     {1, 3, 0, 0, 12, 12},
                        {3, 1, 0.5, 0.5, 256, 256}, {2, 3, 1, 1, 200, 100}};
  for (const Caso& c : casos) {
    const TPuntoDePanel p = PuntoEnElPanel(c.i, c.j, 3, c.u, c.v, 88, 88);
    EXPECT_DOUBLE_EQ(p.x, c.x) << c.i << c.j;
    EXPECT_DOUBLE_EQ(p.y, c.y) << c.i << c.j;
  }
}

TEST_F(CorridaDeMatriz, SixPanelsOfRescaledValuesWithSharedColoursAndSeparators) {
  s.roles = {{TCajaDeRol::Y, {"A", "B", "C"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(g.Count(), 6);
  // Indexed by variable number less one, since the panels count variables from 1.
  const double* u[] = {kA, kB, kC};
  struct Panel {
    const char* nombre;
    int i, j, color;
  };
  // Three variables give six ordered pairs. A pair and its mirror, such as A*B and B*A, share a
  // palette entry.
  const Panel paneles[] = {{"A*B", 1, 2, 1}, {"A*C", 1, 3, 2}, {"B*A", 2, 1, 1},
                           {"B*C", 2, 3, 3}, {"C*A", 3, 1, 2}, {"C*B", 3, 2, 3}};
  for (int s = 0; s < 6; ++s) {
    const Panel& p = paneles[s];
    const TSerie& serie = *g.getSerie(s);
    EXPECT_EQ(serie.getetiqueta(), p.nombre);
    EXPECT_EQ(serie.FTipo, stScatterPlotM);
    EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(p.color)) << p.nombre;
    // A record missing one variable is absent from its panels only.
    std::vector<int> filas;
    for (int r = 0; r < 6; ++r)
      if (u[p.i - 1][r] != NA && u[p.j - 1][r] != NA) filas.push_back(r);
    // Fatal on a mismatch, because the loop below uses the series' count to index filas.
    ASSERT_EQ(serie.Count(), static_cast<int>(filas.size())) << p.nombre;
    for (int e = 0; e < serie.Count(); ++e) {
      const int r = filas[static_cast<std::size_t>(e)];
      const TPuntoDePanel esperado =
          PuntoEnElPanel(p.i, p.j, 3, u[p.i - 1][r], u[p.j - 1][r], 88, 88);
      const TItemGrafico& punto = *serie.Item(e);
      EXPECT_NEAR(punto.getxx(), esperado.x, 1e-12) << p.nombre << " " << r;
      EXPECT_NEAR(punto.FDatos.Getvalue(1), esperado.y, 1e-12) << p.nombre << " " << r;
      // r counts from 0, the record number kept in the point from 1.
      EXPECT_EQ(punto.FCasos.Getvalue(1), r + 1);
    }
  }
  // The constant C sits on the middle line of its panels: A*C's vertical values all 56.
  for (int e = 0; e < g.getSerie(1)->Count(); ++e)
    EXPECT_DOUBLE_EQ(g.getSerie(1)->Item(e)->FDatos.Getvalue(1), 12 + 0.5 * 88);

  const TCoordenadas& marco = *g.coordenadas;
  // The casts give both axes one pointer type, which the braced list needs.
  for (const TEje* eje : {static_cast<const TEje*>(marco.EjeX.get()),
                          static_cast<const TEje*>(&marco.PrimerEjeY())}) {
    // Each separator halves a gap: the first panel ends at 100 and the second starts at 112,
    // giving 106; the next gap, 200 to 212, gives 206.
    EXPECT_EQ(Separadores(*eje), (std::vector<double>{106, 206}));
    EXPECT_FALSE(eje->FVisible);
    EXPECT_FALSE(eje->LaEscala->FVisible);
    EXPECT_FALSE(eje->etiqueta->FVisible);
    EXPECT_EQ(eje->FTicks, 4);
  }
  EXPECT_EQ(marco.EjeX->etiqueta->FText, "");
  // B's three decimals reach the first Y axis.
  EXPECT_GE(marco.PrimerEjeY().LaEscala->GetDecimales(), 3);
  EXPECT_EQ(marco.FShiftLeft, g.getSerie(0)->GetItem(0)->GetSize());

  const Textos& p = ui.ui.progreso;
  EXPECT_NE(std::ranges::find(p, "FijarTitulo(Generando matriz de dispersión..)"), p.end());
}

TEST_F(CorridaDeMatriz, TheNamesStandOnTheDiagonalAtOneSizeThatFitsAPanel) {
  // The short names keep size 18; the long one must shrink the font of all three, not just its
  // own.
  for (const bool largo : {false, true}) {
    graficos.limpiar();
    const std::string tercera = largo ? "Una etiqueta demasiado larga" : "C";
    tabla->GrabarEtiqueta(3, tercera);
    // The role finds its column by label, so it must use the name just written to column 3.
    s.roles = {{TCajaDeRol::Y, {"A", "B", tercera}}};
    ASSERT_TRUE(Correr());
    ASSERT_EQ(graficos.Count(), 1);
    TGrafico& g = *graficos.GetGrafico(0);
    ASSERT_EQ(g.FEtiquetas.Count(), 3);
    const std::string nombres[] = {"A", "B", tercera};
    const int tamanio = g.etiqueta(0)->Font.Size();
    if (largo) {
      EXPECT_LT(tamanio, 18);
      EXPECT_LE(g.textwidth(nombres[2], g.etiqueta(2)->Font), 88);
    } else {
      EXPECT_EQ(tamanio, 18);
    }
    for (int v = 0; v < 3; ++v) {
      const TTitulo& t = *g.etiqueta(v);
      EXPECT_EQ(t.FText, nombres[v]);
      EXPECT_EQ(t.Font.Name, "Arial");
      EXPECT_EQ(t.Font.Size(), tamanio);
      EXPECT_FALSE(t.Font.Bold || t.Font.Italic);
    }
    // From the top left to the bottom right.
    EXPECT_LT(g.etiqueta(0)->GetTop(), g.etiqueta(1)->GetTop());
    EXPECT_LT(g.etiqueta(1)->GetTop(), g.etiqueta(2)->GetTop());
    EXPECT_LT(g.etiqueta(0)->GetLeft(), g.etiqueta(1)->GetLeft());
  }
}

TEST_F(CorridaDeMatriz, EachPartitionGetsItsOwnTitledMatrix) {
  s.roles = {{TCajaDeRol::Y, {"A", "B"}}, {TCajaDeRol::By, {"g"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 2);
  const char* claves[] = {"x", "y"};
  for (int k = 0; k < 2; ++k) {
    const TGrafico& g = *graficos.GetGrafico(k);
    EXPECT_EQ(g.Titulo->FText, std::string("g = ") + claves[k]);
    ASSERT_EQ(g.Count(), 2);
    // The partition's key is appended to the series' name, and the graph's title carries it too.
    EXPECT_EQ(g.getSerie(0)->getetiqueta(), std::string("A*B-") + claves[k]);
    EXPECT_EQ(g.getSerie(1)->getetiqueta(), std::string("B*A-") + claves[k]);
  }
  // Partition x: records 1..3, all complete; y: only record 4 has both.
  EXPECT_EQ(graficos.GetGrafico(0)->getSerie(0)->Count(), 3);
  // Of records 4 to 6, the fifth lacks A and the sixth lacks B.
  EXPECT_EQ(graficos.GetGrafico(1)->getSerie(0)->Count(), 1);
}

TEST_F(CorridaDeMatriz, FailuresAddNoGraph) {
  struct Caso {
    Textos variables;
    Textos A, B;
    std::string mensaje;
  };
  // In the second case each column has a value of its own, yet no record is complete, so the run
  // must fail on the pair and not on an empty column.
  const Caso casos[] = {
      {{"A"},
       {"1", "2"},
       {"3", "4"},
       "Hace falta más de una variable para aplicar este procedimiento"},
      // No record has both values.
      {{"A", "B"}, {"1", ""}, {"", "4"}, "No hay datos para el conjunto seleccionado"}};
  for (const Caso& c : casos) {
    graficos.limpiar();
    // The messages are compared as a whole list, so one left from the previous case would break
    // the match; exactly one is expected for each failure.
    ui.ui.mensajes.clear();
    Columna(1, "A", tdReal, c.A);
    Columna(2, "B", tdReal, c.B);
    s.roles = {{TCajaDeRol::Y, c.variables}};
    EXPECT_FALSE(Correr()) << c.mensaje;
    EXPECT_EQ(graficos.Count(), 0) << c.mensaje;
    EXPECT_EQ(ui.ui.Textos(), Textos{c.mensaje});
  }
}

}  // namespace scatter_plot_matrix_run_test
}  // namespace corvana

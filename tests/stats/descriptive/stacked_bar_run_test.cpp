// The stacked bar chart through the analysis frame on the headless chart model: the
// segments' values and their percentage labels against R's prop.table of rowsum
// (stacked_bar_reference.R), the X positions by the classification's type, the Y axis by
// representation, partitions and the empty partition.
#include "stats/descriptive/stacked_bar_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/models/regression_threads.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace stacked_bar_run_test {

using prueba::Textos;
using Valores = std::vector<double>;

// Fixture for five records run through the frame's Correr with the algorithm set in the
// constructor. Treatment a holds records 1 and 2, b records 3 and 4 with all values zero, and c
// record 5. For y1 and y2 that gives bars of 30 and 10, 0 and 0, 1 and 3.
class CorridaDeApiladas : public prueba::CorridaDePrueba {
 protected:
  CorridaDeApiladas() {
    // The options are read when the algorithm runs, so a test can change them between runs without
    // setting the algorithm again.
    algoritmo = [this](TOperGen& o) { BarrasApiladas(o, opciones, corrida, graficos); };
    op.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
    op.SetXlabel("Criterios de clasificación (optativa)");
    Columna(1, "g", tdCategoria, {"a", "a", "b", "b", "c"});
    Columna(2, "y1", tdReal, {"10", "20", "0", "0", "1"});
    Columna(3, "y2", tdReal, {"5", "5", "0", "0", "3"});
    Columna(4, "x", tdReal, {"1.5", "1.5", "2.5", "2.5", "4"});
    Columna(5, "dia", tdfecha, {"45000", "45000", "45002", "45002", "45010"});
    Columna(6, "p", tdCategoria, {"u", "u", "u", "v", "v"});
    // x gets one decimal, which the numeric X axis is checked for; y2 gets two, so the Y axis has
    // a variable that asks for more decimals than the percentages show.
    tabla->GrabarDecimales(4, 1);
    tabla->GrabarDecimales(3, 2);
  }

  // ASSERT_EQ needs a void function, so a wrong count is recorded with EXPECT_EQ and the caller
  // still receives the first graph.
  TGrafico& Unico() {
    EXPECT_EQ(graficos.Count(), 1);
    return *graficos.GetGrafico(0);
  }

  // Graphs from successive runs gather here; a test that runs more than once clears it first, or
  // Unico would count the earlier graphs too.
  TGraficos graficos;
  TGraficosDeLaCorrida corrida;
  TOpcionesBarrasApiladas opciones;
};

// Labels in item order, one per bar, so a whole series is compared at once.
std::vector<std::string> Rotulos(const TSerie& s) {
  std::vector<std::string> r;
  for (int i = 0; i < s.Count(); ++i) r.push_back(s.Item(i)->GetRotulo());
  return r;
}

// Series are variables and items are treatments. The shares are taken within a bar, across the
// series: a gives 30 / (30 + 10) = 75 % for y1 and c gives 1 / (1 + 3) = 25 %.
TEST_F(CorridaDeApiladas, EachTreatmentStacksOneSegmentPerVariableLabelledWithItsShare) {
  s.roles = {{TCajaDeRol::Y, {"y1", "y2"}}, {TCajaDeRol::X, {"g"}}};
  ASSERT_TRUE(Correr());
  TGrafico& g = Unico();
  ASSERT_EQ(g.Count(), 2);
  // R: 100 * prop.table(rowsum(cbind(y1, y2), g), 1); the all-zero bar b gives 0.
  EXPECT_EQ(Rotulos(*g.getSerie(0)), (std::vector<std::string>{"(75.0%)", "(0.0%)", "(25.0%)"}));
  EXPECT_EQ(Rotulos(*g.getSerie(1)), (std::vector<std::string>{"(25.0%)", "(0.0%)", "(75.0%)"}));
  // Indexed by variable and then treatment. A segment keeps the values of its records one by one,
  // not their sum, and the record numbers in casos are the same for both variables.
  const Valores datos[2][3] = {{{10, 20}, {0, 0}, {1}}, {{5, 5}, {0, 0}, {3}}};
  const Valores casos[3] = {{1, 2}, {3, 4}, {5}};
  for (int s = 0; s < 2; ++s) {
    const TSerie& serie = *g.getSerie(s);
    EXPECT_EQ(serie.getetiqueta(), s == 0 ? "y1" : "y2");
    EXPECT_EQ(serie.FTipo, stStackBarPlot);
    // The options are untouched in this test, so the subtype is that of the default
    // representation, 0.
    EXPECT_EQ(serie.FSubTipo, 0);
    // The palette counts from 1 while the series count from 0.
    EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(s + 1));
    EXPECT_EQ(serie.FIdentificador.Tipo, idalfa);
    EXPECT_FALSE(serie.FConnector.FVisible);
    ASSERT_EQ(serie.Count(), 3);
    for (int t = 0; t < 3; ++t) {
      const TItemGrafico& item = *serie.Item(t);
      EXPECT_NE(dynamic_cast<const TStackbarPlotItem*>(&item), nullptr);
      EXPECT_EQ(item.getxx(), t);
      EXPECT_EQ(item.GetXlabel(), std::string(1, static_cast<char>('a' + t)));
      Valores v, c;
      // Values and record numbers inside an item are read from 1 to Count(), unlike the items of a
      // series, which start at 0.
      for (int i = 1; i <= item.FDatos.Count(); ++i) {
        v.push_back(item.FDatos.Getvalue(i));
        c.push_back(static_cast<double>(item.FCasos.Getvalue(i)));
      }
      EXPECT_EQ(v, datos[s][t]);
      EXPECT_EQ(c, casos[t]);
    }
  }
  const TCoordenadas& marco = *g.coordenadas;
  EXPECT_EQ(marco.EjeX->etiqueta->FText, "g");
  EXPECT_EQ(marco.EjeX->LaEscala->FEscalaTipo, tdCategoria);
  EXPECT_EQ(marco.EjeX->ListaCategorias, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(g.FTipo, gtUnivariado);
}

// The variables are read side by side on worker threads: each segment gets its variable's
// values whatever the column's type (a category's code from a cache not yet built, a date's
// day number), the same that reading them on one thread gives.
TEST_F(CorridaDeApiladas, VariablesReadSideBySideHoldWhatOneThreadReads) {
  using Segmentos = std::vector<std::vector<Valores>>;
  // Called directly: the frame offers numeric variables only, the run reads any column.
  const auto Leidos = [this] {
    // The graphs and both role lists are emptied because the lambda runs twice; otherwise the
    // second pass would add its variables to those of the first.
    graficos.limpiar();
    op.ListaY.Clear();
    op.ListaX.Clear();
    const auto Rol = [this](ListaDeRol& lista, int j) {
      auto indice = std::make_unique<TIndiceColumna>();
      indice->Setvalue(j);
      lista.Add(tabla->LeerNombre(j), std::move(indice));
    };
    // The order of this list is the order of the series, and so of the rows in esperados.
    for (const int y : {6, 5, 2, 4}) Rol(op.ListaY, y);  // p, dia, y1, x
    Rol(op.ListaX, 1);
    // Without the frame the selection of records has to be made here, after the roles are filled
    // and before the run reads them.
    op.SeleccionarRegistros();
    BarrasApiladas(op, opciones, corrida, graficos);
    // Nested as variable, bar, record.
    Segmentos leidos;
    for (int k = 0; k < Unico().Count(); ++k) {
      const TSerie& serie = *Unico().getSerie(k);
      leidos.emplace_back();
      for (int t = 0; t < serie.Count(); ++t) {
        Valores v;
        for (int i = 1; i <= serie.Item(t)->FDatos.Count(); ++i)
          v.push_back(serie.Item(t)->FDatos.Getvalue(i));
        leidos.back().push_back(v);
      }
    }
    return leidos;
  };
  // Marking p's categories as changed leaves its codes to be rebuilt during the run on four
  // threads. That run comes first, since a run on one thread before it could leave the codes
  // ready.
  tabla->LeerColumnas(6)->setcategoriasmodificadas(true);
  hilos::FijarHilos(4);
  const Segmentos varios = Leidos();
  // p's codes in its sorted categories u, v.
  const Segmentos esperados{{{0, 0}, {0, 1}, {1}},
                            {{45000, 45000}, {45002, 45002}, {45010}},
                            {{10, 20}, {0, 0}, {1}},
                            {{1.5, 1.5}, {2.5, 2.5}, {4}}};
  EXPECT_EQ(varios, esperados);
  hilos::FijarHilos(1);
  const Segmentos uno = Leidos();
  // The thread count is set outside the fixture and would outlast this test, so the value 1 is not
  // left behind for the tests that follow.
  hilos::FijarHilos(0);
  EXPECT_EQ(uno, varios);
}

// Proportions end at 1 and percentages at 100 whatever the data, while accumulated values have a
// maximum that depends on the table. Percentages take one decimal even though y2 has two; the
// other two representations take y2's.
TEST_F(CorridaDeApiladas, TheYAxisFollowsTheRepresentation) {
  struct Caso {
    int representacion;
    int decimales;
    std::string titulo;
    // A negative value means that the upper end of the axis is not compared.
    double maximo;
  };
  // y2 has two decimals, the most of the chosen variables.
  const Caso casos[] = {{0, 2, "Proporciones acumuladas", 1},
                        {1, 1, "Porcentajes acumulados", 100},
                        {2, 2, "Valores acumulados", -1}};
  for (const Caso& c : casos) {
    graficos.limpiar();
    opciones.representacion = c.representacion;
    s.roles = {{TCajaDeRol::Y, {"y1", "y2"}}, {TCajaDeRol::X, {"g"}}};
    ASSERT_TRUE(Correr());
    const TEjeY& y = Unico().coordenadas->PrimerEjeY();
    EXPECT_EQ(y.LaEscala->GetDecimales(), c.decimales) << c.titulo;
    EXPECT_EQ(y.etiqueta->FText, c.titulo);
    EXPECT_EQ(y.FMin, 0) << c.titulo;
    if (c.maximo > 0) {
      EXPECT_EQ(y.FMax, c.maximo) << c.titulo;
    }
    EXPECT_EQ(Unico().getSerie(0)->FSubTipo, c.representacion);
  }
}

// A number or a date places each bar at its own value unless the categorical box is ticked;
// categories and combined criteria place the bars at 0, 1, 2 and so on. The expected scale type
// changes along with the positions.
TEST_F(CorridaDeApiladas, TheBarsStandByTheClassificationsType) {
  struct Caso {
    std::string nombre;
    Textos criterios;
    bool categorico;
    TTipoDato escala;
    Valores x;
  };
  // With g and p only the combinations found in the records get a bar: a with u, b with u, b with
  // v and c with v, so four positions and not the six possible pairs.
  const Caso casos[] = {
      // Without a classification one bar of every record at 0, with the box or without.
      {"ninguno", {}, true, tdCategoria, {0}},
      {"ninguno sin la casilla", {}, false, tdCategoria, {0}},
      {"numerico", {"x"}, false, tdReal, {1.5, 2.5, 4}},
      {"numerico categorico", {"x"}, true, tdCategoria, {0, 1, 2}},
      {"fecha", {"dia"}, false, tdfecha, {45000, 45002, 45010}},
      {"dos criterios", {"g", "p"}, false, tdCategoria, {0, 1, 2, 3}}};
  for (const Caso& c : casos) {
    graficos.limpiar();
    opciones.ejeXCategorico = c.categorico;
    s.roles = {{TCajaDeRol::Y, {"y1"}}, {TCajaDeRol::X, c.criterios}};
    // With no criteria the X role is left out altogether instead of being given an empty list of
    // names.
    if (c.criterios.empty()) s.roles = {{TCajaDeRol::Y, {"y1"}}};
    ASSERT_TRUE(Correr()) << c.nombre;
    const TGrafico& g = Unico();
    const TSerie& serie = *g.getSerie(0);
    Valores x;
    for (int i = 0; i < serie.Count(); ++i) x.push_back(serie.Item(i)->getxx());
    EXPECT_EQ(x, c.x) << c.nombre;
    const TEjeX& eje = *g.coordenadas->EjeX;
    EXPECT_EQ(eje.LaEscala->FEscalaTipo, c.escala) << c.nombre;
    if (c.nombre == "numerico") {
      // The single decimal comes from column x, not from the response.
      EXPECT_EQ(eje.LaEscala->GetDecimales(), 1);
      EXPECT_EQ(g.coordenadas->FShiftLeft, serie.Item(0)->GetSize());
    }
    if (c.nombre == "dos criterios") {
      EXPECT_EQ(eje.etiqueta->FText, "g*p");
    }
    if (c.criterios.empty()) {
      // All five records fall in the one bar, and with y1 as the only variable its segment is the
      // whole of it, 31 / 31.
      EXPECT_EQ(serie.Item(0)->FDatos.Count(), 5);
      EXPECT_EQ(serie.Item(0)->GetRotulo(), "(100.0%)");
    }
  }
}

// Shares and treatments are worked out inside each partition. Treatment b has record 3 in u and
// record 4 in v, so it appears in both graphs, while a is found only in u and c only in v.
TEST_F(CorridaDeApiladas, EachPartitionGetsItsOwnTitledGraph) {
  s.roles = {{TCajaDeRol::Y, {"y1", "y2"}}, {TCajaDeRol::X, {"g"}}, {TCajaDeRol::By, {"p"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 2);
  EXPECT_EQ(graficos.GetGrafico(0)->Titulo->FText, "p = u");
  EXPECT_EQ(graficos.GetGrafico(1)->Titulo->FText, "p = v");
  // u: a (10+20, 5+5) and b (0, 0); v: b (0, 0) and c (1, 3).
  EXPECT_EQ(Rotulos(*graficos.GetGrafico(0)->getSerie(0)),
            (std::vector<std::string>{"(75.0%)", "(0.0%)"}));
  EXPECT_EQ(Rotulos(*graficos.GetGrafico(1)->getSerie(1)),
            (std::vector<std::string>{"(0.0%)", "(75.0%)"}));
}

// No records are selected and only a variable's name is added, so the run finds nothing to stack.
// It reports this through the operator's error flag and message, not by throwing, and still leaves
// one graph in the collection.
TEST_F(CorridaDeApiladas, APartitionWithoutRecordsFailsWithAGraphWithoutSeries) {
  // Called directly on a partition the frame would skip.
  op.ListaY.Add("y1");
  BarrasApiladas(op, opciones, corrida, graficos);
  EXPECT_TRUE(op.Error);
  EXPECT_EQ(op.ErrorMessage, "No hay datos para el conjunto seleccionado");
  ASSERT_EQ(graficos.Count(), 1);
  EXPECT_EQ(graficos.GetGrafico(0)->Count(), 0);
}

}  // namespace stacked_bar_run_test
}  // namespace corvana

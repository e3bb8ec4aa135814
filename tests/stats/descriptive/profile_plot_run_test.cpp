// The multivariate profiles through the analysis frame on the headless chart model: each
// item's values against R's split (profile_plot_reference.R), the four kinds, the axes,
// partitions sharing a graph or not, the undo snapshots of large partitions and the empty
// partition.
#include "stats/descriptive/profile_plot_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "stats/descriptive/partition_graphs.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace profile_plot_run_test {

using prueba::Textos;
using Valores = std::vector<double>;

// The tests fill columns with Columna, assign roles, run PerfilesMultivariados through Correr and
// read the finished chart model back from graficos. The fixture's graficos, corrida and opciones
// outlive a run, so a test that runs more than once clears the graphs first and changes the
// options in between. ValoresDe turns an item's 1-based data into an ordinary vector, so that
// expected lists compare whole, order included. The fixtures for large partitions change only the
// number of rows, and the box test compares bit patterns instead, because == cannot tell -0 from
// +0.
std::vector<double> ValoresDe(const TItemGrafico& item) {
  Valores v;
  for (int i = 1; i <= item.FDatos.Count(); ++i) v.push_back(item.FDatos.Getvalue(i));
  return v;
}

class CorridaDePerfiles : public prueba::CorridaDePrueba {
 protected:
  explicit CorridaDePerfiles(int filas = 120) : prueba::CorridaDePrueba(filas) {
    // The lambda captures the fixture and not copies of its fields, so each run sees opciones as
    // the test last left them.
    algoritmo = [this](TOperGen& o) { PerfilesMultivariados(o, opciones, corrida, graficos); };
    op.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
    op.SetXlabel("Perfiles (optativa)");
  }
  // Seven records with one hole in y2 (record 2) and one in y3 (record 4). Record 7 has no trat
  // but holds 100 in every variable: it must show up in a run without groups, and would stand out
  // at once if it leaked into group a or b.
  void Ensayo() {
    Columna(1, "trat", tdCategoria, {"a", "a", "b", "b", "a", "b", ""});
    Columna(2, "y1", tdReal, {"1", "2", "3", "4", "5", "6", "100"});
    Columna(3, "y2", tdReal, {"10", "", "30", "40", "50", "60", "100"});
    Columna(4, "y3", tdReal, {"0.5", "1.5", "2.5", "", "4.5", "5.5", "100"});
    Columna(5, "g", tdCategoria, {"x", "x", "x", "y", "y", "y", "y"});
  }

  TGraficos graficos;
  TGraficosDeLaCorrida corrida;
  TOpcionesPerfiles opciones;
};

TEST_F(CorridaDePerfiles, ThreeVariablesWithoutGroupsMakeOneDotProfile) {
  Ensayo();
  s.roles = {{TCajaDeRol::Y, {"y1", "y2", "y3"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(g.Count(), 1);
  const TSerie& serie = *g.getSerie(0);
  // With no X role there is no group to name the series, so it takes the label of the plot kind.
  EXPECT_EQ(serie.getetiqueta(), "Gráfico de puntos (dot-plot)");
  EXPECT_EQ(serie.FTipo, stProfileplot);
  EXPECT_TRUE(serie.FConnector.FVisible);
  // Palette entries count from 1 and series from 0, so series 0 has colour 1.
  EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(1));
  // R: each variable's valid values.
  const Valores esperados[] = {
      {1, 2, 3, 4, 5, 6, 100}, {10, 30, 40, 50, 60, 100}, {0.5, 1.5, 2.5, 4.5, 5.5, 100}};
  const char* variables[] = {"y1", "y2", "y3"};
  ASSERT_EQ(serie.Count(), 3);
  for (int j = 0; j < 3; ++j) {
    const TItemGrafico& item = *serie.Item(j);
    EXPECT_NE(dynamic_cast<const TProfilePlotItem*>(&item), nullptr);
    EXPECT_EQ(item.getxx(), j);
    EXPECT_EQ(item.GetXlabel(), variables[j]);
    EXPECT_EQ(item.GetSize(), 4);
    // A hole drops only its own cell, not the record: record 2 is missing from y2 but still gives
    // 2 to y1 and 1.5 to y3.
    EXPECT_EQ(ValoresDe(item), esperados[j]) << variables[j];
  }
  const TCoordenadas& marco = *g.coordenadas;
  EXPECT_EQ(marco.EjeX->LaEscala->FEscalaTipo, tdCategoria);
  EXPECT_EQ(marco.EjeX->ListaCategorias, (std::vector<std::string>{"y1", "y2", "y3"}));
  EXPECT_FALSE(marco.EjeX->etiqueta->FVisible);
  EXPECT_EQ(marco.PrimerEjeY().etiqueta->FText, "Escala común");
  EXPECT_TRUE(g.Fundoactivo);
  // The treatment list ends holding the variables.
  ASSERT_EQ(op.ListaTratamientos.Count(), 3);
  EXPECT_EQ(op.ListaTratamientos.Strings(2), "y3");

  // One variable titles the Y axis.
  graficos.limpiar();
  s.roles = {{TCajaDeRol::Y, {"y2"}}};
  ASSERT_TRUE(Correr());
  EXPECT_EQ(graficos.GetGrafico(0)->coordenadas->PrimerEjeY().etiqueta->FText, "y2");
}

TEST_F(CorridaDePerfiles, EachKindMakesOneSeriesPerGroupWithItsItems) {
  Ensayo();
  struct Caso {
    int tipo;
    TSerieTipo serie;
    // A reference, because std::type_info cannot be copied; the objects typeid refers to last
    // until the program ends.
    const std::type_info& item;
  };
  const Caso casos[] = {{0, stProfileplot, typeid(TProfilePlotItem)},
                        {1, stBoxPlot, typeid(TBoxPlotItem)},
                        {2, StbarPlot, typeid(TBarPlotItem)},
                        {3, stDotDensityplot, typeid(TDotDensityplotItem)}};
  // R: split(y, trat); record 7, without a group, is in neither.
  const Valores a[] = {{1, 2, 5}, {10, 50}, {0.5, 1.5, 4.5}};
  // Group b is records 3, 4 and 6. Record 4 has no y3, which leaves 2.5 and 5.5 there.
  const Valores b[] = {{3, 4, 6}, {30, 40, 60}, {2.5, 5.5}};
  for (const Caso& c : casos) {
    graficos.limpiar();
    opciones.tipo = c.tipo;
    s.roles = {{TCajaDeRol::Y, {"y1", "y2", "y3"}}, {TCajaDeRol::X, {"trat"}}};
    ASSERT_TRUE(Correr()) << c.tipo;
    ASSERT_EQ(graficos.Count(), 1);
    const TGrafico& g = *graficos.GetGrafico(0);
    ASSERT_EQ(g.Count(), 2) << c.tipo;
    for (int t = 0; t < 2; ++t) {
      const TSerie& s = *g.getSerie(t);
      EXPECT_EQ(s.getetiqueta(), t == 0 ? "a" : "b");
      EXPECT_EQ(s.FTipo, c.serie);
      EXPECT_EQ(s.Fbrush.Color, TSerie::getpaleta(t + 1));
      // Only the dot profile, kind 0, joins its items with a visible connector.
      EXPECT_EQ(s.FConnector.FVisible, c.tipo == 0);
      ASSERT_EQ(s.Count(), 3);
      for (int j = 0; j < 3; ++j) {
        // typeid on the dereferenced item demands exactly this class, where a dynamic_cast would
        // also accept one derived from it.
        EXPECT_EQ(typeid(*s.Item(j)), c.item);
        // Every expected list is already ascending, so the same lists serve the box plot, whose
        // data arrive sorted.
        EXPECT_EQ(ValoresDe(*s.Item(j)), t == 0 ? a[j] : b[j]) << c.tipo << " " << t << j;
      }
    }
  }
}

TEST_F(CorridaDePerfiles, PartitionsShareTheGraphOrGetTheirOwn) {
  Ensayo();
  s.roles = {{TCajaDeRol::Y, {"y1"}}, {TCajaDeRol::X, {"trat"}}, {TCajaDeRol::By, {"g"}}};
  opciones.particionesEnElMismoGrafico = true;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(g.Count(), 4);
  // Partition y meets b before a.
  const char* nombres[] = {"a-x", "b-x", "b-y", "a-y"};
  // Partition x is records 1 to 3 and gives a {1, 2} and b {3}. Partition y starts with record 4,
  // a b, so b {4, 6} comes before a {5}, and record 7 drops out for want of a group. Colours run
  // on across partitions: b-y takes colour 3 and does not reuse that of b-x.
  const Valores valores[] = {{1, 2}, {3}, {4, 6}, {5}};
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(g.getSerie(s)->getetiqueta(), nombres[s]);
    EXPECT_EQ(g.getSerie(s)->Fbrush.Color, TSerie::getpaleta(s + 1));
    EXPECT_EQ(ValoresDe(*g.getSerie(s)->Item(0)), valores[s]) << nombres[s];
  }
  // A shared graph keeps the default title, since no single partition describes it.
  EXPECT_EQ(g.Titulo->FText, TGrafico().Titulo->FText);

  graficos.limpiar();
  // A new TGraficosDeLaCorrida keeps whatever the shared-graph run recorded out of the run with
  // separate graphs.
  corrida = {};
  opciones.particionesEnElMismoGrafico = false;
  s.roles = {{TCajaDeRol::Y, {"y1"}}, {TCajaDeRol::By, {"g"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 2);
  EXPECT_EQ(graficos.GetGrafico(0)->Titulo->FText, "g = x");
  EXPECT_EQ(graficos.GetGrafico(1)->Titulo->FText, "g = y");
  EXPECT_EQ(graficos.GetGrafico(1)->getSerie(0)->getetiqueta(), "Gráfico de puntos (dot-plot)-y");
}

TEST_F(CorridaDePerfiles, APartitionWithoutRecordsDrawsNothing) {
  Ensayo();
  // Called directly on a partition the frame would skip.
  op.RegistrosDe.dim(0);
  s.roles = {{TCajaDeRol::Y, {"y1"}}};
  PerfilesMultivariados(op, opciones, corrida, graficos);
  // The failure is reported through op and not thrown, and no half-built graph is left behind.
  EXPECT_TRUE(op.Error);
  EXPECT_EQ(op.ErrorMessage, "No hay datos para el conjunto seleccionado");
  EXPECT_EQ(graficos.Count(), 0);
}

class PerfilesGrandes : public CorridaDePerfiles {
 protected:
  PerfilesGrandes() : CorridaDePerfiles(5001) {}
};

TEST_F(PerfilesGrandes, UndoSnapshotsAreOffAboveFiveThousandRecords) {
  // 5000 is the last size that keeps the flag on and 5001 the first that turns it off.
  for (const int n : {5000, 5001}) {
    graficos.limpiar();
    Columna(1, "y", tdReal, Textos(static_cast<std::size_t>(n), "1"));
    s.roles = {{TCajaDeRol::Y, {"y"}}};
    ASSERT_TRUE(Correr());
    ASSERT_EQ(graficos.Count(), 1);
    EXPECT_EQ(graficos.GetGrafico(0)->Fundoactivo, n <= 5000) << n;
    EXPECT_EQ(graficos.GetGrafico(0)->getSerie(0)->Item(0)->FDatos.Count(), n);
  }
}

class PerfilesDeCajasLargos : public CorridaDePerfiles {
 protected:
  PerfilesDeCajasLargos() : CorridaDePerfiles(3000) {}
};

// The values' bits in the order the vectors' quicksort leaves them.
std::vector<std::uint64_t> BitsPorElQuicksort(const Valores& valores) {
  TvectorReal v;
  // TvectorReal is 1-based, so writing at Count() + 1 appends.
  for (const double x : valores) v.Setvalue(v.Count() + 1, x);
  v.ordenar(1, v.Count());
  std::vector<std::uint64_t> bits;
  for (int i = 1; i <= v.Count(); ++i) bits.push_back(std::bit_cast<std::uint64_t>(v.Getvalue(i)));
  return bits;
}

std::vector<std::uint64_t> BitsDe(const TItemGrafico& item) {
  std::vector<std::uint64_t> bits;
  for (const double x : ValoresDe(item)) bits.push_back(std::bit_cast<std::uint64_t>(x));
  return bits;
}

// The boxes get their data sorted as the quicksort of their extents would sort them: a long
// group (sorted by bits), a short one and one holding both -0 and +0 (left to the quicksort),
// with ties, negative values and empty cells.
TEST_F(PerfilesDeCajasLargos, BoxesHoldTheirValuesInTheQuicksortsOrder) {
  Textos grupos;
  Textos y;
  Valores esperados[3];
  for (int i = 0; i < 3000; ++i) {
    // Of every five records three go to a, one to b and one to c, so the groups are interleaved in
    // the table.
    const int k = i % 5 < 3 ? 0 : i % 5 == 3 ? 1 : 2;
    grupos.push_back(std::string(1, static_cast<char>('a' + k)));
    // 97 is prime and does not divide 7919, so r takes each value from 0 to 96 once in any 97
    // consecutive records, in scrambled order.
    const int r = (i * 7919) % 97;
    // r = 1 gives "-19.1" and r = 41 gives it again, which makes the ties; r = 0 gives the empty
    // cell.
    std::string celda = r == 0 ? "" : std::to_string(r % 40 - 20) + "." + std::to_string(r % 4);
    if (k == 0 && r == 1) celda = "-0";
    if (k == 2 && r % 10 == 3) celda = r % 20 == 3 ? "-0" : "0";
    y.push_back(celda);
    // Empty cells are left out, as the item holds valid values only. The rest stay in record
    // order, because where the quicksort leaves zeros that compare equal can depend on the order
    // it starts from.
    if (!celda.empty()) esperados[k].push_back(std::stod(celda));
  }
  Columna(1, "trat", tdCategoria, grupos);
  Columna(2, "y", tdReal, y);
  opciones.tipo = 1;
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"trat"}}};
  ASSERT_TRUE(Correr());
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(g.Count(), 3);
  for (int k = 0; k < 3; ++k) {
    const TItemGrafico& caja = *g.getSerie(k)->Item(0);
    EXPECT_EQ(BitsDe(caja), BitsPorElQuicksort(esperados[k])) << k;
    EXPECT_TRUE(caja.FDatos.GetSorted()) << k;
  }
  // The cells "-0" are read as -0, and the long group is long enough for the sort by bits.
  const auto MenosCero = [](double v) { return v == 0 && std::signbit(v); };
  EXPECT_TRUE(std::ranges::any_of(ValoresDe(*g.getSerie(0)->Item(0)), MenosCero));
  EXPECT_TRUE(std::ranges::any_of(ValoresDe(*g.getSerie(2)->Item(0)), MenosCero));
  // Group a has 1800 records, 19 of them with an empty cell, which leaves 1781 values.
  EXPECT_GT(esperados[0].size(), 1024u);
}

}  // namespace profile_plot_run_test
}  // namespace corvana

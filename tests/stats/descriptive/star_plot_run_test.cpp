// The star plots through the analysis frame on the headless chart model: the group means
// against R's tapply, the ray lengths against R's scale (pie_star_reference.R), the angles of
// the rays, the construction items, the grid's columns, a constant response, a group without
// values, the single star, and the star series' record in the graph file.
#include "stats/descriptive/star_plot_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/graph_file_codec.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "charts/star_plot_series.h"
#include "core/missing_value.h"
#include "stats/descriptive/partition_graphs.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace star_plot_run_test {

using prueba::Textos;
// The missing marker is an ordinary finite number, so unlike a NaN it can be found with == in the
// expected tables and in the results.
constexpr double NA = MissingValue;

// R: tapply(v, grupo, mean, na.rm = TRUE), groups A..D in rows, v1..v5 in columns.
constexpr double kMedias[4][5] = {
    {2.00, 20, 4.4, 4, 7}, {4.00, 5, 3.3, 3, 7}, {0.75, 8, 8.8, 9, 7}, {11.00, 2, 0.2, NA, 7}};
// R: abs(z - min(z)) + 1 with z = scale(m); v5's means are all equal, which gives 1 here
// where R's scale gives NaN, and D has no v4.
constexpr double kRadios[4][5] = {
    {1.2732131662047217, 3.2814073018881205, 2.1799816827772363, 1.3110855084191275, 1},
    {1.7103542321322762, 1.3802345503146867, 1.8709388610974838, 1, 1},
    {1, 1.7604691006293733, 3.4161529694962454, 2.8665130505147656, 1},
    {3.2403479628787171, 1, 1, NA, 1}};

// Fixture for four groups of three records and five variables, with one awkward case of each kind:
// a partly missing group, a group with no values for a variable, a constant variable and a record
// without a group.
class CorridaDeEstrellas : public prueba::CorridaDePrueba {
 protected:
  CorridaDeEstrellas() {
    algoritmo = [this](TOperGen& o) { GraficoDeEstrellas(o, opciones, corrida, graficos); };
    op.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
    op.SetXlabel("Criterios de clasificación (optativa)");
    // Record 13 lacks its group: its values of 100 count in none.
    Columna(1, "grupo", tdCategoria,
            {"A", "A", "A", "B", "B", "B", "C", "C", "C", "D", "D", "D", ""});
    // C has only two values here, so its mean is (0.5 + 1) / 2 = 0.75; dividing by the three
    // records would give 0.5.
    Columna(2, "v1", tdReal,
            {"1.5", "2", "2.5", "3", "4", "5", "0.5", "1", "", "10", "12", "11", "100"});
    Columna(3, "v2", tdReal,
            {"10", "20", "30", "5", "5", "5", "7", "8", "9", "1", "2", "3", "100"});
    Columna(4, "v3", tdReal,
            {"3.3", "4.4", "5.5", "6.6", "1.1", "2.2", "9.9", "8.8", "7.7", "0.1", "0.2", "0.3",
             "100"});
    // D has no v4 value at all, so its mean is missing and its star has one ray fewer.
    Columna(5, "v4", tdReal, {"2", "4", "6", "1", "3", "5", "8", "9", "10", "", "", "", "100"});
    // A constant variable has no spread to divide by; its rays are expected to have length 1.
    Columna(6, "v5", tdReal, Textos(13, "7"));
    // The order of the names decides the order and the angles of the rays.
    todas = {"v1", "v2", "v3", "v4", "v5"};
  }

  TGraficos graficos;
  TGraficosDeLaCorrida corrida;
  TOpcionesEstrellas opciones;
  Textos todas;
};

// The algorithm is replaced so that the two steps can be checked apart from the drawing. An ASSERT
// that fails inside the lambda leaves only the lambda, but the failure still counts for the test.
TEST_F(CorridaDeEstrellas, GroupMeansAndRayLengthsAreRs) {
  s.roles = {{TCajaDeRol::Y, todas}, {TCajaDeRol::X, {"grupo"}}};
  algoritmo = [](TOperGen& o) {
    o.IdentificarTratamientosyGenerarIndices();
    Tmatriz m = MediasPorGrupo(o);
    ASSERT_EQ(m.GetRows(), 4);
    ASSERT_EQ(m.GetColumns(), 5);
    for (int g = 0; g < 4; ++g)
      for (int j = 0; j < 5; ++j) EXPECT_NEAR(m.Getvalue(g + 1, j + 1), kMedias[g][j], 1e-12);
    // The matrix is rewritten in place, from means to ray lengths, so the means have to be checked
    // before this call. For v1 the means 2, 4, 0.75 and 11 have a standard deviation of about
    // 4.575, and A's ray is (2 - 0.75) / 4.575 + 1 = 1.273.
    RadiosDeLasEstrellas(m);
    for (int g = 0; g < 4; ++g)
      for (int j = 0; j < 5; ++j) {
        // A missing mean has to stay exactly the marker; a tolerance would say nothing about it.
        if (kRadios[g][j] == NA)
          EXPECT_EQ(m.Getvalue(g + 1, j + 1), NA);
        else
          EXPECT_NEAR(m.Getvalue(g + 1, j + 1), kRadios[g][j], 1e-12) << g << " " << j;
      }
  };
  ASSERT_TRUE(Correr());
}

// Each star is a series that holds its rays first and then five construction items, so the
// position of the latter depends on how many rays the group has.
TEST_F(CorridaDeEstrellas, OneStarPerGroupWithItsRaysAndConstructionItems) {
  s.roles = {{TCajaDeRol::Y, todas}, {TCajaDeRol::X, {"grupo"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(g.Count(), 4);
  const char* grupos[] = {"A", "B", "C", "D"};
  // The first ray points up and the next ones turn clockwise by 360 / 5 = 72 degrees. The last
  // would be at -198, which atan2 returns as 162.
  const double angulos[] = {90, 18, -54, -126, 162};
  for (int k = 0; k < 4; ++k) {
    const auto& e = dynamic_cast<const TStarPlotSerie&>(*g.getSerie(k));
    EXPECT_EQ(e.getetiqueta(), grupos[k]);
    EXPECT_EQ(e.FTipo, ststarplot);
    EXPECT_EQ(e.FSize, 20);
    EXPECT_EQ(e.columnasenelarreglo, 2);
    EXPECT_EQ(e.Fbrush.Color, TSerie::getpaleta(k + 1));
    EXPECT_FALSE(e.EstrellaCerrada);
    EXPECT_TRUE(e.EstrellaConTerminaciones);
    EXPECT_TRUE(e.FVectores.visible);
    EXPECT_FALSE(e.FConnector.FVisible);
    EXPECT_TRUE(e.FRellenoCuerpoVisible && e.FBordeCuerpoVisible);
    EXPECT_EQ(e.FIdentificador.Tipo, idalfa);

    // The rays of the valid radii, in variable order; D has no ray for v4.
    double M = 0, H = 0;
    // Advances only for rays that are drawn, while j follows the variables. In D, v5 is therefore
    // item 3 but keeps the angle and label of the fifth variable. After the loop it is the index
    // of the first construction item.
    int item = 0;
    for (int j = 0; j < 5; ++j) {
      if (kRadios[k][j] == NA) continue;
      const TItemGrafico& rayo = *e.Item(item++);
      const double x = rayo.FX, y = rayo.FDatos.Getvalue(1);
      EXPECT_NEAR(std::hypot(x, y), kRadios[k][j], 1e-12) << k << " " << j;
      EXPECT_NEAR(std::atan2(y, x) * 180 / std::numbers::pi, angulos[j], 1e-9) << j;
      EXPECT_EQ(rayo.GetRotulo(), todas[static_cast<std::size_t>(j)]);
      EXPECT_EQ(rayo.posicionrelativaEtiqueta, x > 0 ? 1 : -1);
      // M is the longest ray and H the greatest height above or below the centre; the construction
      // items are placed from both.
      M = std::max(M, kRadios[k][j]);
      H = std::max(H, std::abs(y));
    }
    // Five rays and five construction items make 10 in A, B and C; D has 9.
    ASSERT_EQ(e.Count(), item + 5);
    const auto punto = [&](int i) {
      return std::pair{e.Item(item + i)->FX, e.Item(item + i)->FDatos.Getvalue(1)};
    };
    // The first ray again, hidden; the top; the right and left reaches; the name's item.
    EXPECT_NEAR(punto(0).second, kRadios[k][0], 1e-12);
    EXPECT_FALSE(e.Item(item)->Etiqueta().FVisible);
    EXPECT_TRUE(e.Item(item)->Etiqueta().FEditado);
    // The sine is about 0.707. In A the downward ray of v3 sets H, 2.180 * sin 54° = 1.764, so the
    // top item stands at about 1.247.
    EXPECT_NEAR(punto(1).second, H * std::sin(3 * std::numbers::pi / 4), 1e-12);
    EXPECT_EQ(punto(1).first, 0);
    EXPECT_NEAR(punto(2).first, M, 1e-12);
    EXPECT_NEAR(punto(3).first, -M, 1e-12);
    EXPECT_EQ(punto(2).second, 0);
    // The highest ray of v1 is D's.
    EXPECT_NEAR(punto(4).second, std::max(H, kRadios[3][0]), 1e-12);
    // With these data no star has an H above D's v1 ray, so all four names stand at the same
    // height, about 3.240.
    EXPECT_EQ(e.Item(item + 4)->GetRotulo(), grupos[k]);
    EXPECT_EQ(e.Item(item + 4)->Etiqueta().FText, grupos[k]);
    // Starts at 1 because item 0 repeats a ray; the others use position 2, apart from the 1 and -1
    // of the ray labels.
    for (int i = 1; i < 5; ++i) EXPECT_EQ(e.Item(item + i)->posicionrelativaEtiqueta, 2);
  }
  const TCoordenadas& marco = *g.coordenadas;
  EXPECT_FALSE(marco.EjeX->LaEscala->FVisible);
  EXPECT_FALSE(marco.EjeX->etiqueta->FVisible);
  EXPECT_FALSE(marco.PrimerEjeY().FVisible);
  EXPECT_FALSE(marco.PrimerEjeY().LaEscala->FVisible);
  EXPECT_EQ(g.FTipo, gtUnivariado);
}

// Half the number of groups, rounded down, but at least one column: 5 groups give 2 and a single
// group gives 1.
TEST_F(CorridaDeEstrellas, TheGridTakesHalfTheGroupsAsColumns) {
  const std::vector<std::pair<int, int>> casos{{1, 1}, {2, 1}, {4, 2}, {5, 2}};
  for (const auto& [grupos, columnas] : casos) {
    Textos nombres;
    for (int i = 0; i < 10; ++i) nombres.push_back(std::string(1, char('a' + i % grupos)));
    Columna(1, "grupo", tdCategoria, nombres);
    Columna(2, "v1", tdReal, Textos{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    s.roles = {{TCajaDeRol::Y, {"v1"}}, {TCajaDeRol::X, {"grupo"}}};
    // The run's state and the executed flag are reset so that each pass computes again on the
    // changed table.
    corrida = {};
    op.AlgoritmoEjecutado = false;
    ASSERT_TRUE(Correr());
    // The graphs are not cleared between passes, so the newest is the last one.
    const TGrafico& g = *graficos.GetGrafico(graficos.Count() - 1);
    ASSERT_EQ(g.Count(), grupos);
    EXPECT_EQ(dynamic_cast<const TStarPlotSerie&>(*g.getSerie(0)).columnasenelarreglo, columnas)
        << grupos;
  }
}

// With a single group each variable has one mean and no spread, the same case as the constant v5,
// so all rays have length 1. v4 has values in other records, so none of the five rays is missing.
TEST_F(CorridaDeEstrellas, WithoutClassificationOneSimpleStarOfUnitRays) {
  s.roles = {{TCajaDeRol::Y, todas}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(g.Count(), 1);
  const TSerie& e = *g.getSerie(0);
  EXPECT_EQ(e.getetiqueta(), "Estrella simple");
  ASSERT_EQ(e.Count(), 10);
  for (int j = 0; j < 5; ++j)
    EXPECT_NEAR(std::hypot(e.Item(j)->FX, e.Item(j)->FDatos.Getvalue(1)), 1, 1e-12) << j;
  // Five rays and five construction items make ten, and the name is on the last of them.
  EXPECT_EQ(e.Item(9)->GetRotulo(), "Estrella simple");
}

TEST(RegistroDeEstrella, ThreeLinesBack) {
  TGrafico g;
  auto serie = CrearSerieGrafica(ststarplot, &g);
  auto& estrella = dynamic_cast<TStarPlotSerie&>(*serie);
  estrella.EstrellaCerrada = false;
  estrella.EstrellaConTerminaciones = true;
  estrella.columnasenelarreglo = 3;
  TEscritorGrafico comun;
  // The qualified call writes only the part common to all series. Its length marks where the
  // star's own lines begin in the full record.
  estrella.TSerie::guardar(comun);
  TEscritorGrafico escritor;
  estrella.guardar(escritor);
  const std::string& texto = escritor.Contenido();
  EXPECT_EQ(texto.substr(comun.Contenido().size()), "0\r\n1\r\n3\r\n");

  TGrafico h;
  auto otra = CrearSerieGrafica(ststarplot, &h);
  auto& leida = dynamic_cast<TStarPlotSerie&>(*otra);
  // Set to the opposite of the saved value, so the check below passes only if the value was really
  // read.
  leida.EstrellaCerrada = true;
  TLectorGrafico lector(texto);
  leida.cargar(lector);
  // Reading must use up the whole record; a line left over would shift whatever follows it in a
  // graph file.
  EXPECT_TRUE(lector.AlFinal());
  EXPECT_FALSE(leida.EstrellaCerrada);
  EXPECT_TRUE(leida.EstrellaConTerminaciones);
  EXPECT_EQ(leida.columnasenelarreglo, 3);
}

}  // namespace star_plot_run_test
}  // namespace corvana

// The pie charts through the analysis frame on the headless chart model: the default grid
// columns, the tables of classes by groups (rows and columns) against R's xtabs and tapply
// (pie_star_reference.R), the group identification series, the single pie, the layout, the
// partition title, and the pie series' record in the graph file.
#include "stats/descriptive/pie_chart_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/graph_file_codec.h"
#include "charts/item_kinds.h"
#include "charts/pie_plot_series.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "stats/descriptive/partition_graphs.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace pie_chart_run_test {

using prueba::Textos;

TEST(ColumnasDeTortas, HalfTheGroupsThenTheRulesOfThreeFiveAndSeven) {
  const std::map<int, int> esperadas{{1, 1}, {2, 1},  {3, 2},  {4, 2},  {5, 2},  {6, 2},  {7, 2},
                                     {9, 3}, {10, 2}, {12, 4}, {14, 2}, {15, 3}, {21, 3}, {35, 5}};
  for (const auto& [grupos, columnas] : esperadas)
    EXPECT_EQ(ColumnasDeTortas(grupos), columnas) << grupos;
}

// The cells of a graph by group (row) and class name, read from its class series.
using Celdas = std::map<std::string, std::vector<double>>;

Celdas CeldasDe(const TGrafico& g) {
  Celdas c;
  for (int k = 0; k < g.Count(); ++k) {
    const TSerie& s = *g.getSerie(k);
    if (s.FSubTipo == -1) continue;
    for (int i = 0; i < s.Count(); ++i) c[s.getetiqueta()].push_back(s.Item(i)->FDatos.Getvalue(1));
  }
  return c;
}

class CorridaDeTortas : public prueba::CorridaDePrueba {
 protected:
  CorridaDeTortas() {
    algoritmo = [this](TOperGen& o) { columnas = GraficoDeTortas(o, opciones, corrida, graficos); };
    op.OpcionesSelector =
        TopcionesSelector{TOpSel::Xoptativas, TOpSel::Foptativas, TOpSel::YaceptaClasificatorias};
    op.SetYlabel("Clases (sectores de la torta)");
    op.SetXlabel("Criterios de clasificación (optativa)");
    op.SetFLabel("Frecuencia (solo una)");
    // Record 8 lacks its group, record 7 its colour; c holds no valid y2.
    Columna(1, "grupo", tdCategoria, {"a", "a", "b", "b", "c", "a", "b", "", "c", "a", "b", "c"});
    Columna(2, "color", tdCategoria,
            {"rojo", "verde", "rojo", "azul", "verde", "rojo", "", "rojo", "azul", "azul", "verde",
             "rojo"});
    Columna(3, "tam", tdCategoria,
            {"chico", "grande", "chico", "chico", "grande", "grande", "chico", "chico", "grande",
             "chico", "grande", "chico"});
    Columna(4, "f", tdEntero, {"2", "1", "3", "1", "2", "4", "5", "7", "1", "2", "0", "3"});
    Columna(5, "y1", tdReal,
            {"1.25", "2.5", "", "4", "5.5", "6", "7.75", "100", "9", "10", "11.5", "12"});
    Columna(6, "y2", tdReal, {"3", "", "1", "2", "", "4", "5", "100", "", "6", "7", ""});
  }

  TGraficos graficos;
  TGraficosDeLaCorrida corrida;
  TOpcionesTorta opciones;
  int columnas = 0;
};

TEST_F(CorridaDeTortas, ClassesInRowsAreRsCrossTablesOneGraphPerResponse) {
  s.roles = {{TCajaDeRol::Y, {"color", "tam"}}, {TCajaDeRol::X, {"grupo"}}, {TCajaDeRol::F, {"f"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 2);
  EXPECT_EQ(columnas, 2);
  // xtabs(f ~ grupo + color) and xtabs(f ~ grupo + tam), groups a, b, c in rows.
  EXPECT_EQ(CeldasDe(*graficos.GetGrafico(0)),
            (Celdas{{"rojo", {6, 3, 3}}, {"verde", {1, 0, 2}}, {"azul", {2, 1, 1}}}));
  EXPECT_EQ(CeldasDe(*graficos.GetGrafico(1)),
            (Celdas{{"chico", {4, 9, 3}}, {"grande", {5, 0, 3}}}));
  // Classes in the order they appear.
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(g.Count(), 4);
  EXPECT_EQ(g.getSerie(1)->getetiqueta(), "rojo");
  EXPECT_EQ(g.getSerie(3)->getetiqueta(), "azul");
}

TEST_F(CorridaDeTortas, WithoutAFrequencyTheCellsCountRecords) {
  s.roles = {{TCajaDeRol::Y, {"color"}}, {TCajaDeRol::X, {"grupo"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  // xtabs(~ grupo + color): the record without a group is in none of them.
  EXPECT_EQ(CeldasDe(*graficos.GetGrafico(0)),
            (Celdas{{"rojo", {2, 1, 1}}, {"verde", {1, 1, 1}}, {"azul", {1, 1, 1}}}));
}

TEST_F(CorridaDeTortas, ClassesInColumnsAreTheSumsOfTheResponses) {
  opciones.categorias = 1;
  s.roles = {{TCajaDeRol::Y, {"y1", "y2"}}, {TCajaDeRol::X, {"grupo"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const Celdas celdas = CeldasDe(*graficos.GetGrafico(0));
  // tapply(y, grupo, sum) over the valid values; c has no valid y2.
  EXPECT_EQ(celdas.at("y1"), (std::vector<double>{19.75, 23.25, 26.5}));
  EXPECT_EQ(celdas.at("y2"), (std::vector<double>{13, 15, MissingValue}));
}

TEST_F(CorridaDeTortas, SeveralGroupsAreNamedByTheIdentificationSeries) {
  opciones.separacion = 7;
  opciones.efecto3D = true;
  s.roles = {{TCajaDeRol::Y, {"color"}}, {TCajaDeRol::X, {"grupo", "tam"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  const auto& id = dynamic_cast<const TPiePlotSerie&>(*g.getSerie(0));
  EXPECT_EQ(id.getetiqueta(), "Identificación de grupos");
  EXPECT_EQ(id.FTipo, stPiePlot);
  EXPECT_EQ(id.FSubTipo, -1);
  EXPECT_FALSE(id.FLeyendaVisible);
  EXPECT_TRUE(id.FIdentificador.Font.Underline);
  EXPECT_EQ(id.FIdentificador.Tipo, idalfa);
  EXPECT_TRUE(id.FIdentificador.FVisible);
  EXPECT_EQ(id.Fbrush.Color, TSerie::getpaleta(2));
  // Groups in the order they appear.
  const Textos nombres{"a:chico", "a:grande", "b:chico", "c:grande", "b:grande", "c:chico"};
  ASSERT_EQ(id.Count(), 6);
  const int c = ColumnasDeTortas(6);
  ASSERT_EQ(id.PiePlotColumnas, c);
  for (int gr = 0; gr < 6; ++gr) {
    const auto& sector = dynamic_cast<const TPiePlotItem&>(*id.Item(gr));
    EXPECT_TRUE(sector.FID);
    EXPECT_EQ(sector.GetRotulo(), "grupo:tam " + nombres[gr]) << gr;
    EXPECT_DOUBLE_EQ(sector.getxx(), sector.GetSize() * (gr % c + 1) * 1.2) << gr;
    EXPECT_EQ(sector.FDatos.Getvalue(1), 0);
    EXPECT_EQ(sector.posicionrelativaEtiqueta, 2);
    EXPECT_EQ(sector.tag, c);
    EXPECT_EQ(sector.vector.Direccion.x, 7);
    EXPECT_FALSE(sector.EFECTO3D);
  }
  for (int k = 1; k < g.Count(); ++k) {
    const auto& clase = dynamic_cast<const TPiePlotSerie&>(*g.getSerie(k));
    EXPECT_EQ(clase.FSubTipo, 0);
    EXPECT_EQ(clase.Fbrush.Color, TSerie::getpaleta(k + 2)) << k;
    EXPECT_EQ(clase.PiePlotSeparacion, 7);
    EXPECT_TRUE(clase.PiePlot3D);
    EXPECT_DOUBLE_EQ(clase.PiePlotRotacion, -std::numbers::pi / 2);
    EXPECT_FALSE(clase.FIdentificador.Font.Bold);
    EXPECT_TRUE(clase.Item(0)->EFECTO3D);
    // The caption of the first class names the response; the others have none.
    EXPECT_EQ(clase.Item(0)->Etiqueta().FText, k == 1 ? "color" : "") << k;
  }
}

TEST_F(CorridaDeTortas, OnePieWithoutClassificationAndItsLayout) {
  s.roles = {{TCajaDeRol::Y, {"color"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(columnas, 1);
  ASSERT_EQ(g.Count(), 3);
  // R: table(color); without classification every record is in the one group.
  EXPECT_EQ(CeldasDe(g), (Celdas{{"rojo", {5}}, {"verde", {3}}, {"azul", {3}}}));
  const TSerie& ultima = *g.getSerie(2);
  EXPECT_TRUE(ultima.FIdentificador.Font.Bold);
  EXPECT_EQ(ultima.FIdentificador.Font.Size(), 12);
  const double s = ultima.Item(0)->GetSize();
  EXPECT_EQ(s, 2 * ultima.FSize);
  EXPECT_DOUBLE_EQ(ultima.Item(0)->getxx(), s * 1.2);
  // One row of one pie: X from s/2 to 1.8 s, Y from s to 2 s.
  const TCoordenadas& marco = *g.coordenadas;
  EXPECT_DOUBLE_EQ(marco.EjeX->FMin, s / 2);
  EXPECT_DOUBLE_EQ(marco.EjeX->FMax, 1.8 * s);
  EXPECT_DOUBLE_EQ(marco.PrimerEjeY().FMin, s);
  EXPECT_DOUBLE_EQ(marco.PrimerEjeY().FMax, 2 * s);
  for (const TEje* eje : {static_cast<const TEje*>(marco.EjeX.get()),
                          static_cast<const TEje*>(&marco.PrimerEjeY())}) {
    EXPECT_FALSE(eje->FVisible);
    EXPECT_FALSE(eje->LaEscala->FVisible);
    EXPECT_FALSE(eje->etiqueta->FVisible);
  }
  EXPECT_EQ(g.FTipo, gtUnivariado);
}

TEST_F(CorridaDeTortas, RowsOfPiesAndThePartitionTitle) {
  // Five groups in rows of two: r = 3 rows of pies.
  s.roles = {
      {TCajaDeRol::Y, {"color"}}, {TCajaDeRol::X, {"grupo", "tam"}}, {TCajaDeRol::By, {"f"}}};
  Columna(4, "f", tdEntero, {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "2"});
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 2);
  const TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(g.Titulo->FText, "f = 1");
  EXPECT_EQ(graficos.GetGrafico(1)->Titulo->FText, "f = 2");
  const TSerie& ultima = *g.getSerie(g.Count() - 1);
  const double s = ultima.Item(ultima.Count() - 1)->GetSize();
  const TCoordenadas& marco = *g.coordenadas;
  EXPECT_DOUBLE_EQ(marco.EjeX->FMin, s / 2);
  EXPECT_DOUBLE_EQ(marco.EjeX->FMax, 2.8 * s + 0.2 * s);
  EXPECT_DOUBLE_EQ(marco.PrimerEjeY().FMin, s);
  EXPECT_DOUBLE_EQ(marco.PrimerEjeY().FMax, 3 * s * 1.5 + s);
  // The partition of the last record has one group, whose pie has no identification.
  EXPECT_NE(graficos.GetGrafico(1)->getSerie(0)->FSubTipo, -1);
}

TEST(RegistroDeTorta, SevenLinesBackAndTheRotationAlwaysStartsAtTheTop) {
  TGrafico g;
  auto serie = CrearSerieGrafica(stPiePlot, &g);
  auto& torta = dynamic_cast<TPiePlotSerie&>(*serie);
  torta.PiePlotDecimales = 2;
  torta.PiePlotColumnas = 3;
  torta.PiePlotRotulos = 4;
  torta.PiePlotSeparacion = 9;
  torta.PiePlotRotacion = 1.25;
  torta.PiePlot3D = true;
  torta.PiePlotAnillo = true;
  TEscritorGrafico comun;
  torta.TSerie::guardar(comun);
  TEscritorGrafico escritor;
  torta.guardar(escritor);
  const std::string& texto = escritor.Contenido();
  EXPECT_EQ(texto.substr(comun.Contenido().size()),
            "2\r\n3\r\n4\r\n9\r\n 1.25000000000000E+0000\r\n1\r\n1\r\n");

  TGrafico h;
  auto otra = CrearSerieGrafica(stPiePlot, &h);
  auto& leida = dynamic_cast<TPiePlotSerie&>(*otra);
  TLectorGrafico lector(texto);
  leida.cargar(lector);
  EXPECT_TRUE(lector.AlFinal());
  EXPECT_EQ(leida.PiePlotDecimales, 2);
  EXPECT_EQ(leida.PiePlotColumnas, 3);
  EXPECT_EQ(leida.PiePlotRotulos, 4);
  EXPECT_EQ(leida.PiePlotSeparacion, 9);
  EXPECT_TRUE(leida.PiePlot3D);
  EXPECT_TRUE(leida.PiePlotAnillo);
  EXPECT_DOUBLE_EQ(leida.PiePlotRotacion, -std::numbers::pi / 2);
}

}  // namespace pie_chart_run_test
}  // namespace corvana

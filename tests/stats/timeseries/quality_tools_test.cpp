// The quality tools beside the control charts, headless: process capability through the
// control-chart engine on morley (against R, quality_tools_reference.R), the Pareto diagram
// of defect types with and without treatments and partitions, its graph file, and the
// operating-characteristic curves of the attribute charts against R.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/result_document.h"
#include "charts/graph_file_codec.h"
#include "charts/item_kinds.h"
#include "charts/scale.h"
#include "core/missing_value.h"
#include "stats/timeseries/operating_characteristic.h"
#include "stats/timeseries/pareto_run.h"
#include "stats/timeseries/pareto_series.h"
#include "tests/stats/timeseries/control_chart_fixture.h"
#include "tests/stats/timeseries/control_chart_reference.h"
#include "tests/stats/timeseries/quality_tools_reference.h"

namespace corvana::quality_tools_test {

namespace ref = prueba::referencia_calidad;
using prueba::Celdas;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

// --- Process capability.

class Capacidad : public prueba::CorridaDeControl {
 protected:
  // The values as `columnas` Y variables, row by row.
  void Subgrupos(const std::vector<double>& valores, int columnas) {
    Textos nombres;
    const int filas = static_cast<int>(valores.size()) / columnas;
    for (int j = 1; j <= columnas; ++j) {
      std::vector<double> columna;
      for (int i = 0; i < filas; ++i) columna.push_back(valores[columnas * i + j - 1]);
      nombres.push_back("m" + std::to_string(j));
      if (j > 6) tabla->AsignarColumna(j);  // the fixture's table starts with six
      Columna(j, nombres.back(), tdReal, Celdas(columna));
    }
    s.roles = {{TCajaDeRol::Y, nombres}};
  }
  std::vector<double> Morley(int cuantos = 100) const {
    return std::vector<double>(std::begin(prueba::referencia_diagramas_de_control::kMorley),
                               std::begin(prueba::referencia_diagramas_de_control::kMorley) +
                                   cuantos);
  }
  bool Correr(const char* lei, const char* les) {
    opciones.limiteInferior = lei;
    opciones.limiteSuperior = les;
    return CorridaDeControl::Correr(cp);
  }
  // The nine values of the four tables: mean, sigma, Zinf, Zsup, below, above, total, cp,
  // cpk (LEI and LES are skipped).
  std::vector<double> Valores() const {
    std::vector<double> v;
    for (const Filas& t : Tablas())
      for (std::size_t i = 1; i < t.size(); ++i)
        if (t[i][0] != "CLEI:" && t[i][0] != "CLES:") v.push_back(Numero(t[i][1]));
    return v;
  }
  // The proportions come from the program's normal distribution function, whose polynomial
  // approximation is within 7.5e-8 of R's pnorm (twice that for their total).
  void ExpectCapacidad(const double (&r)[9]) {
    const std::vector<double> v = Valores();
    ASSERT_EQ(v.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
      const double tolerancia = i == 4 || i == 5 ? 7.5e-8 : i == 6 ? 1.5e-7 : 1e-9 * std::fabs(r[i]);
      EXPECT_NEAR(v[i], r[i], tolerancia) << i;
    }
  }
};

// R: see quality_tools_reference.R (sigma = mean of the rows' sd / 0.94).
TEST_F(Capacidad, MorleyInTwentySubgroupsOfFiveAgainstR) {
  Subgrupos(Morley(), 5);
  ASSERT_TRUE(Correr("700", "1000"));
  EXPECT_EQ(graficos.Count(), 0);
  EXPECT_FALSE(op.GraphicMethod);
  const std::vector<Filas> t = Tablas();
  ASSERT_EQ(t.size(), 4u);
  const Textos filas[] = {{"CMedia:", "CDesv.est.:", "CLEI:", "CLES:"},
                          {"CZinf:", "CZsup:"},
                          {"CInferior:", "CSuperior:", "CTotal:"},
                          {"Ccp", "Ccpk"}};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(t[k][0], (Textos{"CÍtem", "CValor"})) << k;
    ASSERT_EQ(t[k].size(), filas[k].size() + 1) << k;
    for (std::size_t i = 0; i < filas[k].size(); ++i) EXPECT_EQ(t[k][i + 1][0], filas[k][i]);
  }
  EXPECT_EQ(t[2][1][1][0], 'P');  // the proportions are p-values
  EXPECT_EQ(Numero(t[0][3][1]), 700);
  EXPECT_EQ(Numero(t[0][4][1]), 1000);
  ExpectCapacidad(ref::kCapacidadMorley);
  const std::vector<std::string>& lineas = op.Resultado->Lineas();
  for (const char* titulo :
       {"Análisis de la capacidad del proceso", "Tolerancias bilaterales",
        "Proporciones fuera de especificación", "Evaluación aptitud del proceso"})
    EXPECT_NE(std::find(lineas.begin(), lineas.end(), titulo), lineas.end()) << titulo;
}

// A mean below LEI: Zinf > 0, the proportion below above one half, cpk negative.
TEST_F(Capacidad, MeanBelowTheLowerLimitGivesANegativeCpk) {
  Subgrupos(Morley(), 5);
  ASSERT_TRUE(Correr("900", "1100"));
  ExpectCapacidad(ref::kCapacidadMorleyBajo);
  EXPECT_LT(Valores()[8], 0);
  ASSERT_TRUE(Correr("0", "0"));
  EXPECT_EQ(Valores()[7], 0);
}

// One Y: the sample standard deviation of the values; 30 Y: c4 of 25.
TEST_F(Capacidad, OneVariableUsesTheSampleDeviationAndThirtyTheC4OfTwentyFive) {
  Subgrupos(Morley(), 1);
  ASSERT_TRUE(Correr("700", "1000"));
  ExpectCapacidad(ref::kCapacidadUnaY);
  Subgrupos(Morley(90), 30);
  ASSERT_TRUE(Correr("700", "1000"));
  ExpectCapacidad(ref::kCapacidad30Y);
}

TEST_F(Capacidad, NullDeviationWarnsAndLeavesTheQuotientsMissing) {
  Subgrupos({5, 5, 5, 5, 5, 5}, 2);
  ASSERT_TRUE(Correr("4", "6"));
  const std::vector<std::string>& lineas = op.Resultado->Lineas();
  EXPECT_NE(std::find(lineas.begin(), lineas.end(),
                      "Desvío estándar nulo: no se calcula la capacidad del proceso"),
            lineas.end());
  const std::vector<double> v = Valores();
  ASSERT_EQ(v.size(), 9u);
  EXPECT_EQ(v[0], 5);
  EXPECT_EQ(v[1], 0);
  for (std::size_t i = 2; i < 9; ++i) EXPECT_TRUE(std::isnan(v[i])) << i;
}

// --- Pareto diagram.

class Pareto : public prueba::CorridaDePrueba {
 protected:
  Pareto() {
    algoritmo = [this](TOperGen& o) { DiagramaDePareto(o, totales, graficos); };
    op.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
  }
  // Three error types whose totals are 5, 20 and 10; one missing count of "b".
  void TresTipos() {
    Columna(1, "a", tdReal, Celdas({1, 2, 2, 0}));
    Columna(2, "b", tdReal, Celdas({5, NAN, 7, 8}));
    Columna(3, "c", tdReal, Celdas({4, 3, 2, 1}));
    Columna(4, "t", tdCategoria, {"A", "B", "A", "B"});
    tabla->GrabarCategorias(4, {"A", "B"});
    s.roles = {{TCajaDeRol::Y, {"a", "b", "c"}}};
  }
  TGrafico& Grafico() const { return *graficos.GetGrafico(graficos.Count() - 1); }

  TvectorReal totales;
  TGraficos graficos;
  prueba::VentanaDeGraficosDePrueba ventanaDeGraficos;
};

TEST_F(Pareto, RowsByGrandTotalWithPiecesOccurrencesAndShares) {
  TresTipos();
  ASSERT_TRUE(Correr());
  const Filas t = Tabla();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0], (Textos{"CError", "CPiezas", "COcurrencia", "COcurrencia(%)"}));
  const Textos nombres[] = {{"Cb", "I3", "I20"}, {"Cc", "I4", "I10"}, {"Ca", "I4", "I5"}};
  const double porcentajes[] = {100.0 * 20 / 35, 100.0 * 10 / 35, 100.0 * 5 / 35};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ((Textos{t[i + 1][0], t[i + 1][1], t[i + 1][2]}), nombres[i]) << i;
    EXPECT_NEAR(Numero(t[i + 1][3]), porcentajes[i], 1e-12) << i;
  }
  // One series in variable order; the axis's categories by the grand totals.
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = Grafico();
  ASSERT_EQ(g.Count(), 1);
  const TSerie& serie = *g.getSerie(0);
  EXPECT_EQ(serie.getetiqueta(), "Diagrama de Pareto");
  EXPECT_EQ(serie.FTipo, stStackBarPlot);
  EXPECT_EQ(serie.FSubTipo, 2);
  ASSERT_EQ(serie.Count(), 3);
  EXPECT_NEAR(serie.Item(0)->FDatos.Getvalue(1), 5.0 / 35, 1e-15);
  EXPECT_EQ(g.coordenadas->EjeX->ListaCategorias, (Textos{"b", "c", "a"}));
  EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "Tipos de error");
  EXPECT_EQ(g.coordenadas->PrimerEjeY().etiqueta->FText, "Frecuencias relativas");
  EXPECT_EQ(g.Titulo->FText, "Diagrama de Pareto");
  EXPECT_FALSE(op.GraphicMethod);
  EXPECT_EQ(totales.Count(), 3);
  EXPECT_EQ(totales.Getvalue(2), 20);
}

// The grand total rounds halves to even (12.5 divides by 12); all zeros divide by 1.
TEST_F(Pareto, DivisorRoundsHalvesToEvenAndIsAtLeastOne) {
  struct Caso {
    std::vector<double> a, b;
    double divisor;
  };
  const Caso casos[] = {{{2.5, 5}, {3, 2}, 12}, {{0, 0}, {0, 0}, 1}, {{1.5, 1}, {0, 0}, 2}};
  for (const Caso& c : casos) {
    Columna(1, "a", tdReal, Celdas(c.a));
    Columna(2, "b", tdReal, Celdas(c.b));
    s.roles = {{TCajaDeRol::Y, {"a", "b"}}};
    graficos.limpiar();
    ASSERT_TRUE(Correr());
    const TSerie& serie = *Grafico().getSerie(0);
    const double sa = c.a[0] + c.a[1], sb = c.b[0] + c.b[1];
    EXPECT_DOUBLE_EQ(serie.Item(0)->FDatos.Getvalue(1), sa / c.divisor) << c.divisor;
    EXPECT_DOUBLE_EQ(serie.Item(1)->FDatos.Getvalue(1), sb / c.divisor) << c.divisor;
  }
}

// With a treatment variable: the overall table, then one series and table per treatment,
// their shares of the grand total in the overall order; saved and opened again, plain bars.
TEST_F(Pareto, TreatmentsGiveOneSeriesEachAndReloadAsPlainBars) {
  TresTipos();
  s.roles.push_back({TCajaDeRol::X, {"t"}});
  ASSERT_TRUE(Correr());
  const std::vector<Filas> t = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(t.size(), 3u);
  const std::vector<std::string>& lineas = op.Resultado->Lineas();
  EXPECT_NE(std::find(lineas.begin(), lineas.end(), op.GedEncabezamientoTratamiento() + " A"),
            lineas.end());
  // A holds records 1 and 3: a 3, b 12, c 6; B: a 2, b 8 (one piece), c 4.
  const double a[] = {12, 6, 3}, b[] = {8, 4, 2};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(Numero(t[1][i + 1][3]), 100 * a[i] / 35, 1e-12) << i;
    EXPECT_NEAR(Numero(t[2][i + 1][3]), 100 * b[i] / 35, 1e-12) << i;
  }
  EXPECT_EQ(t[2][1][1], "I1");
  const TGrafico& g = Grafico();
  ASSERT_EQ(g.Count(), 2);
  EXPECT_EQ(g.getSerie(0)->getetiqueta(), "Diagrama de Pareto(A)");
  EXPECT_EQ(g.getSerie(1)->getetiqueta(), "Diagrama de Pareto(B)");
  EXPECT_EQ(g.getSerie(1)->Fbrush.Color, TSerie::getpaleta(1));
  EXPECT_NE(dynamic_cast<const TPareto*>(g.getSerie(0)), nullptr);

  TEscritorGrafico escritor;
  Grafico().guardar(escritor);
  TGrafico leido;
  TLectorGrafico lector(escritor.Contenido());
  leido.cargar(lector);
  ASSERT_EQ(leido.Count(), 2);
  EXPECT_EQ(dynamic_cast<const TPareto*>(leido.getSerie(0)), nullptr);
  EXPECT_EQ(leido.getSerie(0)->FTipo, stStackBarPlot);
  EXPECT_EQ(leido.getSerie(0)->FSubTipo, 2);
  EXPECT_EQ(leido.getSerie(1)->getetiqueta(), "Diagrama de Pareto(B)");
  ASSERT_EQ(leido.getSerie(1)->Count(), 3);
  EXPECT_NEAR(leido.getSerie(1)->Item(1)->FDatos.Getvalue(1), 8.0 / 35, 1e-12);
}

// One graph per partition, titled with the partition's caption and key after "-".
TEST_F(Pareto, PartitionsTitleTheirGraphs) {
  TresTipos();
  s.roles.push_back({TCajaDeRol::By, {"t"}});
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 2);
  for (int k = 0; k < 2; ++k) {
    const std::string titulo = graficos.GetGrafico(k)->Titulo->FText;
    EXPECT_EQ(titulo.rfind("Diagrama de Pareto-", 0), 0u) << titulo;
    EXPECT_EQ(titulo.back(), k == 0 ? 'A' : 'B') << titulo;
  }
}

// --- Operating-characteristic curves.

struct CasoFCO {
  TFCOperset tipo;
  double primero, lic, lsc;
  const double* esperado;
};

// R: quality_tools_reference.R (pbinom and ppois differences, 40 points).
TEST(CurvasFCO, FortyPointsOfEachKindAgainstR) {
  const CasoFCO casos[] = {{fco_p, 50, 0, 0.1, ref::kFcoP},
                           {fco_np, 40, 0.5, 4.5, ref::kFcoNp},
                           {fco_c, 50, 2, 10, ref::kFcoC},
                           {fco_u, 20, 0.05, 0.3, ref::kFcoU},
                           {fco_p, 50, -0.05, 0.1, ref::kFcoPNegativo}};
  for (const CasoFCO& c : casos) {
    const TCurvaFCO curva = CalcularFCO(c.tipo, c.primero, c.lic, c.lsc, 40);
    ASSERT_EQ(curva.beta.size(), 40u);
    for (std::size_t i = 0; i < 40; ++i)
      EXPECT_NEAR(curva.beta[i], c.esperado[i], 1e-10) << int(c.tipo) << " " << i;
  }
  const TCurvaFCO p = CalcularFCO(fco_p, 50, 0, 0.1, 40);
  EXPECT_EQ(p.x[1], 0.025);
  EXPECT_EQ(p.beta[0], 0);
  EXPECT_EQ(CalcularFCO(fco_p, 50, -0.05, 0.1, 40).beta[0], 1);
  const TCurvaFCO c = CalcularFCO(fco_c, 50, 2, 10, 40);
  EXPECT_EQ(c.x.front(), 1.25);
  EXPECT_EQ(c.x.back(), 50);
  EXPECT_DOUBLE_EQ(CalcularFCO(fco_u, 20, 0.05, 0.3, 40).x[2], 0.045);
  // Limits so wide that beta is 1 everywhere.
  for (double b : CalcularFCO(fco_p, 10, -1, 2, 40).beta) EXPECT_EQ(b, 1);
  EXPECT_TRUE(CalcularFCO(fco_M, 10, 0, 1, 40).x.empty());
}

TEST(CurvasFCO, TableAndGraphOfThePCurve) {
  const TCurvaFCO curva = CalcularFCO(fco_p, 50, 0, 0.1, 40);
  TResultado r;
  MostrarTabla(r, fco_p, "50", curva);
  const std::vector<Filas> t = prueba::TablasDe(r);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], (Filas{{"Cn=", "C50"}}));
  EXPECT_EQ(t[1][0], (Textos{"Cp", "CBeta"}));
  ASSERT_EQ(t[1].size(), 41u);
  EXPECT_NEAR(Numero(t[1][2][1]), ref::kFcoP[1], 1e-10);
  const std::vector<std::string>& lineas = r.Lineas();
  EXPECT_NE(std::find(lineas.begin(), lineas.end(),
                      "Función característica de operación para la proporción de defectos (p)"),
            lineas.end());

  TGraficos graficos;
  Graficar(graficos, fco_p, "50", curva);
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(g.Titulo->FText, "Curva característica de operación:p(n=50)");
  EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "p");
  EXPECT_EQ(g.coordenadas->EjeX->FMin, 0);
  EXPECT_EQ(g.coordenadas->EjeX->FMax, 1);
  const TSerie& serie = *g.getSerie(0);
  EXPECT_EQ(serie.getetiqueta(), "Beta");
  EXPECT_EQ(serie.FTipo, stScatterPlot);
  EXPECT_TRUE(serie.FConnector.FVisible);
  EXPECT_EQ(serie.FSimbolo, circulo);
  ASSERT_EQ(serie.Count(), 40);
  EXPECT_EQ(serie.Item(39)->FCasos.Getvalue(1), 40);
}

// np and c: no "n=" block for c, the c title for u; the flat curve's axis spans 0..1; the
// kinds without a curve write their title and the notice only.
TEST(CurvasFCO, OtherKindsTablesAndAxes) {
  struct Caso {
    TFCOperset tipo;
    std::size_t tablas;
    const char* titulo;
  };
  const Caso casos[] = {
      {fco_np, 2, "Función característica de operación para la cantidad de defectos (np)"},
      {fco_c, 1, "Función característica de operación para el nro. de casos por unidad (c)"},
      {fco_u, 1, "Función característica de operación para el nro. de casos por unidad (c)"},
      {fco_R, 0, "Función característica de operación para el rango (R)"}};
  for (const Caso& c : casos) {
    TResultado r;
    MostrarTabla(r, c.tipo, "20", CalcularFCO(c.tipo, 20, 0.05, 0.3, 40));
    EXPECT_EQ(prueba::TablasDe(r).size(), c.tablas) << c.titulo;
    const std::vector<std::string>& lineas = r.Lineas();
    EXPECT_NE(std::find(lineas.begin(), lineas.end(), c.titulo), lineas.end()) << c.titulo;
  }
  TResultado r;
  MostrarTabla(r, fco_S, "20", {});
  const std::vector<std::string>& lineas = r.Lineas();
  EXPECT_NE(std::find(lineas.begin(), lineas.end(),
                      "Curva no disponible para este tipo de diagrama de control"),
            lineas.end());
  TGraficos graficos;
  Graficar(graficos, fco_M, "20", {});
  EXPECT_EQ(graficos.Count(), 0);
  Graficar(graficos, fco_p, "10", CalcularFCO(fco_p, 10, -1, 2, 40));
  const TEje& y = graficos.GetGrafico(0)->coordenadas->PrimerEjeY();
  EXPECT_EQ(y.FMin, 0);
  EXPECT_EQ(y.FMax, 1);
  Graficar(graficos, fco_c, "50", CalcularFCO(fco_c, 50, 2, 10, 40));
  const TGrafico& gc = *graficos.GetGrafico(1);
  EXPECT_EQ(gc.Titulo->FText, "Curva característica de operación:c");
  EXPECT_EQ(gc.coordenadas->EjeX->FMin, 0.25);
}

}  // namespace corvana::quality_tools_test

// The variables control charts through the engine, headless: X-bar with R and with S on
// morley in 20 subgroups of 5, individuals with their moving range on Nile, against R
// (control_chart_reference.R); the constants of other subgroup sizes, the empty rows of graph
// 2's data table, the whole-sample summary, missing observations and known parameters.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/series.h"
#include "tests/stats/timeseries/control_chart_fixture.h"
#include "tests/stats/timeseries/control_chart_reference.h"

namespace corvana::control_chart_variables_test {

namespace ref = prueba::referencia_diagramas_de_control;
using prueba::Celdas;
using prueba::Cortes;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;
using prueba::Vector;

class DiagramaDeVariables : public prueba::CorridaDeControl {
 protected:
  // morley$Speed as 20 subgroups (records) of 5 observations (columns m1..m5).
  void Morley() {
    Textos nombres;
    for (int j = 1; j <= 5; ++j) {
      std::vector<double> columna;
      for (int i = 0; i < 20; ++i) columna.push_back(ref::kMorley[5 * i + j - 1]);
      nombres.push_back("m" + std::to_string(j));
      Columna(j, nombres.back(), tdReal, Celdas(columna));
    }
    s.roles = {{TCajaDeRol::Y, nombres}};
  }
  void ExpectLimites(int tabla, double superior, double centro, double inferior) {
    const std::vector<double> l = TablaDeLimites(tabla);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_NEAR(l[0], superior, 1e-9);
    EXPECT_NEAR(l[1], centro, 1e-9);
    EXPECT_NEAR(l[2], inferior, 1e-9);
  }
};

// Tables in order: graph 1's data, summary and limits; graph 2's data (rows empty), summary
// and limits.
TEST_F(DiagramaDeVariables, XBarRAndXBarSOnMorleyAgainstR) {
  Morley();
  ASSERT_TRUE(Correr(dc_MyR));
  ASSERT_EQ(graficos.Count(), 2);
  EXPECT_EQ(Grafico(1).Titulo->FText, "Diagrama de control de media (X-barra)");
  EXPECT_EQ(Grafico(2).Titulo->FText, "Diagrama de control de rango (R)");
  EXPECT_EQ(Grafico(1).getSerie(0)->getetiqueta(), "X-barra");
  EXPECT_EQ(Grafico(2).getSerie(0)->getetiqueta(), "Rango");
  EXPECT_EQ(Grafico(1).coordenadas->EjeX->etiqueta->FText, "Número de Muestra");
  ASSERT_EQ(Grafico(2).getSerie(0)->Count(), 20);
  EXPECT_EQ(Grafico(2).getSerie(0)->Item(0)->FDatos.Getvalue(1), ref::kMorleyRangos[0]);
  // R: the X-bar limits mean(xb) ± 3 mean(r) / (2.326 sqrt(5)); the R lower limit cut at 0.
  std::vector<Filas> t = Tablas();
  ASSERT_EQ(t.size(), 6u);
  ExpectLimites(2, ref::kXRSuperior, ref::kXBarra, ref::kXRInferior);  // 930.5566, 774.2434
  ExpectLimites(5, ref::kRSuperior, ref::kRBarra, ref::kRInferior);    // 286.4957, 135.5, 0
  EXPECT_EQ(Cortes(EjeY(1)), (Textos{"774.2434", "930.5566"}));
  EXPECT_EQ(Cortes(EjeY(2)), (Textos{"0.0000", "286.4957"}));
  EXPECT_EQ(t[0][0], (Textos{"CX-barra", "CRango"}));
  ASSERT_EQ(t[0].size(), 21u);
  for (std::size_t i = 0; i < 20; ++i) {
    EXPECT_EQ(Numero(t[0][i + 1][0]), ref::kMorleyMedias[i]) << i;
    EXPECT_EQ(Numero(t[0][i + 1][1]), ref::kMorleyRangos[i]) << i;
  }
  EXPECT_EQ(t[3][0], t[0][0]);
  ASSERT_EQ(t[3].size(), 21u);
  for (std::size_t i = 1; i < 21; ++i) EXPECT_EQ(t[3][i], Textos{"<EMPTR>"}) << i;
  // The summary after each data table: n, mean, the pooled deviation and the range.
  for (std::size_t r : {1u, 4u}) {
    ASSERT_EQ(t[r].size(), 2u);
    EXPECT_EQ(t[r][0], (Textos{"Cn", "CMedia", "CD.E.", "CRango"}));
    EXPECT_EQ(t[r][1][0], "I100");
    EXPECT_NEAR(Numero(t[r][1][1]), ref::kMorleyMedia, 1e-12);  // 852.4
    EXPECT_NEAR(Numero(t[r][1][2]), ref::kMorleyDE, 1e-10);     // 62.58086
    EXPECT_EQ(Numero(t[r][1][3]), ref::kMorleyRango);           // 450
  }

  ASSERT_TRUE(Correr(dc_MyS));
  t = Tablas();
  ASSERT_EQ(t.size(), 6u);
  ExpectLimites(2, ref::kXSSuperior, ref::kXBarra, ref::kXSInferior);  // 932.8296, 771.9704
  ExpectLimites(5, ref::kSSuperior, ref::kSBarra, ref::kSInferior);    // 117.7106, 56.35174, 0
  EXPECT_EQ(Grafico(2).Titulo->FText, "Diagrama de control de desvío estándar (S)");
  EXPECT_EQ(Grafico(2).getSerie(0)->getetiqueta(), "Desvío estándar");
  EXPECT_EQ(t[0][0], (Textos{"CX-barra", "CDesvío estándar"}));
  for (std::size_t i = 0; i < 20; ++i)
    EXPECT_NEAR(Numero(t[0][i + 1][1]), ref::kMorleyDesvios[i], 1e-12) << i;
}

// n = 2 reads c4 = 0.7979; 30 observations per subgroup read the row of n = 25.
TEST_F(DiagramaDeVariables, ConstantsOfOtherSubgroupSizes) {
  Columna(1, "a", tdReal, {"1", "2", "3"});
  Columna(2, "b", tdReal, {"2", "4", "4"});
  s.roles = {{TCajaDeRol::Y, {"a", "b"}}};
  ASSERT_TRUE(Correr(dc_MyS));
  // R: a <- c(1, 2, 3); b <- c(2, 4, 4); s <- abs(a - b) / sqrt(2)
  //    mean((a + b) / 2) + 3 * mean(s) / (0.7979 * sqrt(2))
  EXPECT_NEAR(TablaDeLimites(2)[0], 5.17324643856790622, 1e-12);

  // Record 1 holds 1..30, record 2 twice that.
  Textos nombres;
  for (int j = 1; j <= 30; ++j) {
    if (j > 6) tabla->AsignarColumna(j);
    nombres.push_back("y" + std::to_string(j));
    Columna(j, nombres.back(), tdReal, {std::to_string(j), std::to_string(2 * j)});
  }
  s.roles = {{TCajaDeRol::Y, nombres}};
  ASSERT_TRUE(Correr(dc_MyR));
  // R: 23.25 + 3 * 43.5 / (3.931 * sqrt(30)); 43.5 * (1 + 3 * 0.708 / 3.931)
  EXPECT_NEAR(TablaDeLimites(2)[0], 29.311035678319698, 1e-12);
  EXPECT_NEAR(TablaDeLimites(5)[0], 67.003943017044008, 1e-12);
  ASSERT_TRUE(Correr(dc_MyS));
  // R: sb <- (sd(1:30) + sd(2 * (1:30))) / 2; 23.25 + 3 * sb / (0.9896 * sqrt(30))
  EXPECT_NEAR(TablaDeLimites(2)[0], 30.558749060978894, 1e-12);
}

// Span 2: sigma of the values is the mean moving range over d2(2) = 1.128, as the moving-range
// chart of the same run takes it.
TEST_F(DiagramaDeVariables, IndividualsOnNileAgainstR) {
  Columna(1, "Nile", tdReal, Celdas(Vector(ref::kNile)));
  s.roles = {{TCajaDeRol::Y, {"Nile"}}};
  ASSERT_TRUE(Correr(dc_i));
  ASSERT_EQ(graficos.Count(), 2);
  EXPECT_EQ(Grafico(1).Titulo->FText, "Diagrama de control de amplitud móvil n=2");
  EXPECT_EQ(Grafico(1).getSerie(0)->getetiqueta(), "Amplitud móvil");
  EXPECT_EQ(Grafico(1).getSerie(0)->Count(), 99);
  EXPECT_EQ(Grafico(2).Titulo->FText, "Diagrama de control para unidades individuales");
  EXPECT_EQ(Grafico(2).getSerie(0)->getetiqueta(), "Nile");
  EXPECT_EQ(Grafico(2).getSerie(0)->Count(), 100);
  std::vector<Filas> t = Tablas();
  ASSERT_EQ(t.size(), 4u);
  ExpectLimites(1, ref::kNileMRSuperior, ref::kNileMR, 0);                    // 435.5515, 133.2525
  ExpectLimites(3, ref::kNileSuperior, ref::kNileMedia, ref::kNileInferior);  // 1273.745, 564.955
  EXPECT_EQ(t[0][0], (Textos{"CNile", "CAmplitud móvil"}));
  EXPECT_EQ(Numero(t[0][1][0]), ref::kNile[0]);
  EXPECT_TRUE(std::isnan(Numero(t[0][1][1])));
  EXPECT_EQ(Numero(t[0][2][1]), std::fabs(ref::kNile[1] - ref::kNile[0]));
  EXPECT_EQ(t[2][1], Textos{"<EMPTR>"});

  // Span 3: the first two ranges missing, unplotted; the third |x3 - x1|.
  opciones.amplitudMovil = 3;
  ASSERT_TRUE(Correr(dc_i));
  EXPECT_EQ(Grafico(1).Titulo->FText, "Diagrama de control de amplitud móvil n=3");
  ASSERT_EQ(Grafico(1).getSerie(0)->Count(), 98);
  EXPECT_EQ(Grafico(1).getSerie(0)->Item(0)->getxx(), 2);
  t = Tablas();
  EXPECT_TRUE(std::isnan(Numero(t[0][2][1])));
  EXPECT_EQ(Numero(t[0][3][1]), std::fabs(ref::kNile[2] - ref::kNile[0]));
  // R: m3 <- mean(abs(x[3:100] - x[1:98])); m3 * (1 + 3 * 0.888 / 1.693); mean(x) + 3 * m3 / 1.693
  ExpectLimites(1, 370.01175307689522, ref::kNileMR3, 0);
  EXPECT_NEAR(TablaDeLimites(3)[0], 1174.120543775691, 1e-9);
}

// Several variables chart the last under its own label; a missing operand leaves its moving
// range missing.
TEST_F(DiagramaDeVariables, IndividualsChartTheLastVariableAndSkipMissingOperands) {
  Columna(1, "a", tdReal, {"100", "200", "300", "400"});
  Columna(2, "b", tdReal, {"1", "", "4", "6"});
  s.roles = {{TCajaDeRol::Y, {"a", "b"}}};
  ASSERT_TRUE(Correr(dc_i));
  EXPECT_EQ(Grafico(2).getSerie(0)->getetiqueta(), "b");
  EXPECT_EQ(Grafico(2).getSerie(0)->Count(), 3);
  ASSERT_EQ(Grafico(1).getSerie(0)->Count(), 1);
  EXPECT_EQ(Grafico(1).getSerie(0)->Item(0)->FDatos.Getvalue(1), 2);
  const std::vector<Filas> t = Tablas();
  EXPECT_EQ(t[0][0], (Textos{"Cb", "CAmplitud móvil"}));
  for (int f : {1, 2, 3}) EXPECT_TRUE(std::isnan(Numero(t[0][f][1]))) << f;
  // R: 11 / 3 + c(3, -3) * 2 / 1.128
  EXPECT_NEAR(TablaDeLimites(3)[0], 11.0 / 3 + 6 / 1.128, 1e-12);
  EXPECT_NEAR(TablaDeLimites(1)[1], 2, 1e-15);
}

// A subgroup without valid observations is neither plotted nor counted, but its row is
// written; a missing observation does not change n. Known parameters: X-bar R and X-bar S take
// the first row for graph 1 and the second for graph 2, individuals the first for both.
TEST_F(DiagramaDeVariables, EmptySubgroupsAndKnownParameters) {
  Columna(1, "y1", tdReal, {"1", "", "4", "2"});
  Columna(2, "y2", tdReal, {"3", "", "", "6"});
  Columna(3, "y3", tdReal, {"2", "", "7", "4"});
  s.roles = {{TCajaDeRol::Y, {"y1", "y2", "y3"}}};
  ASSERT_TRUE(Correr(dc_MyR));
  EXPECT_EQ(Grafico(1).getSerie(0)->Count(), 3);
  EXPECT_EQ(Grafico(2).getSerie(0)->Count(), 3);
  std::vector<Filas> t = Tablas();
  EXPECT_TRUE(std::isnan(Numero(t[0][2][0])));
  EXPECT_TRUE(std::isnan(Numero(t[0][2][1])));
  // R: xb <- c(2, 5.5, 4); r <- c(2, 3, 4); mean(xb) + 3 * mean(r) / (1.693 * sqrt(3))
  ExpectLimites(2, 11.5 / 3 + 3 * 3 / (1.693 * std::sqrt(3.0)), 11.5 / 3,
                11.5 / 3 - 3 * 3 / (1.693 * std::sqrt(3.0)));
  EXPECT_EQ(t[1][1][0], "I8");
  EXPECT_NEAR(Numero(t[1][1][1]), 29.0 / 8, 1e-15);
  EXPECT_EQ(Numero(t[1][1][3]), 6);

  opciones.parametrosConocidos = true;
  opciones.primeraFila = {"10", "5", "1"};
  opciones.segundaFila = {"4", "2", "0"};
  for (Tdiagrcontrolset tipo : {dc_MyR, dc_MyS}) {
    ASSERT_TRUE(Correr(tipo));
    EXPECT_EQ(TablaDeLimites(2), (std::vector<double>{10, 5, 1})) << tipo;
    EXPECT_EQ(TablaDeLimites(5), (std::vector<double>{4, 2, 0})) << tipo;
    EXPECT_EQ(EjeY(2).Fbase, 2);
  }
  ASSERT_TRUE(Correr(dc_i));
  EXPECT_EQ(TablaDeLimites(1), (std::vector<double>{10, 5, 1}));
  EXPECT_EQ(TablaDeLimites(3), (std::vector<double>{10, 5, 1}));
}

}  // namespace corvana::control_chart_variables_test

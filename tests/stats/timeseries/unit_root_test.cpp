// The Dickey-Fuller regression against R (unit_root_reference.R) and its report through the
// analysis frame, headless: the rows each box asks for, one table per series, missing values,
// the singular design and one table per partition.
#include "stats/timeseries/unit_root_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/timeseries/unit_root_reference.h"

namespace corvana::unit_root_test {

namespace ref = prueba::referencia_raiz_unitaria;
using prueba::Numero;
using prueba::Textos;

// Checks the regression by itself and then the report that PruebaDeRaizUnitaria writes from it.
// The first two tests call RegresionDickeyFuller on plain vectors. The later ones fill columns,
// set the roles in s and the boxes in opciones, call Correr() and read subtitles, warnings and
// tables back from op.Resultado. The boxes have to be set before Correr(), because the algorithm
// reads them when it runs. Valores copies the reference arrays into the vectors that both groups
// work with.
template <std::size_t N>
std::vector<double> Valores(const double (&v)[N]) {
  return {std::begin(v), std::end(v)};
}

TEST(RegresionDickeyFuller, EstimatesAndTStatisticsMatchR) {
  const double nan = std::nan("");
  std::vector<double> hueco = Valores(ref::kLakeHuron);
  hueco.resize(20);
  // Indices 2 and 3 are t = 3 and 4. Twenty values give 19 rows, and the two gaps take three of
  // them, which leaves the 16 expected below.
  hueco[2] = hueco[3] = nan;
  struct Caso {
    const char* nombre;
    std::vector<double> y;
    bool constante, tendencia;
    int filas;
    std::vector<double> b, t;
  };
  // For 1, 3, 4, 6 the steps 2, 1, 2 are regressed on the levels 1, 3, 4: b = (2 + 3 + 8) / (1 + 9
  // + 16) = 13 / 26 = 0.5. Its standard error is the root of 1.0833 / 26, about 0.2041, so t = 0.5
  // / 0.2041 = 2.449.
  const Caso casos[] = {
      // The worked example: residuals 1.5, -0.5, 0, variance 1.0833 about their mean.
      {"1 3 4 6", {1, 3, 4, 6}, false, false, 3, {0.5}, {2.4494897427831783}},
      {"AirPassengers", Valores(ref::kAirPassengers), true, true, 143,
       Valores(ref::kEstimacionesAirPassengers), Valores(ref::kTAirPassengers)},
      {"LakeHuron", Valores(ref::kLakeHuron), true, false, 97, Valores(ref::kEstimacionesLakeHuron),
       Valores(ref::kTLakeHuron)},
      // Rows t = 3, 4, 5 read a missing y(t) or y(t - 1); the trend keeps t.
      {"LakeHuron[1:20] without 3, 4", hueco, true, true, 16,
       Valores(ref::kEstimacionesLakeHuronConHueco), Valores(ref::kTLakeHuronConHueco)},
  };
  for (const Caso& c : casos) {
    const TRegresionDickeyFuller r = RegresionDickeyFuller(c.y, c.constante, c.tendencia);
    ASSERT_TRUE(r.estimada) << c.nombre;
    EXPECT_EQ(r.filas, c.filas) << c.nombre;
    // The sizes are asserted before the loop, which indexes both result vectors by the expected
    // count.
    ASSERT_EQ(r.estimaciones.size(), c.b.size()) << c.nombre;
    ASSERT_EQ(r.t.size(), c.t.size()) << c.nombre;
    for (std::size_t i = 0; i < c.b.size(); ++i) {
      // The tolerance is 1e-9 in absolute terms for values up to 1 in size and relative to the
      // value above that.
      EXPECT_NEAR(r.estimaciones[i], c.b[i], 1e-9 * std::max(1.0, std::fabs(c.b[i])))
          << c.nombre << " b" << i;
      EXPECT_NEAR(r.t[i], c.t[i], 1e-9 * std::max(1.0, std::fabs(c.t[i]))) << c.nombre << " t" << i;
    }
  }
}

TEST(RegresionDickeyFuller, SingularDesignsAreNotEstimated) {
  struct Caso {
    const char* nombre;
    std::vector<double> y;
    bool constante, tendencia;
  };
  // In the first case the level column is 4 times the constant column. One value gives no row at
  // all, and zero levels give a column of zeros, so b has no unique solution.
  const Caso casos[] = {
      {"constant series with a constant", {4, 4, 4, 4, 4, 4}, true, false},
      {"two rows, three columns", {1, 2, 4}, true, true},
      {"one value", {3}, false, false},
      {"zero levels", {0, 0, 0}, false, false},
  };
  for (const Caso& c : casos)
    EXPECT_FALSE(RegresionDickeyFuller(c.y, c.constante, c.tendencia).estimada) << c.nombre;
}

class CorridaDeRaizUnitaria : public prueba::CorridaDePrueba {
 protected:
  CorridaDeRaizUnitaria() {
    // Captures this and reads opciones when the run takes place, so a test may change the boxes
    // between two calls of Correr().
    algoritmo = [this](TOperGen& o) {
      PruebaDeRaizUnitaria(o, EncabezadosDeRaizUnitaria(), opciones);
    };
  }
  // The texts of the subtitles and warnings the test wrote, in order, each after its mark
  // (the operator's title block, which ends in an empty subtitle, left out).
  Textos Bloques() const {
    Textos bloques;
    const auto& lineas = op.Resultado->Lineas();
    // A mark and its text are on consecutive lines, so the loop stops one line early to keep
    // lineas[i + 1] in range.
    for (std::size_t i = 0; i + 1 < lineas.size(); ++i)
      if (lineas[i] == "<H2>" || lineas[i] == "<W1>") bloques.push_back(lineas[i] + lineas[i + 1]);
    // Drops only the first entry. The empty subtitle that follows stays, which is why the expected
    // lists start with a bare "<H2>".
    if (!bloques.empty()) bloques.erase(bloques.begin());
    return bloques;
  }
  TOpcionesRaizUnitaria opciones;
};

// Text cells are read back with a C in front of the text, so the expected cells carry it too.
const Textos kEncabezado{"CParámetro", "CEstimación", "CEstadístico T"};

TEST_F(CorridaDeRaizUnitaria, RowsFollowTheBoxes) {
  // 100 values: 99 regression rows.
  std::vector<double> y;
  // The wave and the cycle of three keep the level from being a linear function of constant and
  // trend, so the design is not singular with both boxes ticked.
  for (int i = 1; i <= 100; ++i) y.push_back(std::sin(0.7 * i) + 0.05 * i + (i % 3));
  Columna(1, "y", tdReal, prueba::Celdas(y));
  s.roles = {{TCajaDeRol::Y, {"y"}}};
  struct Caso {
    TOpcionesRaizUnitaria opciones;
    Textos filas;  // first cells after the header
  };
  // The rows keep the order constant, trend, unit root, whichever are asked for. In the last case
  // the test itself is off, so the other two boxes add nothing and the table holds its header
  // alone.
  const Caso casos[] = {
      {{true, true, true}, {"CConstante", "CTendencia", "CRaíz unitaria"}},
      {{true, false, true}, {"CTendencia", "CRaíz unitaria"}},
      {{true, true, false}, {"CConstante", "CRaíz unitaria"}},
      {{true, false, false}, {"CRaíz unitaria"}},
      {{false, true, true}, {}},
  };
  for (const Caso& c : casos) {
    opciones = c.opciones;
    ASSERT_TRUE(Correr());
    const Textos esperados = c.opciones.dickeyFuller
                                 ? Textos{"<H2>", "<H2>Prueba de Dickey-Fuller", "<H2>y"}
                                 : Textos{"<H2>", "<H2>y"};
    EXPECT_EQ(Bloques(), esperados);
    const std::vector<prueba::FilasDeTabla> tablas = prueba::TablasDe(*op.Resultado);
    ASSERT_EQ(tablas.size(), 1u);
    ASSERT_EQ(tablas[0].size(), 1 + c.filas.size());
    EXPECT_EQ(tablas[0][0], kEncabezado);
    // The expected numbers come from a direct call with the same boxes, so this checks the report
    // and leaves the arithmetic to the comparison with R.
    const TRegresionDickeyFuller r = RegresionDickeyFuller(y, c.opciones.constante,
                                                           c.opciones.tendencia);
    EXPECT_EQ(r.filas, 99);
    // Row i + 1 of the table is coefficient i of the regression, since row 0 is the header.
    for (std::size_t i = 0; i < c.filas.size(); ++i) {
      const Textos& fila = tablas[0][i + 1];
      ASSERT_EQ(fila.size(), 3u);
      EXPECT_EQ(fila[0], c.filas[i]);
      EXPECT_NEAR(Numero(fila[1]), r.estimaciones[i], 1e-6 * std::fabs(r.estimaciones[i]));
      EXPECT_NEAR(Numero(fila[2]), r.t[i], 1e-6 * std::fabs(r.t[i]));
    }
  }
}

TEST_F(CorridaDeRaizUnitaria, EachSeriesGetsItsTableAndASingularOneItsWarning) {
  Columna(1, "lago", tdReal, prueba::Celdas(Valores(ref::kLakeHuron)));
  // As many values as the lake series has, 98, so both columns are equally long. Being constant,
  // it is singular once the constant is in the design.
  Columna(2, "fija", tdReal, Textos(98, "7"));
  s.roles = {{TCajaDeRol::Y, {"lago", "fija"}}};
  opciones = {true, true, false};
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Bloques(), (Textos{"<H2>", "<H2>Prueba de Dickey-Fuller", "<H2>lago",
                               "<H2>fija",
                               "<W1>La matriz del diseño es singular: no se estiman los "
                               "coeficientes"}));
  const std::vector<prueba::FilasDeTabla> tablas = prueba::TablasDe(*op.Resultado);
  // The singular series has its subtitle and its warning but no table, so the only table is that
  // of lago.
  ASSERT_EQ(tablas.size(), 1u);
  ASSERT_EQ(tablas[0].size(), 3u);
  EXPECT_NEAR(Numero(tablas[0][1][1]), ref::kEstimacionesLakeHuron[0], 1e-6);
  // Row 2 is the unit root, whose t statistic is the second reference value; row 1 above is the
  // constant.
  EXPECT_NEAR(Numero(tablas[0][2][2]), ref::kTLakeHuron[1], 1e-6);
}

TEST_F(CorridaDeRaizUnitaria, EachPartitionAppendsItsTable) {
  Columna(1, "y", tdReal, {"1", "3", "4", "6", "1", "3", "4", "6"});
  Columna(2, "sitio", tdCategoria, {"a", "a", "a", "a", "b", "b", "b", "b"});
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::By, {"sitio"}}};
  opciones = {true, false, false};
  ASSERT_TRUE(Correr());
  const std::vector<prueba::FilasDeTabla> tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 2u);
  // Both partitions must repeat the worked example, 0.5 and 2.449. A regression running on from a
  // into b would take in the step from 6 down to 1 and give other numbers.
  for (const prueba::FilasDeTabla& t : tablas) {
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1][0], "CRaíz unitaria");
    EXPECT_NEAR(Numero(t[1][1]), 0.5, 1e-12);
    EXPECT_NEAR(Numero(t[1][2]), 2.4494897427831783, 1e-9);
  }
}

}  // namespace corvana::unit_root_test

// The modified Shapiro-Wilk front end run through the analysis frame: n, mean and sd against
// R's length, mean and sd, W* against an R transcription of the coefficients from the normal
// scores at i/(n + 1), one open table across partitions, and the samples with no statistic.
#include "stats/inference/modified_shapiro_wilk_run.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/stats/inference/goodness_of_fit_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace modified_shapiro_wilk_run_test {

namespace ref = prueba::referencia_bondad;
using prueba::Celdas;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

class CorridaDeShapiroWilks : public prueba::CorridaDePrueba {
 protected:
  CorridaDeShapiroWilks() {
    algoritmo = [](TOperGen& o) { PruebaDeShapiroWilksModificado(o); };
  }
};

TEST_F(CorridaDeShapiroWilks, TwoVariablesTwoPartitionsInOneOpenTable) {
  Textos sitios;
  for (int i = 0; i < 24; ++i) sitios.push_back(i < 12 ? "A" : "B");
  Columna(1, "Sitio", tdCategoria, sitios);
  Columna(2, "Y", tdReal, Celdas(ref::SWY));
  Columna(3, "Z", tdReal, Celdas(ref::SWZ));
  s.roles = {{TCajaDeRol::Y, {"Y", "Z"}}, {TCajaDeRol::By, {"Sitio"}}};
  ASSERT_TRUE(Correr());
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 5u);
  EXPECT_EQ(f[0], (Textos{"CSitio", "CVariable", "Cn", "CMedia", "CD.E.", "CW*",
                          "Cp(Unilateral D)"}));
  EXPECT_TRUE(op.Resultado->TablaAbierta());
  std::vector<double> ps;
  for (std::size_t k = 0; k < 4; ++k) {
    const ref::FilaSW& r = ref::FilasSW[k];
    const Textos& fila = f[k + 1];
    SCOPED_TRACE(std::string(r.sitio) + r.variable);
    EXPECT_EQ((Textos{fila[0], fila[1], fila[2]}),
              (Textos{std::string("C") + r.sitio, std::string("C") + r.variable,
                      "I" + std::to_string(r.n)}));
    EXPECT_NEAR(Numero(fila[3]), r.media, 1e-12 * std::fabs(r.media));
    EXPECT_NEAR(Numero(fila[4]), r.de, 1e-12 * r.de);
    EXPECT_NEAR(Numero(fila[5]), r.W, 1e-6);
    ASSERT_EQ(fila[6][0], 'P');
    const double p = Numero(fila[6]);
    EXPECT_GE(p, 0);
    EXPECT_LE(p, 1);
    ps.push_back(p);
  }
  // The simulation has a fixed seed: a second run gives the same p-values.
  ASSERT_TRUE(Correr());
  const Filas g = Tabla();
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(g[k + 1][6], f[k + 1][6]);
}

TEST_F(CorridaDeShapiroWilks, SamplesWithoutAStatistic) {
  Columna(1, "Sitio", tdCategoria, {"A", "A", "A", "A", "B", "B", "B", "B"});
  Columna(2, "Faltante", tdReal, {"", "", "", "", "1", "2", "4", "8"});
  Columna(3, "Constante", tdReal, {"3", "3", "3", "3", "1", "5", "", ""});
  s.roles = {{TCajaDeRol::Y, {"Faltante", "Constante"}}, {TCajaDeRol::By, {"Sitio"}}};
  ASSERT_TRUE(Correr());
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 5u);
  const auto falta = [](const std::string& celda) { return std::isnan(Numero(celda)); };
  // All values missing: n = 0, the rest missing.
  EXPECT_EQ(f[1][2], "I0");
  EXPECT_TRUE(falta(f[1][3]) && falta(f[1][4]) && falta(f[1][5]) && falta(f[1][6]));
  // A constant column: n, mean 3 and sd 0 are written, W* and p missing (not p = 0).
  EXPECT_EQ((Textos{f[2][2], f[2][3], f[2][4]}), (Textos{"I4", "R3", "R0"}));
  EXPECT_TRUE(falta(f[2][5]) && falta(f[2][6]));
  // Four values in B: a statistic; two values: none.
  EXPECT_EQ(f[3][2], "I4");
  EXPECT_FALSE(falta(f[3][5]));
  EXPECT_EQ((Textos{f[4][2], f[4][3]}), (Textos{"I2", "R3"}));
  EXPECT_TRUE(falta(f[4][5]) && falta(f[4][6]));
}

}  // namespace modified_shapiro_wilk_run_test
}  // namespace corvana

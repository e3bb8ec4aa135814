// Partial correlations through the analysis frame against the correlations of R's lm
// residuals and p-values by hand with pt: one and two fixed variables, the degrees of freedom
// of each pair's test, records left out, too few records and a singular fixed set.
#include "stats/inference/partial_correlations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/stats/inference/correlation_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace partial_correlations_test {

namespace ref = prueba::referencia_correlacion;
using prueba::Celdas;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

class CorridaDeParciales : public prueba::CorridaDePrueba {
 protected:
  CorridaDeParciales() {
    algoritmo = [](TOperGen& o) { CorrelacionesParciales(o); };
    op.SetZlabel("Variables fijadas");
    Columna(1, "w1", tdReal, Celdas(ref::W1));
    Columna(2, "w2", tdReal, Celdas(ref::W2));
    Columna(3, "w3", tdReal, Celdas(ref::W3));
    Columna(4, "z1", tdReal, Celdas(ref::Z1));
    Columna(5, "z2", tdReal, Celdas(ref::Z2));
  }
};

TEST_F(CorridaDeParciales, OneAndTwoFixedVariablesAgainstR) {
  struct Caso {
    Textos fijas;
    std::vector<double> r, p;
  };
  // Three variables given one: each pair's test has n - 3 degrees of freedom, not n - 4.
  const Caso casos[] = {{{"z1"}, ref::ParcialUnaFija, ref::PParcialUnaFija},
                        {{"z1", "z2"}, ref::ParcialDosFijas, ref::PParcialDosFijas}};
  for (const Caso& c : casos) {
    s.roles = {{TCajaDeRol::Y, {"w1", "w2", "w3"}}, {TCajaDeRol::Z, c.fijas}};
    ASSERT_TRUE(Correr());
    EXPECT_NE(std::find(op.Resultado->Lineas().begin(), op.Resultado->Lineas().end(),
                        "Coeficientes\\probabilidades"),
              op.Resultado->Lineas().end());
    const std::vector<Filas> t = prueba::TablasDe(*op.Resultado);
    ASSERT_EQ(t.size(), 2u);
    ASSERT_EQ(t[0].size(), 4u);
    EXPECT_EQ(t[0][0], (Textos{"C", "Cw1", "Cw2", "Cw3"}));
    for (int i = 1; i <= 3; ++i) {
      const Textos& f = t[0][static_cast<std::size_t>(i)];
      EXPECT_EQ(f[0], "Cw" + std::to_string(i));
      for (int j = 1; j <= 3; ++j) {
        const auto ij = static_cast<std::size_t>(3 * (i - 1) + j - 1);
        if (j <= i) {
          EXPECT_EQ(f[static_cast<std::size_t>(j)][0], 'R');
          EXPECT_NEAR(Numero(f[static_cast<std::size_t>(j)]), c.r[ij], 1e-12) << i << j;
        } else {
          EXPECT_EQ(f[static_cast<std::size_t>(j)][0], 'P');
          EXPECT_NEAR(Numero(f[static_cast<std::size_t>(j)]), c.p[ij], 1e-9) << i << j;
        }
      }
    }
    Filas fijadas{{"CVariables fijadas"}};
    for (const std::string& z : c.fijas) fijadas.push_back({"C" + z});
    EXPECT_EQ(t[1], fijadas);
  }
  // Two variables and one fixed: the textbook formula (the record without z1 left out).
  s.roles = {{TCajaDeRol::Y, {"w1", "w2"}}, {TCajaDeRol::Z, {"z1"}}};
  ASSERT_TRUE(Correr());
  EXPECT_NEAR(Numero(prueba::TablasDe(*op.Resultado)[0][2][1]), ref::FormulaUnaFija, 1e-12);
}

TEST_F(CorridaDeParciales, TooFewRecordsLeaveOnlyThePValuesMissing) {
  // Three complete records and one fixed variable: no degree of freedom.
  Columna(6, "pocos", tdReal, {"1", "4", "2", "", "", "", "", "", "", "", ""});
  s.roles = {{TCajaDeRol::Y, {"w1", "w2"}}, {TCajaDeRol::Z, {"pocos"}}};
  ASSERT_TRUE(Correr());
  const Filas t = prueba::TablasDe(*op.Resultado)[0];
  EXPECT_TRUE(std::isnan(Numero(t[1][2])));
  EXPECT_TRUE(std::isfinite(Numero(t[2][1])));
  EXPECT_LE(std::abs(Numero(t[2][1])), 1 + 1e-12);
}

TEST_F(CorridaDeParciales, IdenticalFixedVariablesAreSingular) {
  Columna(6, "z1bis", tdReal, Celdas(ref::Z1));
  s.roles = {{TCajaDeRol::Y, {"w1", "w2"}}, {TCajaDeRol::Z, {"z1", "z1bis"}}};
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos().back(), "Matriz de correlación singular");
  EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
}

}  // namespace partial_correlations_test
}  // namespace corvana

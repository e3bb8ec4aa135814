// Path analysis through the analysis frame against R's solve of the correlation matrix: the
// direct and indirect effects and the total correlation of every independent variable, each
// dependent variable on its own records, the one-variable and uncorrelated cases, and a
// singular set of independent variables.
#include "stats/inference/path_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/stats/inference/correlation_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace path_analysis_test {

namespace ref = prueba::referencia_correlacion;
using prueba::Celdas;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

class CorridaDeSendero : public prueba::CorridaDePrueba {
 protected:
  CorridaDeSendero() {
    algoritmo = [](TOperGen& o) { AnalisisDeSendero(o); };
    op.SetYlabel("Variable dependiente");
    op.SetZlabel("Variables independientes");
    Columna(1, "w1", tdReal, Celdas(ref::W1));
    Columna(2, "w2", tdReal, Celdas(ref::W2));
    Columna(3, "w3", tdReal, Celdas(ref::W3));
    Columna(4, "z2", tdReal, Celdas(ref::Z2));
    Columna(5, "yb", tdReal, Celdas(ref::YB));
  }
  bool HayLinea(const std::string& linea) const {
    const std::vector<std::string>& l = op.Resultado->Lineas();
    return std::find(l.begin(), l.end(), linea) != l.end();
  }
  // The document row of one independent variable holds its cells four at a time, laid out
  // as lines: its label, "Directa" and the effect, then one line per other variable, then
  // "r total"; an empty row separates the variables.
  struct Bloque {
    double directo = 0;
    std::vector<Textos> vias;  // label and other variable of each indirect line
    std::vector<double> indirectos;
    double total = 0, p = 0;
  };
  static std::vector<Bloque> Bloques(const Filas& t, int k) {
    std::vector<Bloque> b;
    std::size_t f = 1;
    for (int i = 0; i < k; ++i) {
      if (i > 0) {
        EXPECT_EQ(t[f++], (Textos{"<EMPTR>"}));
      }
      const Textos& c = t[f++];
      EXPECT_EQ(c.size(), static_cast<std::size_t>(4 * (k + 1)));
      if (c.size() != static_cast<std::size_t>(4 * (k + 1))) return b;
      Bloque x;
      EXPECT_EQ(c[1], "CDirecta");
      x.directo = Numero(c[2]);
      for (int m = 1; m < k; ++m) {
        const auto u = static_cast<std::size_t>(4 * m);
        x.vias.push_back({c[u], c[u + 1]});
        x.indirectos.push_back(Numero(c[u + 2]));
      }
      const auto u = static_cast<std::size_t>(4 * k);
      EXPECT_EQ((Textos{c[u], c[u + 1]}), (Textos{"Cr total", "C"}));
      x.total = Numero(c[u + 2]);
      x.p = Numero(c[u + 3]);
      b.push_back(x);
    }
    EXPECT_EQ(f, t.size());
    return b;
  }
};

TEST_F(CorridaDeSendero, EffectsOfEachDependentVariableAgainstR) {
  s.roles = {{TCajaDeRol::Y, {"w1", "yb"}}, {TCajaDeRol::Z, {"w2", "w3", "z2"}}};
  ASSERT_TRUE(Correr());
  // Each dependent variable has its own records: yb lacks one.
  EXPECT_TRUE(HayLinea("Variable dependiente: w1; n=11"));
  EXPECT_TRUE(HayLinea("Variable dependiente: yb; n=10"));
  const std::vector<Filas> t = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0][0], (Textos{"CEfecto", "CVía", "CCoeficientes", "Cp-valor"}));
  const std::vector<Bloque> a = Bloques(t[0], 3);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].vias, (std::vector<Textos>{{"Cw2", "Cw3"}, {"Cw2", "Cz2"}}));
  for (int i = 0; i < 3; ++i) {
    const auto u = static_cast<std::size_t>(i);
    EXPECT_NEAR(a[u].directo, ref::DirectosA[u], 1e-11);
    int k = 0;
    double suma = a[u].directo;
    for (int m = 0; m < 3; ++m) {
      if (m == i) continue;
      const double esperado = ref::DirectosA[static_cast<std::size_t>(m)] *
                              ref::CorrZA[static_cast<std::size_t>(3 * i + m)];
      EXPECT_NEAR(a[u].indirectos[static_cast<std::size_t>(k++)], esperado, 1e-11);
      suma += esperado;
    }
    EXPECT_NEAR(a[u].total, ref::TotalA[u], 1e-13);
    EXPECT_NEAR(suma, a[u].total, 1e-12);
    EXPECT_NEAR(a[u].p, ref::PTotalA[u], 1e-12 + 1e-8 * ref::PTotalA[u]);
  }
  const std::vector<Bloque> b = Bloques(t[1], 3);
  ASSERT_EQ(b.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(b[i].directo, ref::DirectosB[i], 1e-11);
    double suma = b[i].directo;
    for (double x : b[i].indirectos) suma += x;
    EXPECT_NEAR(suma, ref::TotalB[i], 1e-12);
  }
}

TEST_F(CorridaDeSendero, OneOrUncorrelatedIndependentVariables) {
  // One variable: the direct effect is the correlation itself.
  s.roles = {{TCajaDeRol::Y, {"w1"}}, {TCajaDeRol::Z, {"w2"}}};
  ASSERT_TRUE(Correr());
  std::vector<Bloque> b = Bloques(prueba::TablasDe(*op.Resultado)[0], 1);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_NEAR(b[0].directo, b[0].total, 1e-15);
  EXPECT_TRUE(b[0].indirectos.empty());

  // Centred, orthogonal independent variables: the direct effects are the correlations
  // and the indirect ones vanish.
  Columna(2, "a", tdReal, {"1", "-1", "1", "-1", "1", "-1", "1", "-1"});
  Columna(3, "b", tdReal, {"1", "1", "-1", "-1", "1", "1", "-1", "-1"});
  Columna(1, "y", tdReal, {"3", "1", "2", "-1", "4", "0", "1", "-2"});
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::Z, {"a", "b"}}};
  ASSERT_TRUE(Correr());
  b = Bloques(prueba::TablasDe(*op.Resultado)[0], 2);
  ASSERT_EQ(b.size(), 2u);
  for (const Bloque& x : b) {
    EXPECT_NEAR(x.directo, x.total, 1e-14);
    EXPECT_NEAR(x.indirectos[0], 0, 1e-14);
  }
}

TEST_F(CorridaDeSendero, IdenticalIndependentVariablesSkipTheirDependentVariable) {
  Columna(6, "w2bis", tdReal, Celdas(ref::W2));
  s.roles = {{TCajaDeRol::Y, {"w1"}}, {TCajaDeRol::Z, {"w2", "w2bis"}}};
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos().back(), "Matriz de correlación singular");
  EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
  EXPECT_FALSE(HayLinea("Variable dependiente: w1; n=11"));
}

}  // namespace path_analysis_test
}  // namespace corvana

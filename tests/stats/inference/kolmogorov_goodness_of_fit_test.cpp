// The one-sample Kolmogorov test run through the analysis frame, against R's ks.test with
// exact = FALSE (the asymptotic p, the only one the test gives) and MASS::fitdistr: each
// law in its parameter order, the estimates, the header and partitions, the failures and the
// p-value of very small lambdas.
#include "stats/inference/kolmogorov_goodness_of_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "charts/density_model.h"
#include "core/numeric/normal_distribution.h"
#include "tests/stats/inference/goodness_of_fit_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace kolmogorov_goodness_of_fit_test {

namespace ref = prueba::referencia_bondad;
using prueba::Celdas;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

class CorridaDeKolmogorov : public prueba::CorridaDePrueba {
 protected:
  CorridaDeKolmogorov() : prueba::CorridaDePrueba(10000) {
    algoritmo = [this](TOperGen& o) { BondadDeAjusteKolmogorov(o, densidad); };
  }
  // The dialog's item and the typed values, in the law's parameter order.
  void Ley(int item, const std::vector<double>& valores) {
    densidad.SetDistribucion(ModelosDeBondadDeAjuste.at(static_cast<std::size_t>(item)));
    ASSERT_EQ(densidad.LosParametros.Count(), static_cast<int>(valores.size()));
    // As typed: enough decimals that no value moves to its limit's tolerance.
    for (std::size_t i = 0; i < valores.size(); ++i) {
      densidad.LosParametros.getparametro(static_cast<int>(i)).decimales = 6;
      densidad.LosParametros.setvalor(static_cast<int>(i), valores[i]);
    }
  }
  Tdensidad densidad;
};

TEST_F(CorridaDeKolmogorov, EachLawInItsParameterOrderAgainstKsTestNotExact) {
  Columna(1, "X", tdReal, Celdas(ref::X));
  s.roles = {{TCajaDeRol::Y, {"X"}}};
  for (const ref::Ley& ley : ref::Leyes) {
    std::vector<double> valores;
    for (const char* v : ley.valores) valores.push_back(std::stod(v));
    SCOPED_TRACE("item " + std::to_string(ley.item) + " " + ley.valores[0]);
    Ley(ley.item, valores);
    ASSERT_TRUE(Correr()) << ui.ui.Textos().back();
    const Filas f = Tabla();
    ASSERT_EQ(f.size(), 2u);
    const std::size_t k = f[1].size();
    EXPECT_EQ(f[1][k - 3], "I30");
    // ks.test(x, F, exact = FALSE); the core's normal distribution function is good to about
    // 1e-7, which moves D and p by as much.
    EXPECT_NEAR(Numero(f[1][k - 2]), ley.D, 5e-7);
    EXPECT_NEAR(Numero(f[1][k - 1]), ley.p, 1e-5);
  }
}

TEST_F(CorridaDeKolmogorov, HeaderRowAndEstimatesAgainstR) {
  Columna(1, "X", tdReal, Celdas(ref::X));
  s.roles = {{TCajaDeRol::Y, {"X"}}};
  Ley(0, {0, 1});
  ASSERT_TRUE(Correr());
  Filas f = Tabla();
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0], (Textos{"CVariable", "CAjuste", "Cmedia", "Cvarianza", "Cn", "CEstadistico D",
                          "Cp-valor"}));
  EXPECT_EQ((Textos{f[1][0], f[1][1], f[1][4]}), (Textos{"CX", "CNormal(0,1)", "I30"}));
  EXPECT_EQ(f[1][6][0], 'P');
  // mean(x) and var(x) exactly.
  EXPECT_NEAR(Numero(f[1][2]), ref::EstimacionNormal[0], 1e-14);
  EXPECT_NEAR(Numero(f[1][3]), ref::EstimacionNormal[1], 1e-14);

  Ley(7, {1});
  ASSERT_TRUE(Correr());
  f = Tabla();
  EXPECT_EQ(f[0][2], "Clambda");
  EXPECT_EQ(f[1][1], "CExponencial(1)");
  EXPECT_NEAR(Numero(f[1][2]), ref::EstimacionExponencial, 1e-13);

  // MASS::fitdistr, within 1e-2 relative: the estimator is a simplex of 100 iterations.
  struct Caso {
    int item;
    std::vector<double> valores;
    Textos nombres;
    const std::vector<double>& estimacion;
  };
  const Caso casos[] = {{4, {2, 1.5}, {"Clambda", "Cr"}, ref::EstimacionGama},
                        {5, {2, 3}, {"Ca", "Cb"}, ref::EstimacionBeta},
                        {6, {1.5, 0.6}, {"Ca", "Cb"}, ref::EstimacionWeibull}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    Ley(c.item, c.valores);
    ASSERT_TRUE(Correr());
    f = Tabla();
    EXPECT_EQ((Textos{f[0][2], f[0][3]}), c.nombres);
    for (std::size_t i = 0; i < 2; ++i)
      EXPECT_NEAR(Numero(f[1][2 + i]), c.estimacion[i], 1e-2 * c.estimacion[i]);
  }
}

TEST_F(CorridaDeKolmogorov, PartitionsFormOneTable) {
  Columna(1, "Sitio", tdCategoria, {"A", "A", "A", "A", "A", "B", "B", "B", "B", "B", "B"});
  Columna(2, "Y", tdReal, {"0.1", "-0.5", "1.2", "0.3", "-1", "2", "0.4", "-0.2", "0.8", "1.5", "0"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::By, {"Sitio"}}};
  Ley(0, {0, 1});
  ASSERT_TRUE(Correr());
  const Filas f = Tabla();
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0][0], "CSitio");
  EXPECT_EQ((Textos{f[1][0], f[1][1], f[1][5]}), (Textos{"CA", "CY", "I5"}));
  EXPECT_EQ(f[2], Textos{"<EMPTR>"});
  EXPECT_EQ((Textos{f[3][0], f[3][1], f[3][5]}), (Textos{"CB", "CY", "I6"}));
  // The table is closed once, after the last partition.
  EXPECT_FALSE(op.Resultado->TablaAbierta());
}

TEST_F(CorridaDeKolmogorov, FailuresStopTheRestOfThePartition) {
  // The variables run in the table's column order.
  Columna(1, "Buena", tdReal, {"0.5", "1", "2", "3", "1.5"});
  Columna(2, "Cuatro", tdReal, {"1", "2", "", "3", "4"});
  Columna(3, "Constante", tdReal, {"2", "2", "2", "2", "2"});
  Columna(4, "Negativa", tdReal, {"0.5", "-1", "2", "3", "1.5"});
  Columna(5, "Otra", tdReal, {"1.5", "1", "2", "3", "0.5"});
  struct Caso {
    Textos variables;
    int item;
    std::vector<double> valores;
    std::string mensaje;
    std::size_t filas;  // of the table, header included; 0 without a table
  };
  const Caso casos[] = {
      {{"Cuatro", "Otra"}, 0, {0, 1}, "No hay datos suficientes para la variable Cuatro", 0},
      {{"Constante"}, 0, {0, 1}, "La variable Constante se comporta como una constante", 0},
      {{"Negativa", "Otra"}, 7, {1},
       "Error en las estimación de los parámetros de una Exponencial(1) para la variable Negativa", 0},
      // The first variable written, the second fails: its row and no later one.
      {{"Buena", "Constante", "Otra"}, 7, {1},
       "La variable Constante se comporta como una constante", 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    s.roles = {{TCajaDeRol::Y, c.variables}};
    Ley(c.item, c.valores);
    ui.ui.mensajes.clear();
    EXPECT_FALSE(Correr());
    EXPECT_EQ(ui.ui.Textos(), Textos{c.mensaje});
    if (c.filas > 0) {
      EXPECT_EQ(Tabla().size(), c.filas);
    }
    EXPECT_FALSE(op.Resultado->TablaAbierta());
  }
}

TEST_F(CorridaDeKolmogorov, PlottingPositionsGiveASmallDAndPOne) {
  for (int m : {50, 10000}) {
    SCOPED_TRACE(m);
    std::vector<double> x;
    for (int i = 1; i <= m; ++i) x.push_back(InverseNormalDFunction((i - 0.5) / m, 0, 1));
    Columna(1, "Q", tdReal, Celdas(x));
    s.roles = {{TCajaDeRol::Y, {"Q"}}};
    Ley(0, {0, 1});
    ASSERT_TRUE(Correr());
    const Filas f = Tabla();
    // ks.test(q, "pnorm", exact = FALSE)
    EXPECT_NEAR(Numero(f[1][5]), m == 50 ? ref::DPosiciones50 : ref::DPosiciones10000, 5e-7);
    EXPECT_NEAR(Numero(f[1][6]), m == 50 ? ref::PPosiciones50 : ref::PPosiciones10000, 1e-12);
  }
}

TEST(ProbabilidadDeKolmogorov, AgainstRsAsymptoticSeries) {
  // 1 - K(lambda) of ks.test(exact = FALSE); below lambda 0.037 a series of 100 terms has
  // not settled and the p is 1.
  for (const ref::PLambda& c : ref::PsDeLambda) {
    SCOPED_TRACE(c.lambda);
    const double p = ProbabilidadDeKolmogorov(c.lambda);
    EXPECT_NEAR(p, c.p, 1e-10);
    EXPECT_GE(p, 0);
    EXPECT_LE(p, 1);
  }
  EXPECT_EQ(ProbabilidadDeKolmogorov(0), 1);
  EXPECT_EQ(ProbabilidadDeKolmogorov(40), 0);
}

}  // namespace kolmogorov_goodness_of_fit_test
}  // namespace corvana

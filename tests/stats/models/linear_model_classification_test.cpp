// Classification mode against R's anova(lm(y ~ A * B)) and emmeans: sequential sums of
// squares of an unbalanced two-way design, a covariate far from 0, a large design with empty
// cells, collinear factors, adjusted means with the residual or an error term's mean square,
// and a level without cases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stats/models/linear_model.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/linear_model_reference.h"

namespace corvana {
namespace linear_model_classification_test {

namespace ref = prueba::referencia_modelo_lineal;
using prueba::Celdas;
using prueba::Textos;

void Cerca(double x, double r, double rel = 1e-9) {
  EXPECT_NEAR(x, r, rel * std::max(1.0, std::fabs(r)));
}

Textos Nombres(const std::vector<double>& v, const std::string& prefijo) {
  Textos t;
  for (double x : v) t.push_back(prefijo + std::to_string(static_cast<int>(x)));
  return t;
}

class Clasificacion : public prueba::CorridaDePrueba {
 protected:
  Clasificacion() : CorridaDePrueba(10000) {}

  // Runs the model lines on the roles given; `ver` looks at the estimated model.
  void Estimar(const std::vector<std::string>& lineas,
               const std::function<void(TLinearRegressionModel&, bool)>& ver) {
    algoritmo = [&](TOperGen& o) {
      TLinearRegressionModel m(&o);
      m.ModeloTipo = TmodeloTipo::Clasificacion;
      m.CalcularMatrizdeDisenio(lineas);
      m.SeleccionarVariableY(1);
      const bool completo = m.EstimarModeloClasificacion();
      ver(m, completo);
    };
    ASSERT_TRUE(Correr());
  }
  void DosVias() {
    Columna(1, "A", tdCategoria, Textos(std::begin(ref::FactorA), std::end(ref::FactorA)));
    Columna(2, "B", tdCategoria, Textos(std::begin(ref::FactorB), std::end(ref::FactorB)));
    Columna(3, "y", tdReal, Celdas(ref::YDosVias));
    s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"A", "B"}}};
  }
};

TEST_F(Clasificacion, UnbalancedTwoWayAgainstAnova) {
  DosVias();
  Estimar({"A", "B", "A*B"}, [](TLinearRegressionModel& m, bool completo) {
    EXPECT_TRUE(completo);
    ASSERT_EQ(m.FEfectos.Count(), 3);
    for (int t = 0; t < 3; ++t) {
      Cerca(m.FEfectos.gesumadecuadrados(t), ref::SCDosVias[static_cast<std::size_t>(t)]);
      EXPECT_EQ(m.FEfectos.getgradosdelibertad(t), ref::GLDosVias[static_cast<std::size_t>(t)]);
    }
    Cerca(static_cast<double>(m.sumadecuadradosdelerror), ref::SCEDosVias);
    EXPECT_EQ(m.gradosdelibertaddelerror, ref::GLEDosVias);
    Cerca(m.GetSCE(), ref::SCEDosVias);
    EXPECT_EQ(m.GetGLSCE(), ref::GLEDosVias);
    EXPECT_FALSE(m.desbalanceadoenX);
  });
}

// Means of A over the cells of B with equal weights, as emmeans gives them; then with the
// interaction's mean square as the variance factor ("A\A*B").
TEST_F(Clasificacion, AdjustedMeansAgainstEmmeans) {
  DosVias();
  Estimar({"A", "B", "A*B"}, [](TLinearRegressionModel& m, bool) {
    m.CalcularMediasyVarianzas("A");
    ASSERT_EQ(m.FMedias.Count(), 3);
    for (int k = 1; k <= 3; ++k) {
      Cerca(m.FMedias.Getvalue(k), ref::MediasA[static_cast<std::size_t>(k - 1)]);
      Cerca(std::sqrt(m.FVarianzas.Getvalue(k)), ref::EEMediasA[static_cast<std::size_t>(k - 1)]);
    }
    EXPECT_EQ(m.FN.Getvalue(1), 9);
    EXPECT_EQ(m.FN.Getvalue(2), 7);
  });
  Estimar({"A\\A*B", "B", "A*B"}, [](TLinearRegressionModel& m, bool) {
    EXPECT_EQ(m.FEfectos.getterminodeerror(0), "A*B");
    m.CalcularMediasyVarianzas("A");
    for (int k = 1; k <= 3; ++k)
      Cerca(std::sqrt(m.FVarianzas.Getvalue(k)),
            ref::EEMediasAConErrorAB[static_cast<std::size_t>(k - 1)]);
  });
}

// A level whose responses are all missing has neither mean nor variance.
TEST_F(Clasificacion, LevelWithoutCases) {
  Columna(1, "A", tdCategoria, {"a", "a", "b", "b", "c", "c"});
  Columna(3, "y", tdReal, {"1", "2", "4", "5", "", ""});
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"A"}}};
  Estimar({"A"}, [](TLinearRegressionModel& m, bool) {
    m.CalcularMediasyVarianzas("A");
    ASSERT_EQ(m.FMedias.Count(), 3);
    Cerca(m.FMedias.Getvalue(1), 1.5);
    Cerca(m.FMedias.Getvalue(2), 4.5);
    EXPECT_FALSE(EsValido(m.FMedias.Getvalue(3)));
    EXPECT_FALSE(EsValido(m.FVarianzas.Getvalue(3)));
    EXPECT_EQ(m.FN.Getvalue(3), 0);
  });
}

TEST_F(Clasificacion, CovariateNear2000) {
  Columna(1, "A", tdCategoria, Textos(std::begin(ref::FactorA), std::end(ref::FactorA)));
  Columna(2, "Z", tdReal, Celdas(ref::ZCovariable));
  Columna(3, "y", tdReal, Celdas(ref::YCovariable));
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"A"}}, {TCajaDeRol::Z, {"Z"}}};
  Estimar({"Z", "A"}, [](TLinearRegressionModel& m, bool completo) {
    EXPECT_TRUE(completo);
    Cerca(m.FEfectos.gesumadecuadrados(0), ref::SCCovariable[0]);
    Cerca(m.FEfectos.gesumadecuadrados(1), ref::SCCovariable[1]);
    EXPECT_EQ(m.FEfectos.getgradosdelibertad(1), 2);
    Cerca(static_cast<double>(m.sumadecuadradosdelerror), ref::SCCovariable[2]);
    EXPECT_EQ(m.gradosdelibertaddelerror, 20);
  });
}

// 10000 cases in a 4 x 3 design with two empty cells: the interaction has 4 degrees of
// freedom, not the 6 that sweeping rounding residues would give it.
TEST_F(Clasificacion, EmptyCellsInALargeDesign) {
  Columna(1, "A", tdCategoria, Nombres(ref::AVacias, "a"));
  Columna(2, "B", tdCategoria, Nombres(ref::BVacias, "b"));
  Columna(3, "y", tdReal, Celdas(ref::YVacias));
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"A", "B"}}};
  Estimar({"A", "B", "A*B"}, [](TLinearRegressionModel& m, bool completo) {
    EXPECT_FALSE(completo);
    EXPECT_TRUE(m.desbalanceadoenX);
    EXPECT_TRUE(m.desbalanceado);
    for (int t = 0; t < 3; ++t) {
      EXPECT_EQ(m.FEfectos.getgradosdelibertad(t), ref::GLVacias[static_cast<std::size_t>(t)]);
      Cerca(m.FEfectos.gesumadecuadrados(t), ref::SCVacias[static_cast<std::size_t>(t)], 1e-8);
    }
    EXPECT_EQ(m.gradosdelibertaddelerror, ref::GLVacias[3]);
    Cerca(static_cast<double>(m.sumadecuadradosdelerror), ref::SCVacias[3]);
  });
}

// C splits the cases exactly as A does: its term takes nothing.
TEST_F(Clasificacion, CollinearFactors) {
  Columna(1, "A", tdCategoria, {"a", "a", "b", "b", "c", "c", "a"});
  Columna(2, "C", tdCategoria, {"x", "x", "y", "y", "z", "z", "x"});
  Columna(3, "y", tdReal, {"1", "2", "4", "6", "7", "9", "3"});
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"A", "C"}}};
  Estimar({"A", "C"}, [](TLinearRegressionModel& m, bool completo) {
    EXPECT_FALSE(completo);
    EXPECT_EQ(m.FEfectos.getgradosdelibertad(0), 2);
    Cerca(m.FEfectos.gesumadecuadrados(0), 306.0 / 7);  // means 2, 5 and 8 about 36 / 7
    EXPECT_EQ(m.FEfectos.getgradosdelibertad(1), 0);
    EXPECT_NEAR(m.FEfectos.gesumadecuadrados(1), 0, 1e-9);
    EXPECT_EQ(m.gradosdelibertaddelerror, 4);
  });
}

}  // namespace linear_model_classification_test
}  // namespace corvana

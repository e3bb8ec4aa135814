#include "core/numeric/function_minimiser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/core/numeric/real_vector_test_support.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace function_minimiser_test {

using prueba::Vector;

// -(x - 3)^2, whose maximum 0 lies at 3.
class Parabola : public TfuncionRealArgumentoVectorial {
 public:
  long double Evaluar(const TvectorReal& x) override {
    const long double d = x.Getvalue(1) - 3;
    return -d * d;
  }
};

// (x1 - 1)^2 + 10 (x2 - 2)^2 and its gradient.
class Cuadratica : public TfuncionRealArgumentoVectorial {
 public:
  long double Evaluar(const TvectorReal& x) override {
    ++evaluaciones;
    const long double a = x.Getvalue(1) - 1;
    const long double b = x.Getvalue(2) - 2;
    return a * a + 10 * b * b;
  }
  int evaluaciones = 0;
};
class GradienteCuadratica : public TFuncionVectorial {
 public:
  void evaluar(const TvectorReal& p) override {
    dim(2);
    Setvalue(1, 2 * (p.Getvalue(1) - 1));
    Setvalue(2, 20 * (p.Getvalue(2) - 2));
  }
};

// Rosenbrock's valley, minimum 0 at (1, 1), and its gradient.
class Rosenbrock : public TfuncionRealArgumentoVectorial {
 public:
  long double Evaluar(const TvectorReal& p) override {
    ++evaluaciones;
    const long double x = p.Getvalue(1);
    const long double y = p.Getvalue(2);
    return 100 * (y - x * x) * (y - x * x) + (1 - x) * (1 - x);
  }
  int evaluaciones = 0;
};
class GradienteRosenbrock : public TFuncionVectorial {
 public:
  void evaluar(const TvectorReal& p) override {
    const double x = p.Getvalue(1);
    const double y = p.Getvalue(2);
    dim(2);
    Setvalue(1, -400 * x * (y - x * x) - 2 * (1 - x));
    Setvalue(2, 200 * (y - x * x));
  }
};

// MissingValue everywhere: the worst value under Maximo.
class SiempreFaltante : public TfuncionRealArgumentoVectorial {
 public:
  long double Evaluar(const TvectorReal&) override { return MissingValue; }
};

TEST(TMinMax, StartsWithTheDefaults) {
  prueba::UiDePrueba ui;
  TMinMax m;
  EXPECT_FALSE(m.Error);
  EXPECT_EQ(m.ftol, 1e-14L);
  EXPECT_EQ(m.nmaxiter(), 300);
  EXPECT_EQ(m.BarradeProgreso.max(), 300);
  EXPECT_EQ(m.BarradeProgreso.min(), 0);
  EXPECT_EQ(m.BarradeProgreso.MostrarCadaTantoPorciento(), 5);
  EXPECT_FALSE(m.Silencioso());
  EXPECT_EQ(m.objetivo(), Minimo);
  EXPECT_EQ(m.metodo(), NelderyMead);
  m.setnmaxiter(40);
  EXPECT_EQ(m.BarradeProgreso.max(), 40);
}

TEST(TMinMax, NamesEachMethodInTheWindowCaption) {
  prueba::UiDePrueba ui;
  TMinMax m;
  ui.ui.progreso.clear();
  for (const auto metodo : {NelderyMead, Powell, FletcheryReeves, PolakyRibiere}) {
    m.setmetodo(metodo);
    EXPECT_EQ(m.metodo(), metodo);
  }
  EXPECT_EQ(ui.ui.progreso,
            (std::vector<std::string>{"FijarTitulo(Neldel-Mead (down hill simplex))",
                                      "FijarTitulo(Powell (direcciones conjugadas))",
                                      "FijarTitulo(Fletcher-Reeves (gradientes conjugado))",
                                      "FijarTitulo(Polak-Ribiere (gradientes conjugado))"}));
}

TEST(TMinMax, NelderMeadMaximisesAParabola) {
  prueba::UiDePrueba ui;
  Parabola f;
  f.Parametros = Vector({0});
  TMinMax m;
  m.FFuncion = &f;
  m.setobjetivo(Maximo);
  m.execute();
  EXPECT_NEAR(f.Parametros.Getvalue(1), 3, 1e-6);
  // The value of the negated objective: minus the maximum.
  EXPECT_GE(m.Resultado, 0);
  EXPECT_LT(m.Resultado, 1e-12L);
  EXPECT_EQ(m.Resultado, -f.Evaluar(f.Parametros)) << "the value of the point left";
  EXPECT_FALSE(m.Error);
  EXPECT_LT(m.niter(), m.nmaxiter());
}

TEST(TMinMax, NelderMeadWithoutIterationsLeavesTheBestStartVertex) {
  // Vertices (0, 0), (0.1, 0), (0, 0.1) score 41, 40.81 and 37.1: the third is the best.
  prueba::UiDePrueba ui;
  Cuadratica f;
  f.Parametros = Vector({0, 0});
  TMinMax m;
  m.FFuncion = &f;
  m.setnmaxiter(0);
  m.execute();
  EXPECT_EQ(f.Parametros.Getvalue(1), 0);
  EXPECT_EQ(f.Parametros.Getvalue(2), 0.1);
  EXPECT_NEAR(static_cast<double>(m.Resultado), 37.1, 1e-12);
  EXPECT_EQ(m.niter(), 0);
  EXPECT_EQ(f.evaluaciones, 3);
}

TEST(TMinMax, NelderMeadStopsAtOnceOnEqualValues) {
  prueba::UiDePrueba ui;
  SiempreFaltante f;
  f.Parametros = Vector({4, 5});
  TMinMax m;
  m.FFuncion = &f;
  m.setobjetivo(Maximo);
  m.execute();
  EXPECT_EQ(m.niter(), 0);
  EXPECT_EQ(f.Parametros.Getvalue(1), 4);
  EXPECT_EQ(f.Parametros.Getvalue(2), 5);
  EXPECT_EQ(m.Resultado, -static_cast<long double>(MissingValue));
}

struct CasoDeMetodo {
  TMetodoDeBusqueda metodo;
  double tolerancia;
};

class EveryMethod : public testing::TestWithParam<CasoDeMetodo> {};

TEST_P(EveryMethod, ReachesTheMinimumOfAQuadratic) {
  prueba::UiDePrueba ui;
  Cuadratica f;
  GradienteCuadratica g;
  f.Parametros = Vector({-3, 5});
  TMinMax m;
  m.FFuncion = &f;
  m.FGradiente = &g;
  m.setmetodo(GetParam().metodo);
  m.execute();
  EXPECT_FALSE(m.Error);
  EXPECT_NEAR(f.Parametros.Getvalue(1), 1, GetParam().tolerancia);
  EXPECT_NEAR(f.Parametros.Getvalue(2), 2, GetParam().tolerancia);
  EXPECT_NEAR(static_cast<double>(m.Resultado), 0, 1e-9);
  EXPECT_NEAR(static_cast<double>(m.Resultado), static_cast<double>(f.Evaluar(f.Parametros)),
              1e-12);
}

TEST_P(EveryMethod, ReachesTheMinimumOfRosenbrocksValley) {
  prueba::UiDePrueba ui;
  Rosenbrock f;
  GradienteRosenbrock g;
  f.Parametros = Vector({-1.2, 1});
  TMinMax m;
  m.FFuncion = &f;
  m.FGradiente = &g;
  m.setmetodo(GetParam().metodo);
  m.setnmaxiter(5000);
  m.execute();
  EXPECT_FALSE(m.Error);
  EXPECT_NEAR(f.Parametros.Getvalue(1), 1, 1e-3);
  EXPECT_NEAR(f.Parametros.Getvalue(2), 1, 2e-3);
  EXPECT_NEAR(static_cast<double>(m.Resultado), 0, 1e-6);
  EXPECT_LT(m.niter(), m.nmaxiter());
}

INSTANTIATE_TEST_SUITE_P(TMinMax, EveryMethod,
                         testing::Values(CasoDeMetodo{NelderyMead, 1e-6},
                                         CasoDeMetodo{Powell, 1e-6},
                                         CasoDeMetodo{FletcheryReeves, 1e-6},
                                         CasoDeMetodo{PolakyRibiere, 1e-6}),
                         [](const auto& info) { return std::to_string(info.param.metodo); });

TEST(TMinMax, GradientMethodsMaximiseWithTheNegatedGradient) {
  // -(x1 - 1)^2 - 10 (x2 - 2)^2: the quadratic's objective and gradient, negated.
  class Negada : public Cuadratica {
   public:
    long double Evaluar(const TvectorReal& x) override { return -Cuadratica::Evaluar(x); }
  };
  class GradienteNegado : public GradienteCuadratica {
   public:
    void evaluar(const TvectorReal& p) override {
      GradienteCuadratica::evaluar(p);
      MultiplicarPorEscalar(-1);
    }
  };
  for (const auto metodo : {FletcheryReeves, PolakyRibiere}) {
    prueba::UiDePrueba ui;
    Negada f;
    GradienteNegado g;
    f.Parametros = Vector({4, -1});
    TMinMax m;
    m.FFuncion = &f;
    m.FGradiente = &g;
    m.setobjetivo(Maximo);
    m.setmetodo(metodo);
    m.execute();
    EXPECT_NEAR(f.Parametros.Getvalue(1), 1, 1e-6);
    EXPECT_NEAR(f.Parametros.Getvalue(2), 2, 1e-6);
    EXPECT_LE(m.Resultado, 1e-12L);
    EXPECT_GE(m.Resultado, 0);
  }
}

TEST(TMinMax, ConjugateGradientsDifferOnlyInTheirUpdate) {
  // On a non-quadratic valley the two updates take different paths to the same minimum.
  prueba::UiDePrueba ui;
  int evaluaciones[2];
  int i = 0;
  for (const auto metodo : {FletcheryReeves, PolakyRibiere}) {
    Rosenbrock f;
    GradienteRosenbrock g;
    f.Parametros = Vector({-1.2, 1});
    TMinMax m;
    m.FFuncion = &f;
    m.FGradiente = &g;
    m.setmetodo(metodo);
    m.setnmaxiter(5000);
    m.execute();
    evaluaciones[i++] = f.evaluaciones;
  }
  EXPECT_NE(evaluaciones[0], evaluaciones[1]);
}

TEST(TMinMax, GradientMethodWithoutGradientIsAnError) {
  prueba::UiDePrueba ui;
  Cuadratica f;
  f.Parametros = Vector({-3, 5});
  TMinMax m;
  m.FFuncion = &f;
  m.setmetodo(PolakyRibiere);
  ui.ui.progreso.clear();
  m.execute();
  EXPECT_TRUE(m.Error);
  EXPECT_EQ(f.Parametros.Getvalue(1), -3);
  EXPECT_EQ(f.Parametros.Getvalue(2), 5);
  EXPECT_EQ(m.Resultado, 16 + 90);
  EXPECT_EQ(std::count(ui.ui.progreso.begin(), ui.ui.progreso.end(), "Mostrar()"), 0);
  // The flag belongs to the run: a run that can start clears it.
  m.setmetodo(Powell);
  m.execute();
  EXPECT_FALSE(m.Error);
}

TEST(TMinMax, ShowsTheWindowUnlessSilentAndAlwaysHidesIt) {
  for (const bool silencioso : {false, true}) {
    SCOPED_TRACE(silencioso);
    prueba::UiDePrueba ui;
    Cuadratica f;
    f.Parametros = Vector({-3, 5});
    TMinMax m;
    m.FFuncion = &f;
    // Below 100 iterations the bar moves at every step.
    m.setnmaxiter(99);
    m.SetSilencioso(silencioso);
    ui.ui.progreso.clear();
    m.execute();
    const auto& registro = ui.ui.progreso;
    EXPECT_EQ(std::count(registro.begin(), registro.end(), "Mostrar()"), silencioso ? 0 : 1);
    ASSERT_FALSE(registro.empty());
    EXPECT_EQ(registro.back(), "Ocultar()");
    // The bar went through every iteration count up to the last one.
    std::vector<std::string> posiciones;
    for (const auto& linea : registro)
      if (linea.rfind("FijarPosicion(1,", 0) == 0) posiciones.push_back(linea);
    ASSERT_EQ(static_cast<int>(posiciones.size()), m.niter() + 1);
    EXPECT_EQ(posiciones.back(), "FijarPosicion(1," + std::to_string(m.niter()) + ")");
  }
}

TEST(TMinMax, HidesTheWindowWhenTheObjectiveThrows) {
  class Falla : public TfuncionRealArgumentoVectorial {
   public:
    long double Evaluar(const TvectorReal&) override { throw std::runtime_error("falla"); }
  };
  prueba::UiDePrueba ui;
  Falla f;
  f.Parametros = Vector({1});
  TMinMax m;
  m.FFuncion = &f;
  EXPECT_THROW(m.execute(), std::runtime_error);
  EXPECT_EQ(ui.ui.progreso.back(), "Ocultar()");
}

}  // namespace function_minimiser_test
}  // namespace corvana

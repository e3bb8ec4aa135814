#include "core/numeric/integration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/core/numeric/funciones_de_prueba.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace integration_test {

using prueba::FuncionDePrueba;
using prueba::UiDePrueba;
using Textos = std::vector<std::string>;

double Cuadrado(double x) { return x * x; }

double DensidadNormal(double x) { return std::exp(-0.5 * x * x) / std::sqrt(2 * std::numbers::pi); }

TEST(TIntegral, SimpsonPorDefectoIntegraXCuadrado) {
  UiDePrueba ui;
  FuncionDePrueba f(Cuadrado);
  TIntegral integral;
  double s = 0;
  integral.evaluate(f, 0, 1, s);
  EXPECT_NEAR(s, 1.0 / 3, 1e-6 / 3);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST(TIntegral, SimpsonYTrapecioCoincidenConIntegrate) {
  struct Caso {
    const char* nombre;
    double (*f)(double);
    double a, b, esperado;
  };
  const std::vector<Caso> casos{
      // R: integrate(function(x) exp(x), 0, 2, rel.tol = 1e-12)
      {"exp", [](double x) { return std::exp(x); }, 0, 2, 6.3890560989306495},
      // R: integrate(function(x) x^3 * exp(-x), 0, 5, rel.tol = 1e-12)
      {"x^3 e^-x", [](double x) { return x * x * x * std::exp(-x); }, 0, 5, 4.4098445082158291},
      // R: pnorm(2) - pnorm(-1)
      {"normal", DensidadNormal, -1, 2, 0.81859461412036372},
  };
  for (int metodo : {TIntegral::Simpson, TIntegral::Trapecio}) {
    for (const auto& c : casos) {
      SCOPED_TRACE(testing::Message() << c.nombre << " metodo " << metodo);
      UiDePrueba ui;
      FuncionDePrueba f(c.f);
      TIntegral integral;
      integral.Setmetodo(metodo);
      double s = 0;
      integral.evaluate(f, c.a, c.b, s);
      // The rules stop when an estimate moves by less than 1e-6 of the last one.
      EXPECT_NEAR(s, c.esperado, 5e-6 * c.esperado);
      EXPECT_TRUE(ui.ui.mensajes.empty());
    }
  }
}

TEST(TIntegral, TrapzdDuplicaLosPuntosNuevosEnCadaRefinamiento) {
  struct Paso {
    int n;
    double s;  // trapezoid estimate of the integral of x^2 over [0, 1]
    int glit;
    int evaluacionesNuevas;
  };
  const std::vector<Paso> pasos{
      {1, 0.5, 1, 2}, {2, 0.375, 2, 1}, {3, 0.34375, 4, 2}, {4, 0.3359375, 8, 4}};
  FuncionDePrueba f(Cuadrado);
  TIntegral integral;
  double s = 0;
  int evaluaciones = 0;
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.n);
    integral.Trapzd(f, 0, 1, s, p.n);
    EXPECT_EQ(s, p.s);
    EXPECT_EQ(integral.glit, p.glit);
    EXPECT_EQ(f.evaluaciones - evaluaciones, p.evaluacionesNuevas);
    evaluaciones = f.evaluaciones;
  }
}

TEST(TIntegral, GaussLegendreEsExactaHastaGradoDiecinueve) {
  UiDePrueba ui;
  TIntegral integral;
  integral.Setmetodo(TIntegral::GaussLegendre);
  for (int k = 0; k <= 19; ++k) {
    SCOPED_TRACE(k);
    FuncionDePrueba f([k](double x) { return std::pow(x, k); });
    double s = 0;
    integral.evaluate(f, 0, 1, s);
    EXPECT_NEAR(s, 1.0 / (k + 1), 1e-9);
    EXPECT_EQ(f.evaluaciones, 10);
  }
  // R: f <- function(x) 3*x^19 - 2*x^12 + x^5 - 7; integrate(f, -0.5, 1.5, rel.tol = 1e-12)
  FuncionDePrueba p(
      [](double x) { return 3 * std::pow(x, 19) - 2 * std::pow(x, 12) + std::pow(x, 5) - 7; });
  double s = 0;
  integral.evaluate(p, -0.5, 1.5, s);
  EXPECT_NEAR(s, 456.74286133203771, 1e-9 * 456.74286133203771);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST(TIntegral, SinConvergenciaAvisaYDejaLaUltimaEstimacion) {
  // The singularity at 0 makes each doubling gain only a factor sqrt(2) in accuracy.
  for (int metodo : {TIntegral::Simpson, TIntegral::Trapecio}) {
    SCOPED_TRACE(metodo);
    UiDePrueba ui;
    FuncionDePrueba f([](double x) { return x > 0 ? 1 / std::sqrt(x) : 0.0; });
    TIntegral integral;
    integral.Setmetodo(metodo);
    double s = 0;
    integral.evaluate(f, 0, 1, s);
    EXPECT_EQ(f.evaluaciones, (1 << (TIntegral::MaximoDeRefinamientos - 1)) + 1);
    EXPECT_NEAR(s, 2, 0.01);  // the last estimate of the exact value 2
    ASSERT_EQ(ui.ui.Textos(), Textos{"Integración numérica no converge"});
    EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Error);
  }
}

TEST(TIntegral, UnaIntegralNulaConvergeSinAviso) {
  for (int metodo : {TIntegral::Simpson, TIntegral::Trapecio}) {
    SCOPED_TRACE(metodo);
    UiDePrueba ui;
    FuncionDePrueba f([](double) { return 0.0; });
    TIntegral integral;
    integral.Setmetodo(metodo);
    double s = 1;
    integral.evaluate(f, 0, 1, s);
    EXPECT_EQ(s, 0);
    EXPECT_LE(f.evaluaciones, 5);
    EXPECT_TRUE(ui.ui.mensajes.empty());
  }
}

TEST(TIntegral, UnMetodoDesconocidoDejaSIntacta) {
  UiDePrueba ui;
  FuncionDePrueba f(Cuadrado);
  TIntegral integral;
  integral.Setmetodo(3);
  double s = 42;
  integral.evaluate(f, 0, 1, s);
  EXPECT_EQ(s, 42);
  EXPECT_EQ(f.evaluaciones, 0);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

}  // namespace integration_test
}  // namespace corvana

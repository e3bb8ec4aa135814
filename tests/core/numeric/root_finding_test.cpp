#include "core/numeric/root_finding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/core/numeric/funciones_de_prueba.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace root_finding_test {

using prueba::ObjetivoDePrueba;
using prueba::UiDePrueba;
using Textos = std::vector<std::string>;

TArgUnivar Punto(double y) {
  TArgUnivar x;
  x.Y = y;
  x.ip1 = 7;
  x.rp1 = 0.3;
  return x;
}

TEST(Zbrac, EnsanchaDelLadoDelMenorValorAbsolutoHastaElCambioDeSigno) {
  struct Caso {
    const char* nombre;
    double (*f)(double);
    double x1, x2;      // start
    double fin1, fin2;  // bracket found
    int evaluaciones;
  };
  const std::vector<Caso> casos{
      {"ya hay cambio de signo", [](double y) { return y - 0.5; }, 0, 1, 0, 1, 2},
      // f1 = -10, f2 = -9: the right end moves, 1 -> 2.6 -> 6.76 -> 17.576.
      {"hacia la derecha", [](double y) { return y - 10; }, 0, 1, 0, 17.576, 5},
      // f1 = 10, f2 = 11: the left end moves, 0 -> -1.6 -> -5.76 -> -16.576.
      {"hacia la izquierda", [](double y) { return y + 10; }, 0, 1, -16.576, 1, 5},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    UiDePrueba ui;
    ObjetivoDePrueba fx(c.f);
    TArgUnivar x1 = Punto(c.x1);
    TArgUnivar x2 = Punto(c.x2);
    bool succes = false;
    zbrac(x1, x2, fx, succes);
    EXPECT_TRUE(succes);
    EXPECT_NEAR(x1.Y, c.fin1, 1e-12);
    EXPECT_NEAR(x2.Y, c.fin2, 1e-12);
    EXPECT_EQ(fx.evaluaciones, c.evaluaciones);
    EXPECT_EQ(fx.ultimo.ip1, 7);
    EXPECT_EQ(fx.ultimo.rp1, 0.3);
    EXPECT_TRUE(ui.ui.mensajes.empty());
  }
}

TEST(Zbrac, ElCambioDeSignoDelEnsancheCincuentaNoSeMira) {
  // f1 = f2 = 1 at the start, so only x2 moves: after k widenings x2 = 2.6^k.
  struct Caso {
    double exponenteDelUmbral;
    bool succes;
  };
  for (const auto& c : std::vector<Caso>{{48.5, true}, {49.5, false}}) {
    SCOPED_TRACE(c.exponenteDelUmbral);
    UiDePrueba ui;
    const double umbral = std::pow(2.6, c.exponenteDelUmbral);
    ObjetivoDePrueba fx([umbral](double y) { return y > umbral ? -1.0 : 1.0; });
    TArgUnivar x1 = Punto(0);
    TArgUnivar x2 = Punto(1);
    bool succes = !c.succes;
    zbrac(x1, x2, fx, succes);
    EXPECT_EQ(succes, c.succes);
    EXPECT_EQ(fx.evaluaciones, c.succes ? 51 : 52);
    EXPECT_TRUE(ui.ui.mensajes.empty());
  }
}

TEST(Zbrac, PuntosInicialesIgualesAvisanYFallanTrasCincuentaRondas) {
  UiDePrueba ui;
  ObjetivoDePrueba fx([](double y) { return y - 5; });
  TArgUnivar x1 = Punto(2);
  TArgUnivar x2 = Punto(2);
  bool succes = true;
  zbrac(x1, x2, fx, succes);
  EXPECT_FALSE(succes);
  EXPECT_EQ(x1.Y, 2);
  EXPECT_EQ(x2.Y, 2);
  EXPECT_EQ(fx.evaluaciones, 52);
  ASSERT_EQ(ui.ui.Textos(),
            Textos{"ZBRAC no pudo finalizar, tiene que escoger otro rango de partida"});
  EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Error);
}

TEST(Rtbis, BiseccionHastaLaPrecision) {
  struct Caso {
    const char* nombre;
    double (*f)(double);
    double x1, x2, raiz;
  };
  const std::vector<Caso> casos{
      {"creciente", [](double y) { return y * y - 2; }, 0, 2, std::sqrt(2.0)},
      {"decreciente", [](double y) { return 1 - y; }, 0, 3, 1},
      {"extremos invertidos", [](double y) { return y * y - 2; }, 2, 0, std::sqrt(2.0)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    UiDePrueba ui;
    ObjetivoDePrueba fx(c.f);
    const double r = rtbis(Punto(c.x1), Punto(c.x2), fx, 1e-6);
    EXPECT_NEAR(r, c.raiz, 2e-6);
    EXPECT_LE(c.f(r), 0);  // the point kept is on the negative side
    EXPECT_EQ(fx.ultimo.ip1, 7);
    EXPECT_TRUE(ui.ui.mensajes.empty());
  }
}

TEST(Rtbis, TerminaEnElPrimerValorCeroDeLaFuncion) {
  struct Caso {
    const char* nombre;
    double (*f)(double);
    double resultado;
    int evaluaciones;
    Textos mensajes;
  };
  const std::vector<Caso> casos{
      // 0.5, then 0.25 hits the root exactly.
      {"raiz en un punto medio", [](double y) { return y - 0.25; }, 0.25, 4, {}},
      // f(x1) = 0: no strict sign change, so the first message; the first halving hits 0.
      {"raiz en el extremo izquierdo",
       [](double y) { return y <= 0.5 ? 0 : y - 0.5; },
       0.5,
       3,
       {"RTBIS: no converge, los resultados pueden no ser confiables"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    UiDePrueba ui;
    ObjetivoDePrueba fx(c.f);
    EXPECT_EQ(rtbis(Punto(0), Punto(1), fx, 1e-6), c.resultado);
    EXPECT_EQ(fx.evaluaciones, c.evaluaciones);
    EXPECT_EQ(ui.ui.Textos(), c.mensajes);
  }
}

TEST(Rtbis, SinCambioDeSignoAvisaYDevuelveUnPunto) {
  UiDePrueba ui;
  ObjetivoDePrueba fx([](double y) { return y + 1; });
  // f > 0 everywhere: the search starts from x2 and never leaves it.
  EXPECT_EQ(rtbis(Punto(0), Punto(1), fx, 1e-6), 1);
  ASSERT_EQ(ui.ui.Textos(), Textos{"RTBIS: no converge, los resultados pueden no ser confiables"});
  EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Error);
}

TEST(Rtbis, CuarentaBiseccionesSinAlcanzarLaPrecisionAvisan) {
  UiDePrueba ui;
  ObjetivoDePrueba fx([](double y) { return y - 1.0 / 3; });
  const double r = rtbis(Punto(0), Punto(1), fx, 1e-20);
  EXPECT_NEAR(r, 1.0 / 3, std::ldexp(1.0, -40));
  EXPECT_EQ(fx.evaluaciones, 42);
  ASSERT_EQ(ui.ui.Textos(), Textos{"RTBIS - no converge, resultados aproximados"});
  EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Error);
}

}  // namespace root_finding_test
}  // namespace corvana

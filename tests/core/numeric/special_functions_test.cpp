#include "core/numeric/special_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "tests/core/numeric/incomplete_gamma_reference.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace special_functions_test {

namespace ref = prueba::referencia_gamma_incompleta;
using prueba::UiDePrueba;
using Textos = std::vector<std::string>;

TEST(Gammln, UnoYDosDanCeroYUnMedioDaLogaritmoDeRaizDePi) {
  EXPECT_NEAR(Gammln(1), 0, 1e-10);
  EXPECT_NEAR(Gammln(2), 0, 1e-10);
  EXPECT_NEAR(Gammln(0.5), std::log(std::sqrt(std::numbers::pi)), 1e-10);
}

TEST(Gammln, SigueLaFormaDeLanczosConSusSeisCoeficientesYAproximaALgamma) {
  struct Caso {
    double xx;
    double lanczos;  // the six-term form evaluated in R (see below)
    double lgamma;   // R: lgamma(xx)
  };
  // Lanczos values from R: x <- xx - 1; tmp <- x + 5.5; tmp <- (x + 0.5) * log(tmp) - tmp;
  // ser <- 1; for (c in c(76.18009173, -86.50532033, 24.01409822, -1.231739516,
  // 0.00120858003, -5.36382e-06)) { x <- x + 1; ser <- ser + c / x };
  // tmp + log(2.50662827465 * ser)
  const std::vector<Caso> casos{
      {0.1, 2.2527126517317848, 2.25271265173420598},
      {0.5, 0.57236494291338147, 0.57236494292470008},
      {3.7, 1.4280723265339899, 1.42807232666538808},
      {10, 12.801827479880082, 12.80182748008146909},
      {100.5, 361.43554046768571, 361.43554046777757094},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.xx);
    EXPECT_NEAR(Gammln(c.xx), c.lanczos, 1e-13 * std::fabs(c.lanczos) + 1e-14);
    EXPECT_NEAR(Gammln(c.xx), c.lgamma, 3e-10);
  }
}

TEST(Gammp, CoincideConPgammaEnAmbasRamas) {
  UiDePrueba ui;
  struct Caso {
    double a, X, esperado;
  };
  // R: pgamma(X, shape = a); X < a + 1 uses the series, otherwise the continued fraction.
  const std::vector<Caso> casos{
      {0.5, 0.2, 0.47291074313446191}, {2, 1.5, 0.44217459962892536},
      {2, 5, 0.95957231800548715},     {10, 8, 0.28337574127298909},
      {10, 15, 0.93014633930059021},   {3.5, 4.5, 0.74734395350343619},
      {100, 90, 0.15822098918643021},  {1, 3, 0.95021293163213605},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "a=" << c.a << " X=" << c.X);
    EXPECT_NEAR(gammp(c.a, c.X), c.esperado, 1e-6);
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST(Gammp, ConAIgualAUnoEsLaExponencialYEnCeroValeCeroSinMensaje) {
  UiDePrueba ui;
  for (double x : {0.1, 1.0, 2.0, 5.0, 20.0}) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(gammp(1, x), 1 - std::exp(-x), 1e-7);
  }
  for (double a : {0.5, 1.0, 3.0}) EXPECT_EQ(gammp(a, 0), 0);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST(Gammp, ArgumentosInvalidosAvisanUnaVezYDanElValorFaltante) {
  struct Caso {
    double a, X;
  };
  for (const auto& c : std::vector<Caso>{{-1, 1}, {0, 1}, {2, -1}}) {
    SCOPED_TRACE(testing::Message() << "a=" << c.a << " X=" << c.X);
    UiDePrueba ui;
    EXPECT_EQ(gammp(c.a, c.X), MissingValue);
    ASSERT_EQ(ui.ui.mensajes.size(), 1u);
    EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Error);
    EXPECT_EQ(ui.ui.mensajes[0].texto, "pausa en GAMMP - argumentos inválidos");
  }
}

TEST(Gser, XNegativoAvisaYDaCero) {
  UiDePrueba ui;
  double gamser = 99;
  double gln = 0;
  gser(2.5, -1, gamser, gln);
  EXPECT_EQ(gamser, 0);
  EXPECT_DOUBLE_EQ(gln, Gammln(2.5));
  EXPECT_EQ(ui.ui.Textos(), Textos{"Pausa en GSER - x menor que 0"});
}

TEST(GserYGcf, AvisanAlAgotarSusIteraciones) {
  {
    // With X far above a, where the series does not belong, its terms still grow at the last.
    UiDePrueba ui;
    double gamser = 0;
    double gln = 0;
    gser(1, 500, gamser, gln);
    EXPECT_EQ(ui.ui.Textos(), Textos{"pausa en GSER - - x muy grande, itmax muy pequeño"});
    EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Error);
  }
  {
    // Its rounds grow with sqrt(a), so every finite argument settles; one that is no number
    // never does.
    UiDePrueba ui;
    double gammcf = 0;
    double gln = 0;
    gcf(1e4, std::nan(""), gammcf, gln);
    EXPECT_EQ(ui.ui.Textos(), Textos{"pausa en GCF a muy grande o itmax muy pequeña"});
    EXPECT_TRUE(std::isfinite(gammcf));
  }
}

// P(a, X) against pgamma for shapes up to 1e7 about the centre of each, where the series and
// the continued fraction need about sqrt(a) terms: no message (400 terms and 200 rounds
// showed "pausa en GSER" and "pausa en GCF" from a = 1e5 on), the lower tail to 1e-10 of
// itself and the upper tail 1 - P to 1e-10 of itself, as far as a double near 1 holds it.
TEST(Gammp, CoincideConPgammaHastaDiezMillones) {
  UiDePrueba ui;
  for (const auto& c : ref::Gamma) {
    SCOPED_TRACE(testing::Message() << "a=" << c.a << " X=" << c.x);
    const double p = gammp(c.a, c.x);
    if (c.p < 0.5)
      EXPECT_NEAR(p, c.p, 1e-10 * c.p);
    else
      EXPECT_NEAR(1 - p, c.q, 1e-10 * c.q + 1e-15);
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST(Betai, CoincideConPbeta) {
  UiDePrueba ui;
  struct Caso {
    double a, b, X, esperado;
  };
  // R: pbeta(X, a, b)
  const std::vector<Caso> casos{
      {2, 3, 0.3, 0.3483},
      {2, 3, 0.7, 0.9163},
      {0.5, 0.5, 0.5, 0.5},
      {10, 2, 0.8, 0.3221225472000003309},
      {1.5, 20, 0.05, 0.4434212016856903804},
      {3, 0.7, 0.2, 0.0044998180242042992},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "a=" << c.a << " b=" << c.b << " X=" << c.X);
    EXPECT_NEAR(betai(c.a, c.b, c.X), c.esperado, 1e-6 * c.esperado + 1e-9);
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST(Betai, ExtremosYDistribucionUniforme) {
  UiDePrueba ui;
  struct Forma {
    double a, b;
  };
  for (const auto& f : std::vector<Forma>{{2, 3}, {0.5, 0.5}, {10, 2}, {1, 1}}) {
    SCOPED_TRACE(testing::Message() << "a=" << f.a << " b=" << f.b);
    EXPECT_EQ(betai(f.a, f.b, 0), 0);
    EXPECT_EQ(betai(f.a, f.b, 1), 1);
  }
  for (double x : {0.01, 0.25, 0.5, 0.8, 0.99}) EXPECT_NEAR(betai(1, 1, x), x, 1e-10);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST(Betacf, AvisaTrasDoscientasRondasYDevuelveLaUltimaEstimacion) {
  UiDePrueba ui;
  const double az = betacf(1e6, 1e6, 0.5);
  EXPECT_EQ(ui.ui.Textos(), Textos{"pausa end BETACF, a o b muy grandes, o itmax muy pequeña"});
  EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Error);
  EXPECT_TRUE(std::isfinite(az));
}

}  // namespace special_functions_test
}  // namespace corvana

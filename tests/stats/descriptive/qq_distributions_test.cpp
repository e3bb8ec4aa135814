// The laws of the Q-Q plot against R: the plotting positions ppoints(n, a = 3/8), the fits
// (closed forms exactly, the maximum-likelihood ones loosely against MASS::fitdistr and
// optim), the quantiles at R's parameters to the inverses' own accuracy, and the titles.
#include "stats/descriptive/qq_distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "core/services/globals.h"
#include "tests/stats/descriptive/qq_plot_reference.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace qq_distributions_test {

namespace ref = prueba::referencia_qq;

// Each case of R's table goes through the code in separate stages, so that an error in one does
// not hide in another. Validos feeds the sorted data to AjustarQQ, whose parameters are compared
// with R's, while DeR skips the fit and hands R's parameters straight to CuantilQQ. Where the fit
// is iterative, LogVerosimilitud decides whether a different estimate is still as good. The title
// tests use fixed parameters instead of the table.
TvectorReal Validos(const ref::CasoQQ& c) {
  TvectorReal v;
  for (int i = 0; i < c.n; ++i) v.Setvalue(i + 1, c.ordenados[i]);
  return v;
}

// c.a goes into both a and gradosDeLibertad, so one conversion serves every law; the cast loses
// nothing for the chi-square, whose a is whole. A missing b becomes 0, which covers the
// one-parameter laws and the normal fitted to a single value.
TAjusteQQ DeR(const ref::CasoQQ& c) {
  TAjusteQQ a;
  a.distribucion = static_cast<TDistribucionQQ>(c.distribucion);
  a.a = c.a;
  a.b = std::isnan(c.b) ? 0 : c.b;
  a.gradosDeLibertad = static_cast<int>(c.a);
  return a;
}

// Laws 3 to 5, Weibull, Gumbel and beta, are the ones fitted by maximum likelihood.
bool Ajustada(const ref::CasoQQ& c) { return c.distribucion >= 3; }

// The log-likelihood of the sorted values of a case at (a, b).
double LogVerosimilitud(const ref::CasoQQ& c, double a, double b) {
  double l = 0;
  for (double v : std::span(c.ordenados, static_cast<std::size_t>(c.n))) switch (c.distribucion) {
      case 3:  // shape, scale
        // The Weibull density in logs; it needs v > 0.
        l += std::log(a / b) + (a - 1) * std::log(v / b) - std::pow(v / b, a);
        break;
      case 4: {  // location, scale
        const double z = (v - a) / b;
        l += -std::log(b) - z - std::exp(-z);
        break;
      }
      default:
        // The beta density in logs, for 0 < v < 1. lgamma keeps the normalising constant finite
        // where the gamma function itself would overflow.
        l += (a - 1) * std::log(v) + (b - 1) * std::log(1 - v) + std::lgamma(a + b) -
             std::lgamma(a) - std::lgamma(b);
        break;
    }
  return l;
}

TEST(QQDistributions, PlottingPositionsAreRsPpointsWithThreeEighths) {
  // For n = 4 the first position is (1 - 3/8) / (4 + 1/4) = 0.625 / 4.25 = 0.14706. Positions
  // count from 1, the table's array from 0.
  for (const ref::CasoQQ& c : ref::Casos)
    for (int i = 1; i <= c.n; ++i)
      EXPECT_NEAR(PosicionDeGraficacion(i, c.n), c.posiciones[i - 1], 1e-15) << c.datos << " " << i;
}

TEST(QQDistributions, FitsAgreeWithRs) {
  prueba::UiDePrueba ui;
  for (const ref::CasoQQ& c : ref::Casos) {
    if (c.n < 2 && Ajustada(c)) continue;
    const auto d = static_cast<TDistribucionQQ>(c.distribucion);
    const TAjusteQQ a = AjustarQQ(d, Validos(c));
    EXPECT_EQ(a.distribucion, d);
    switch (d) {
      case TDistribucionQQ::Normal:
        EXPECT_NEAR(a.a, c.a, 1e-13) << c.datos;
        // b is the variance with divisor n - 1: 5/3 for 1, 2, 3, 4. A single value has none, so
        // R's is NaN and there is nothing to compare.
        if (!std::isnan(c.b)) {
          EXPECT_NEAR(a.b, c.b, 1e-13) << c.datos;
        }
        break;
      case TDistribucionQQ::ChiCuadrado:
        // R's value here is the mean rounded to a whole number: 2.5 gives 2 and 3.6 gives 4.
        EXPECT_EQ(a.gradosDeLibertad, c.a) << c.datos;
        break;
      case TDistribucionQQ::Exponencial:
        // The rate is one over the mean: 1 / 2.5 = 0.4.
        EXPECT_NEAR(a.a, c.a, 1e-13) << c.datos;
        break;
      default: {
        // The simplex stops at 100 iterations: close to R's estimates, or at least as likely.
        const bool cerca = std::fabs(a.a - c.a) <= 1e-3 * std::fabs(c.a) &&
                           std::fabs(a.b - c.b) <= 1e-3 * std::fabs(c.b);
        const double l = LogVerosimilitud(c, a.a, a.b);
        EXPECT_TRUE(cerca || l >= c.logVerosimilitud - 1e-6 * std::fabs(c.logVerosimilitud))
            << c.datos << " " << c.distribucion << ": " << a.a << ", " << a.b << " against " << c.a
            << ", " << c.b << "; log-likelihood " << l << " against " << c.logVerosimilitud;
        // R's own estimates have R's log-likelihood here: the formula is the same law.
        EXPECT_NEAR(LogVerosimilitud(c, c.a, c.b), c.logVerosimilitud,
                    1e-9 * std::fabs(c.logVerosimilitud))
            << c.datos << " " << c.distribucion;
      }
    }
  }
}

TEST(QQDistributions, QuantilesAtRsParametersAreRsQuantiles) {
  for (const ref::CasoQQ& c : ref::Casos) {
    const TAjusteQQ a = DeR(c);
    // The normal's inverse is AS 111, good to about 1e-6 in standard units; the others
    // bisect to 1e-5 or better.
    const double tolerancia = c.distribucion == 0 ? 1e-6 * std::sqrt(c.b) : 1e-5;
    for (int i = 0; i < c.n; ++i) {
      const double q = CuantilQQ(a, c.posiciones[i]);
      // R has no normal quantiles for a single value or a constant set, and CuantilQQ must then
      // give an invalid value. This branch also keeps the single value's NaN tolerance from being
      // used.
      if (std::isnan(c.cuantiles[i]))
        EXPECT_FALSE(EsValido(q)) << c.datos << " " << c.distribucion << " " << i;
      else
        EXPECT_NEAR(q, c.cuantiles[i], tolerancia) << c.datos << " " << c.distribucion << " " << i;
    }
  }
}

TEST(QQDistributions, TitlesNameTheLawAndItsParameters) {
  const struct {
    // The braces fill distribucion, a, b and gradosDeLibertad in that order, which is why the
    // chi-square passes two zeros before its 4.
    TAjusteQQ ajuste;
    const char* sin;
    const char* con;
  } casos[] = {
      {{TDistribucionQQ::Normal, 2.5, 5.0 / 3},
       "Cuantiles de una Normal",
       "Cuantiles de una Normal(2.5,1.6667)"},
      {{TDistribucionQQ::ChiCuadrado, 0, 0, 4},
       "Cuantiles de una Chi-cuadrado",
       "Cuantiles de una Chi-cuadrado(4)"},
      {{TDistribucionQQ::Exponencial, 1 / 3.6},
       "Cuantiles de una Exponencial",
       "Cuantiles de una Exponencial(0.27778)"},
      {{TDistribucionQQ::Weibull, 2.4531789898911316, 2.8287332059978847},
       "Cuantiles de una Weibull",
       "Cuantiles de una Weibull(2.4532,2.8287)"},
      {{TDistribucionQQ::Gumbel, -1234567, 1.5e-7},
       "Cuantiles de una Gumbel",
       "Cuantiles de una Gumbel(-1.2346E006,1.5E-007)"},
      {{TDistribucionQQ::Beta, 2.0975691235672294, 27651.440194861907},
       "Cuantiles de una Beta",
       "Cuantiles de una Beta(2.0976,27651)"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(TituloTeorico(c.ajuste, false), c.sin);
    EXPECT_EQ(TituloTeorico(c.ajuste, true), c.con);
  }
}

TEST(QQDistributions, TitleParametersUseTheDecimalSeparatorAndThreeExponentDigits) {
  // The separator is a global, so it is put back at the end for the tests that follow. The checks
  // are EXPECT and not ASSERT, so a failed one does not return before that.
  const char anterior = currentdecimalseparator;
  currentdecimalseparator = ',';
  EXPECT_EQ(ParametroDelTitulo(1.66666667), "1,6667");
  EXPECT_EQ(ParametroDelTitulo(2.5e-12), "2,5E-012");
  // A positive exponent carries no plus sign but is still padded to three digits.
  EXPECT_EQ(ParametroDelTitulo(1e20), "1E020");
  EXPECT_EQ(ParametroDelTitulo(3.2e123), "3,2E123");
  EXPECT_EQ(ParametroDelTitulo(0), "0");
  currentdecimalseparator = anterior;
}

}  // namespace qq_distributions_test
}  // namespace corvana

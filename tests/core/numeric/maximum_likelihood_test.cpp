#include "core/numeric/maximum_likelihood.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "core/numeric/likelihood_functions.h"
#include "tests/core/numeric/real_vector_test_support.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace maximum_likelihood_test {

using prueba::NA;
using prueba::Vector;

// Samples drawn in R with set.seed(38) and rounded as written here.
// rbinom(20, 10, 0.35)
TvectorReal Binomial() {
  return Vector({3, 1, 2, 3, 5, 5, 3, 3, 1, 5, 1, 3, 4, 3, 3, 3, 5, 1, 3, 5});
}
// rnbinom(30, size = 2, mu = 4)
TvectorReal BinomialNegativa() {
  return Vector(
      {1, 8, 1, 7, 3, 4, 3, 4, 6, 1, 1, 8, 5, 6, 6, 4, 3, 3, 5, 1, 4, 2, 0, 1, 3, 5, 1, 6, 3, 0});
}
// round(rgamma(25, shape = 3, rate = 2), 3)
TvectorReal Gamma() {
  return Vector({0.624, 0.670, 2.135, 0.801, 1.733, 3.144, 1.308, 0.778, 1.996,
                 0.793, 0.547, 1.108, 0.300, 1.456, 1.692, 1.838, 0.895, 2.192,
                 1.211, 1.887, 0.620, 2.174, 0.766, 2.275, 1.925});
}
// round(rbeta(25, 2, 5), 3)
TvectorReal Beta() {
  return Vector({0.306, 0.066, 0.218, 0.311, 0.515, 0.219, 0.251, 0.092, 0.333,
                 0.237, 0.016, 0.153, 0.293, 0.132, 0.161, 0.279, 0.416, 0.313,
                 0.277, 0.406, 0.121, 0.519, 0.071, 0.216, 0.254});
}
// round(rweibull(25, shape = 1.8, scale = 2.5), 3)
TvectorReal Weibull() {
  return Vector({1.806, 5.651, 2.773, 1.717, 1.977, 1.753, 3.629, 3.246, 2.935,
                 2.165, 2.030, 1.707, 0.969, 2.400, 5.289, 0.606, 5.783, 4.708,
                 2.446, 2.091, 4.716, 1.393, 3.597, 0.249, 0.990});
}
// round(3 + 1.5 * -log(-log(runif(25))), 3)
TvectorReal Gumbel() {
  return Vector({0.819, 5.001, 2.904, 1.239, 2.972, 3.294, 4.064, 2.001, 3.795,
                 3.856, 7.209, 5.559, 1.880, 5.750, 5.645, 1.859, 5.520, 2.745,
                 4.772, 3.287, 5.989, 1.663, 1.874, 2.866, 4.141});
}
// round(2 * runif(25)^(-1/3), 3)
TvectorReal Pareto() {
  return Vector({2.073, 2.389, 4.933, 2.355, 2.586, 2.452, 2.692, 2.728, 6.912,
                 3.419, 2.600, 2.486, 2.883, 2.167, 3.690, 3.820, 3.000, 2.317,
                 2.565, 8.039, 2.850, 2.275, 2.118, 2.441, 2.526});
}
// round(rt(40, 5), 3)
TvectorReal Student() {
  return Vector({0.208,  -0.387, -0.715, -0.896, 0.628,  -0.448, -0.415, -1.782, 0.620,  -0.217,
                 0.455,  0.328,  1.591,  1.094,  -0.141, -1.006, 2.659,  2.470,  0.699,  -0.091,
                 -0.430, -0.475, -5.434, 1.056,  0.404,  0.315,  1.521,  -0.824, 0.131,  -2.499,
                 -1.925, -1.321, -0.753, 0.329,  0.724,  -0.342, -0.215, -0.410, -0.820, 1.544});
}
// round(rf(30, 6, 12), 3)
TvectorReal Snedecor() {
  return Vector({3.656, 0.884, 1.351, 1.446, 1.105, 1.857, 1.276, 2.321, 0.498, 1.359,
                 1.757, 0.399, 0.205, 0.507, 0.421, 1.785, 1.473, 1.876, 0.528, 0.457,
                 0.297, 1.686, 3.368, 0.501, 0.381, 0.689, 2.219, 1.706, 2.189, 0.774});
}

template <class F>
double LogVerosimilitud(const TvectorReal& muestra, std::initializer_list<double> parametros) {
  F f;
  f.CargarMuestra(muestra);
  return static_cast<double>(f.Evaluar(Vector(parametros)));
}

// In R, mle(p0, ll) is optim(p0, function(p) ll(p), control = list(fnscale = -1,
// reltol = 1e-14, maxit = 50000)) with ll the sum of the log densities; $par and $value.
struct CasoDeR {
  const char* expresionR;
  double a, b;        // ours
  double aR, bR;      // R's maximiser
  double tolerancia;  // relative, on each estimate
  double ll, llR;     // the attained log-likelihoods
};

TEST(MaximumLikelihood, TwoParameterFitsAgreeWithR) {
  prueba::UiDePrueba ui;
  double a[5], b[5];
  const TvectorReal nb = BinomialNegativa(), ga = Gamma(), be = Beta(), we = Weibull(),
                    gu = Gumbel();
  ASSERT_TRUE(EMVNegativeBinomial(nb, a[0], b[0]));
  ASSERT_TRUE(EMVGamma(ga, a[1], b[1]));
  ASSERT_TRUE(EMVBeta(be, a[2], b[2]));
  ASSERT_TRUE(EMVWeibull(we, a[3], b[3]));
  ASSERT_TRUE(EMVGumbel(gu, a[4], b[4]));
  const CasoDeR casos[] = {
      {"mle(c(mean(x), 2), dnbinom(x, size = p[2], mu = p[1], log = TRUE))", a[0], b[0],
       3.50000023258, 5.52127249890, 1e-5,
       LogVerosimilitud<TNegativeBinomialFunciondeVerosimitud>(nb, {a[0], b[0]}), -66.34601980644},
      {"mle(c(2, 3), dgamma(x, rate = p[1], shape = p[2], log = TRUE))", a[1], b[1], 2.55801524243,
       3.56771503721, 1e-5, LogVerosimilitud<TgammaFunciondeVerosimitud>(ga, {a[1], b[1]}),
       -25.38761980135},
      {"mle(c(1, 1), dbeta(x, p[1], p[2], log = TRUE))", a[2], b[2], 2.16290910651, 6.68369675882,
       1e-5, LogVerosimilitud<TBetaFunciondeVerosimitud>(be, {a[2], b[2]}), 16.08928053800},
      {"mle(c(1, 1), dweibull(x, shape = p[1], scale = p[2], log = TRUE))", a[3], b[3],
       1.80253729474, 2.99744686274, 1e-5,
       LogVerosimilitud<TWeibullFunciondeVerosimitud>(we, {a[3], b[3]}), -44.17632305306},
      {"mle(c(1, 1), {z <- (x - p[1])/p[2]; -(z + exp(-z) + log(p[2]))})", a[4], b[4],
       2.81562290120, 1.44870430073, 1e-5,
       LogVerosimilitud<TGumbelFunciondeVerosimitud>(gu, {a[4], b[4]}), -48.28852383244},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.expresionR);
    EXPECT_NEAR(c.a, c.aR, c.tolerancia * std::fabs(c.aR));
    EXPECT_NEAR(c.b, c.bR, c.tolerancia * std::fabs(c.bR));
    EXPECT_NEAR(c.ll, c.llR, 1e-8);
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST(MaximumLikelihood, ParetoReachesTheClosedForm) {
  // x0 = min(x); theta = length(x)/sum(log(x/x0)) gives 2.91405220294 and the
  // log-likelihood sum(log(theta) + theta*log(x0) - (theta+1)*log(x)) = -25.0654240696.
  prueba::UiDePrueba ui;
  double x0 = 0, theta = 0;
  const TvectorReal x = Pareto();
  ASSERT_TRUE(EMVPareto(x, x0, theta));
  EXPECT_NEAR(x0, 2.073, 1e-9) << "the location stays at the smallest observation";
  EXPECT_NEAR(theta, 2.91405220294, 1e-5);
  EXPECT_NEAR(LogVerosimilitud<TParetoFunciondeVerosimitud>(x, {x0, theta}), -25.0654240696, 1e-8);
}

TEST(MaximumLikelihood, WholeDegreesOfFreedomAgreeWithR) {
  prueba::UiDePrueba ui;
  // optimize(function(v) sum(dt(x, v, log = TRUE)), c(1, 1000), maximum = TRUE) peaks at
  // 3.89093570232 with -65.34110546466.
  int v = 0;
  ASSERT_TRUE(EMVTStudent(Student(), v));
  EXPECT_EQ(v, 4);
  // mle(c(5, 5, 0.1), df(x, p[1], p[2], ncp = 2*p[3], log = TRUE)): n1 4.1216, n2 without
  // bound (3.5e11), L 0.613094965, log-likelihood -33.7723915172. Our run stops at the
  // iteration limit, rounds the degrees of freedom and is compared on its likelihood.
  double n1 = 0, n2 = 0, lambda = 0;
  const TvectorReal x = Snedecor();
  ASSERT_TRUE(EMVFSnedecor(x, n1, n2, lambda));
  EXPECT_EQ(n1, 4);
  EXPECT_GT(n2, 100);
  EXPECT_EQ(n2, std::nearbyint(n2));
  EXPECT_NEAR(lambda, 0.613094965, 0.01);
  EXPECT_NEAR(LogVerosimilitud<TFSnedecorFunciondeVerosimitud>(x, {n1, n2, lambda}), -33.7723915172,
              0.02);
}

TEST(MaximumLikelihood, BinomialGivesAWholeNumberOfTrials) {
  prueba::UiDePrueba ui;
  // Over n, sum(dbinom(x, n, mean(x)/n, log = TRUE)) peaks at n = 7 with -34.5200629733;
  // n = 6 gives -34.60746. The simplex moves on a staircase in n and may stop a step short.
  double n = 0, p = 0;
  const TvectorReal x = Binomial();
  ASSERT_TRUE(EMVBinomial(x, n, p));
  EXPECT_EQ(n, std::nearbyint(n));
  EXPECT_GE(n, 6);
  EXPECT_LE(n, 8);
  EXPECT_NEAR(LogVerosimilitud<TBinomialFunciondeVerosimitud>(x, {n, p}), -34.5200629733, 0.1);

  // Counts 0..7 start from n0 = 8 and theta0 = 0.5; no trial below 7 is possible.
  const TvectorReal cuentas = Vector({0, 1, 2, 3, 4, 5, 6, 7});
  ASSERT_TRUE(EMVBinomial(cuentas, n, p));
  EXPECT_EQ(n, std::nearbyint(n));
  EXPECT_GE(n, 7);
  EXPECT_GT(LogVerosimilitud<TBinomialFunciondeVerosimitud>(cuentas, {n, p}),
            LogVerosimilitud<TBinomialFunciondeVerosimitud>(cuentas, {8, 0.5}));
}

TEST(MaximumLikelihood, ClosedFormsAgreeWithR) {
  const TvectorReal x = Gamma();
  double media = 0, varianza = 0, lambda = 0;
  // mean(x), var(x), 1/mean(x)
  EXPECT_TRUE(EMVNormal(x, media, varianza));
  EXPECT_NEAR(media, 1.39472, 1e-13);
  EXPECT_NEAR(varianza, 0.517242543333333, 1e-13);
  EXPECT_TRUE(EMVExponencial(x, lambda));
  EXPECT_NEAR(lambda, 0.716989790065390, 1e-13);
  // Frequencies weigh: rep(c(1, 4, 6), c(2, 1, 3)) has mean 4 and variance 6.
  EXPECT_TRUE(EMVNormal(Vector({1, 4, 6}, {2, 1, 3}), media, varianza));
  EXPECT_DOUBLE_EQ(media, 4);
  EXPECT_DOUBLE_EQ(varianza, 6);
}

TEST(MaximumLikelihood, ClosedFormsOutsideTheirRegion) {
  double media = 0, varianza = 1, lambda = 0;
  int v = 0;
  EXPECT_FALSE(EMVNormal(Vector({2, 2, 2}), media, varianza));
  EXPECT_EQ(media, 2);
  EXPECT_EQ(varianza, 0);
  // The estimate is written whatever the answer.
  EXPECT_FALSE(EMVExponencial(Vector({0, 1, 2, 5}), lambda));
  EXPECT_DOUBLE_EQ(lambda, 0.5);
  EXPECT_FALSE(EMVExponencial(Vector({-3, 1}), lambda));
  EXPECT_EQ(lambda, 1);
  EXPECT_TRUE(EMVChiCuadradoCentral(Vector({4, 4, 5, 5, 5}), v));
  EXPECT_EQ(v, 5) << "mean 4.6";
  EXPECT_TRUE(EMVChiCuadradoCentral(Vector({4.5, 4.5}), v));
  EXPECT_EQ(v, 4) << "halves to even";
  EXPECT_FALSE(EMVChiCuadradoCentral(Vector({-2, 1}), v));
  EXPECT_EQ(v, 1);
}

TEST(MaximumLikelihood, GammaWithoutVarianceStopsAtItsStart) {
  // Every vertex of the first simplex has a parameter below 1e-12.
  prueba::UiDePrueba ui;
  double lambda = 1, r = 1;
  EXPECT_FALSE(EMVGamma(Vector({2, 2, 2}), lambda, r));
  EXPECT_EQ(lambda, 0);
  EXPECT_EQ(r, 0);
}

TEST(MaximumLikelihood, GumbelLeavesOutAMissingValue) {
  prueba::UiDePrueba ui;
  TvectorReal conFaltante = Gumbel();
  conFaltante.Setvalue(conFaltante.Count() + 1, NA);
  double a = 0, b = 0, a2 = 0, b2 = 0;
  ASSERT_TRUE(EMVGumbel(Gumbel(), a, b));
  ASSERT_TRUE(EMVGumbel(conFaltante, a2, b2));
  EXPECT_EQ(a2, a);
  EXPECT_EQ(b2, b);
}

TEST(MaximumLikelihood, WeibullWeighsByFrequency) {
  prueba::UiDePrueba ui;
  const TvectorReal x = Weibull();
  double a = 0, b = 0;
  ASSERT_TRUE(EMVWeibull(x, a, b));
  // Doubling every frequency doubles the log-likelihood, which the simplex's comparisons
  // and its relative tolerance do not see.
  TvectorReal doble = x;
  for (int i = 1; i <= doble.Count(); ++i) doble.SetFreq(i, 2);
  double a2 = 0, b2 = 0;
  ASSERT_TRUE(EMVWeibull(doble, a2, b2));
  EXPECT_EQ(a2, a);
  EXPECT_EQ(b2, b);
  // Frequency 3 on the first value is that value three times.
  TvectorReal pesado = x;
  pesado.SetFreq(1, 3);
  TvectorReal repetido = x;
  repetido.Setvalue(x.Count() + 1, x.Getvalue(1));
  repetido.Setvalue(x.Count() + 2, x.Getvalue(1));
  double ap = 0, bp = 0, ar = 0, br = 0;
  ASSERT_TRUE(EMVWeibull(pesado, ap, bp));
  ASSERT_TRUE(EMVWeibull(repetido, ar, br));
  EXPECT_NEAR(ap, ar, 1e-6);
  EXPECT_NEAR(bp, br, 1e-6);
  EXPECT_GT(std::fabs(ap - a), 1e-3) << "the weight changes the fit";
}

TEST(MaximumLikelihood, StartingValuesWithoutTheirOperands) {
  prueba::UiDePrueba ui;
  // Variance 1: 2 var / (var - 1) has no value and the degrees of freedom start at 2.
  int v = 0;
  EXPECT_TRUE(EMVTStudent(Vector({-1, 0, 1}), v));
  EXPECT_GE(v, 1);
  // Variance equal to the mean: the size starts at 1e-12.
  double m = 0, k = 0;
  EMVNegativeBinomial(Vector({1, 3}), m, k);
  EXPECT_TRUE(std::isfinite(m));
  EXPECT_TRUE(std::isfinite(k));
  // A constant sample has no Pareto shape to start from: no estimate.
  double x0 = 0, theta = 0;
  EXPECT_FALSE(EMVPareto(Vector({3, 3, 3}), x0, theta));
  EXPECT_EQ(x0, 3);
}

TEST(MaximumLikelihood, ShowsTheMinimisersWindowDuringTheSearch) {
  prueba::UiDePrueba ui;
  double a = 0, b = 0;
  EMVBeta(Beta(), a, b);
  const auto& registro = ui.ui.progreso;
  const auto encontrado = [&](const std::string& linea) {
    return std::find(registro.begin(), registro.end(), linea) != registro.end();
  };
  EXPECT_TRUE(encontrado("FijarTitulo(Neldel-Mead (down hill simplex))"));
  EXPECT_TRUE(encontrado("FijarRango(1,0,100)"));
  EXPECT_TRUE(encontrado("Mostrar()"));
  EXPECT_EQ(registro.back(), "Ocultar()");
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

}  // namespace maximum_likelihood_test
}  // namespace corvana

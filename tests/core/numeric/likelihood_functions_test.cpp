#include "core/numeric/likelihood_functions.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "tests/core/numeric/real_vector_test_support.h"
#include "tests/core/numeric/valores_de_r.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace likelihood_functions_test {

using prueba::NA;
using prueba::Vector;

template <class F>
double LogVerosimilitud(const TvectorReal& muestra, std::initializer_list<double> parametros) {
  F f;
  f.CargarMuestra(muestra);
  return static_cast<double>(f.Evaluar(Vector(parametros)));
}

TEST(Likelihoods, AgreeWithRWeightedByFrequency) {
  // Each sample holds a missing value, and some a value outside the law's support: neither
  // takes part. The laws built on the log-gamma function carry its 1e-10.
  prueba::UiDePrueba ui;
  const auto cuentas = [](std::initializer_list<double> x) { return Vector(x, {1, 2, 3, 4}); };
  const auto pesos = [](std::initializer_list<double> x) { return Vector(x, {1, 2, 1, 5}); };
  prueba::CompararConR(
      {
          {"sum(c(1,2,3)*dbinom(c(0,2,3),5,.4,log=TRUE))",
           LogVerosimilitud<TBinomialFunciondeVerosimitud>(cuentas({0, 2, 3, NA}), {5, 0.4}),
           -9.08288965341563, 1e-12},
          {"sum(c(1,2,3)*dbinom(c(0,2,3),5,.4,log=TRUE)), n given as 5.4",
           LogVerosimilitud<TBinomialFunciondeVerosimitud>(cuentas({0, 2, 3, NA}), {5.4, 0.4}),
           -9.08288965341563, 1e-12},
          {"sum(c(2,1,1)*dnbinom(c(0,2,5),size=1.5,mu=2.5,log=TRUE))",
           LogVerosimilitud<TNegativeBinomialFunciondeVerosimitud>(
               Vector({0, 2, 5, NA}, {2, 1, 1, 3}), {2.5, 1.5}),
           -7.55053970865779, 1e-9},
          {"sum(c(1,3,1)*dgamma(c(0.5,1.5,3),rate=1.2,shape=2.2,log=TRUE))",
           LogVerosimilitud<TgammaFunciondeVerosimitud>(Vector({0.5, 1.5, 3, -1, NA}, {1, 3, 1, 2}),
                                                        {1.2, 2.2}),
           -6.1329676903005, 1e-9},
          {"sum(c(1,2,1)*dbeta(c(0.2,0.5,0.9),2,3,log=TRUE))",
           LogVerosimilitud<TBetaFunciondeVerosimitud>(pesos({0.2, 0.5, 0.9, 1.5}), {2, 3}),
           -0.985512200916108, 1e-9},
          {"sum(c(1,2,1)*dweibull(c(0.5,1.5,3),shape=1.5,scale=2,log=TRUE))",
           LogVerosimilitud<TWeibullFunciondeVerosimitud>(pesos({0.5, 1.5, 3, -1}), {1.5, 2}),
           -5.18998040152881, 1e-12},
          {"z<-(c(-1,0.5,2)-0.5)/1.3; sum(c(1,2,1)*-(z+exp(-z)+log(1.3)))",
           LogVerosimilitud<TGumbelFunciondeVerosimitud>(pesos({-1, 0.5, 2, NA}), {0.5, 1.3}),
           -6.53524152739698, 1e-12},
          {"sum(c(1,2,1)*(log(2.5)+2.5*log(1.5)-3.5*log(c(2,3,5))))",
           LogVerosimilitud<TParetoFunciondeVerosimitud>(pesos({2, 3, 5, NA}), {1.5, 2.5}),
           -8.02951983757766, 1e-12},
          {"an observation at the location enters: "
           "sum(c(1,2,1)*(log(2.5)+2.5*log(2)-3.5*log(c(2,3,5))))",
           LogVerosimilitud<TParetoFunciondeVerosimitud>(pesos({2, 3, 5, NA}), {2, 2.5}),
           -5.15269911305985, 1e-12},
          {"sum(c(1,2,1)*dt(c(-1,0.3,2),3.5,log=TRUE))",
           LogVerosimilitud<TTstudentFunciondeVerosimitud>(pesos({-1, 0.3, 2, NA}), {3.5}),
           -6.35241849879725, 1e-9},
          {"sum(c(1,2,1)*df(c(0.5,1.2,3),4,7,log=TRUE))",
           LogVerosimilitud<TFSnedecorFunciondeVerosimitud>(pesos({0.5, 1.2, 3, NA}), {4, 7, 0}),
           -5.29767774843629, 1e-9},
          {"noncentrality L is R's ncp/2: sum(c(1,2,1)*df(c(0.5,1.2,3),4,7,ncp=1.6,log=TRUE))",
           LogVerosimilitud<TFSnedecorFunciondeVerosimitud>(pesos({0.5, 1.2, 3, NA}), {4, 7, 0.8}),
           -5.140247064001, 1e-9},
      },
      ui.ui);
}

TEST(Likelihoods, RejectTrialsOutsideTheRegionOrWithAnImpossibleObservation) {
  prueba::UiDePrueba ui;
  const TvectorReal cuentas = Vector({0, 2, 3});
  const TvectorReal positivos = Vector({0.5, 1.5, 3});
  struct Caso {
    const char* que;
    double valor;
  };
  const std::vector<Caso> casos = {
      {"binomial n rounds to 0",
       LogVerosimilitud<TBinomialFunciondeVerosimitud>(cuentas, {0.4, 0.5})},
      {"binomial theta below 1e-12",
       LogVerosimilitud<TBinomialFunciondeVerosimitud>(cuentas, {5, 1e-13})},
      {"binomial theta above 1 - 1e-12",
       LogVerosimilitud<TBinomialFunciondeVerosimitud>(cuentas, {5, 1 - 1e-13})},
      {"binomial n below a count",
       LogVerosimilitud<TBinomialFunciondeVerosimitud>(cuentas, {2, 0.5})},
      {"negative binomial mean below 1",
       LogVerosimilitud<TNegativeBinomialFunciondeVerosimitud>(cuentas, {0.9, 2})},
      {"negative binomial size below 1e-12",
       LogVerosimilitud<TNegativeBinomialFunciondeVerosimitud>(cuentas, {2, 1e-13})},
      {"gamma rate", LogVerosimilitud<TgammaFunciondeVerosimitud>(positivos, {1e-13, 2})},
      {"gamma shape", LogVerosimilitud<TgammaFunciondeVerosimitud>(positivos, {1, 0})},
      {"gamma observation 0 has density 0",
       LogVerosimilitud<TgammaFunciondeVerosimitud>(Vector({0, 1}), {1, 2})},
      {"beta", LogVerosimilitud<TBetaFunciondeVerosimitud>(Vector({0.5}), {1, -1})},
      {"weibull", LogVerosimilitud<TWeibullFunciondeVerosimitud>(positivos, {0, 1})},
      {"pareto location", LogVerosimilitud<TParetoFunciondeVerosimitud>(positivos, {1e-13, 1})},
      {"pareto observation below the location",
       LogVerosimilitud<TParetoFunciondeVerosimitud>(positivos, {1, 1})},
      {"t degrees of freedom below 1",
       LogVerosimilitud<TTstudentFunciondeVerosimitud>(positivos, {0.9})},
      {"F n1 below 1", LogVerosimilitud<TFSnedecorFunciondeVerosimitud>(positivos, {0.5, 3, 0})},
      {"F n2 below 1", LogVerosimilitud<TFSnedecorFunciondeVerosimitud>(positivos, {3, 0.5, 0})},
      {"F negative noncentrality",
       LogVerosimilitud<TFSnedecorFunciondeVerosimitud>(positivos, {3, 3, -0.5})},
  };
  for (const auto& c : casos) EXPECT_EQ(c.valor, MissingValue) << c.que;
}

TEST(Likelihoods, GumbelRaisesATinyScaleAndIsNeverRejected) {
  prueba::UiDePrueba ui;
  const TvectorReal x = Vector({1, 1});
  EXPECT_EQ(LogVerosimilitud<TGumbelFunciondeVerosimitud>(x, {1, -5}),
            LogVerosimilitud<TGumbelFunciondeVerosimitud>(x, {1, 1e-9}));
  EXPECT_GT(LogVerosimilitud<TGumbelFunciondeVerosimitud>(x, {1, 0}), MissingValue);
}

TEST(Likelihoods, KeepOnlyTheValidValuesOfTheSample) {
  TBetaFunciondeVerosimitud f;
  f.CargarMuestra(Vector({0.2, NA, 0.7}, {3, 9, 4}));
  ASSERT_EQ(f.M.GetColumns(), 1);
  ASSERT_EQ(f.M.GetRows(), 2);
  EXPECT_EQ(f.M.Getvalue(2, 1), 0.7);
  EXPECT_EQ(f.M.GetCol(1).GetFreq(2), 4);
}

}  // namespace likelihood_functions_test
}  // namespace corvana

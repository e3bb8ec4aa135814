// Regression mode against R's lm, summary.lm, vcov, AIC and BIC: coefficients and their
// standard errors, covariances on the standardized scale, VIF, Mallows' Cp, hypothesis sums of
// squares, weighted fits, fits without constant, pure error and lack of fit; and the edge
// cases of the estimation: no error degrees of freedom, a perfect fit, a constant regressor
// without constant, and a singular design.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/analysis_operator.h"
#include "stats/models/linear_model.h"
#include "tests/stats/models/linear_model_reference.h"
#include "tests/stats/models/linear_model_test_support.h"

namespace corvana {
namespace linear_model_regression_test {

namespace ref = prueba::referencia_modelo_lineal;

// Fits small regressions through the model object and compares its results with stored reference
// values or with facts known from the data. Each test loads regressors, response and optional
// weights with prueba::Llenar, calls EstimarMC and only then reads the getters. Coefficients count
// from 1, and with a constant the first one is the constant. FBetas holds coefficients in the
// units of the data and FBeta those on the standardized scale, which the hypothesis tests use.
// Where a quantity cannot be computed, EsValido is mostly what tells a missing value from a
// number.
constexpr double kRel = 1e-10;

// Relative above 1 and absolute below it: a reference of 29 allows 2.9e-9 and one of 0.001 allows
// 1e-10.
void Cerca(double x, double r) { EXPECT_NEAR(x, r, kRel * std::max(1.0, std::fabs(r))); }

class Regresion : public ::testing::Test {
 protected:
  // Declared before m, which takes its address: members are constructed in declaration order and
  // destroyed in reverse.
  TOperGen op;
  TLinearRegressionModel m{&op};
};

TEST_F(Regresion, MultipleRegressionAgainstLm) {
  prueba::Llenar(m, {ref::X1, ref::X2, ref::X3}, ref::Y, true);
  ASSERT_TRUE(m.EstimarMC());
  for (int j = 1; j <= 4; ++j) {
    Cerca(m.FBetas.Getvalue(j), ref::Beta[static_cast<std::size_t>(j - 1)]);
    Cerca(m.GetEEBetas(j), ref::EE[static_cast<std::size_t>(j - 1)]);
    for (int i = 1; i <= 4; ++i)
      Cerca(m.GetCovar(i, j), ref::CovarEstandarizada[static_cast<std::size_t>((j - 1) * 4 + i - 1)]);
  }
  // The constant has no VIF, so the reference lists for VIF and Cp start at the second
  // coefficient, hence j - 2.
  EXPECT_FALSE(EsValido(m.GetVIF(1)));
  for (int j = 2; j <= 4; ++j) {
    Cerca(m.GetVIF(j), ref::VIF[static_cast<std::size_t>(j - 2)]);
    Cerca(m.GetCpMallows(j), ref::Cp[static_cast<std::size_t>(j - 2)]);
  }
  Cerca(m.AIC(), ref::AICModelo);
  Cerca(m.BIC(), ref::BICModelo);
  Cerca(std::sqrt(m.GetCME()), ref::Sigma);
  Cerca(m.GetSCM() / m.GetSCT(), ref::R2);
  // 30 cases with a constant: 29 = 3 for the slopes + 26 for the error.
  EXPECT_EQ(m.GetGlT(), 29);
  EXPECT_EQ(m.GetGLSCM(), 3);
  EXPECT_EQ(m.GetGLSCE(), 26);
}

// Equal standardized slopes, written with a row that repeats another: the generalized
// inverse takes over and the rank is the degrees of freedom.
TEST_F(Regresion, HypothesisWithDependentRows) {
  prueba::Llenar(m, {ref::X1, ref::X2, ref::X3}, ref::Y, true);
  ASSERT_TRUE(m.EstimarMC());
  TMatrizdeHipotesis H;
  H.dim(3, 4);
  H.SetToZero();
  // Row 1 compares coefficients 2 and 3, row 2 is twice row 1 and row 3 compares coefficients 3
  // and 4. Three rows of rank 2 give gl = 2 below.
  H.Setvalue(1, 2, 1);
  H.Setvalue(1, 3, -1);
  H.Setvalue(2, 2, 2);
  H.Setvalue(2, 3, -2);
  H.Setvalue(3, 3, 1);
  H.Setvalue(3, 4, -1);
  EXPECT_EQ(H.rotulo.size(), 4u);
  double sc = 0;
  int gl = 0;
  m.Hipotesis(H, nullptr, m.FBeta, m.FInvXprimaX, sc, gl);
  EXPECT_EQ(gl, 2);
  Cerca(sc, ref::SCPendientesIguales);
}

TEST_F(Regresion, WeightedFitAgainstLmWeights) {
  prueba::Llenar(m, {ref::X1, ref::X2}, ref::Y, true, ref::Pesos);
  ASSERT_TRUE(m.EstimarMC());
  for (int j = 1; j <= 3; ++j) {
    Cerca(m.FBetas.Getvalue(j), ref::BetaPonderado[static_cast<std::size_t>(j - 1)]);
    Cerca(m.GetEEBetas(j), ref::EEPonderado[static_cast<std::size_t>(j - 1)]);
  }
  Cerca(std::sqrt(m.GetCME()), ref::SigmaPonderado);
}

TEST_F(Regresion, WithoutConstant) {
  prueba::Llenar(m, {ref::X1, ref::X3}, ref::Y, false);
  ASSERT_TRUE(m.EstimarMC());
  for (int j = 1; j <= 2; ++j) {
    Cerca(m.FBetas.Getvalue(j), ref::BetaSinConstante[static_cast<std::size_t>(j - 1)]);
    Cerca(m.GetEEBetas(j), ref::EESinConstante[static_cast<std::size_t>(j - 1)]);
  }
  // Without a constant no degree of freedom goes to the mean, so the total is 30 and not 29; the
  // sums of squares in R² are about 0.
  EXPECT_EQ(m.GetGlT(), 30);
  Cerca(m.GetSCM() / m.GetSCT(), ref::R2SinConstante);
  EXPECT_TRUE(EsValido(m.GetVIF(1)));
}

TEST_F(Regresion, PureErrorAndLackOfFit) {
  prueba::Llenar(m, {ref::XFalta}, ref::YFalta, true);
  // Cases with the same group number count as replicates. The groups are set before EstimarMC, and
  // the x value itself serves as the number, so equal x values share a group.
  m.Fgrupo.dim(static_cast<int>(ref::XFalta.size()));
  for (std::size_t i = 0; i < ref::XFalta.size(); ++i)
    m.Fgrupo.Setvalue(static_cast<int>(i) + 1, static_cast<int>(ref::XFalta[i]));
  ASSERT_TRUE(m.EstimarMC());
  Cerca(m.GetSCErrorPuro(), ref::SCErrorPuro);
  EXPECT_EQ(m.FGLErrorPuro, ref::GLErrorPuro);
  Cerca(m.GetSCLOF(), ref::SCFaltaDeAjuste);
  EXPECT_EQ(m.GETGLLOF(), ref::GLFaltaDeAjuste);
  Cerca(m.GetCMLOF(), ref::SCFaltaDeAjuste / ref::GLFaltaDeAjuste);
  Cerca(m.GetCMErrorPuro(), ref::SCErrorPuro / ref::GLErrorPuro);
}

TEST_F(Regresion, NoReplicatesNoPureError) {
  prueba::Llenar(m, {ref::X1}, ref::Y, true);
  m.Fgrupo.dim(30);
  // Each case is its own group, so pure error has no degrees of freedom; it is reported as
  // missing, and so is the lack of fit derived from it.
  for (int i = 1; i <= 30; ++i) m.Fgrupo.Setvalue(i, i);
  ASSERT_TRUE(m.EstimarMC());
  EXPECT_FALSE(EsValido(m.GetSCErrorPuro()));
  EXPECT_FALSE(EsValido(m.GetCMErrorPuro()));
  EXPECT_FALSE(EsValido(m.GetSCLOF()));
}

TEST_F(Regresion, NoErrorDegreesOfFreedom) {
  // Three cases and three coefficients: 3 - 3 = 0. The error sum of squares must be exactly 0, not
  // a rounding residue, and the mean square 0 and not 0 / 0.
  prueba::Llenar(m, {{1, 2, 4}, {3, 1, 2}}, {5, 7, 2}, true);
  ASSERT_TRUE(m.EstimarMC());
  EXPECT_EQ(m.GetGLSCE(), 0);
  EXPECT_EQ(m.GetSCE(), 0);
  EXPECT_EQ(m.GetCME(), 0);
}

TEST_F(Regresion, PerfectFit) {
  // The response is exactly 2 + 3x, as in 5 = 2 + 3 * 1 and 17 = 2 + 3 * 5.
  prueba::Llenar(m, {{1, 2, 3, 4, 5}}, {5, 8, 11, 14, 17}, true);
  ASSERT_TRUE(m.EstimarMC());
  Cerca(m.FBetas.Getvalue(1), 2);
  Cerca(m.FBetas.Getvalue(2), 3);
  // With no residual variance the log-likelihood is unbounded; the two criteria answer
  // differently, AIC with 0 and BIC with a missing value.
  EXPECT_EQ(m.AIC(), 0);
  EXPECT_FALSE(EsValido(m.BIC()));
}

// Without constant a regressor of standard deviation 0 keeps its scale: its sd is taken as 1.
TEST_F(Regresion, ConstantRegressorWithoutConstant) {
  prueba::Llenar(m, {{3, 3, 3, 3, 3}, {1, 2, 3, 5, 4}}, {7, 8, 10, 13, 11}, false);
  ASSERT_TRUE(m.EstimarMC());
  EXPECT_EQ(m.xdesvios.Getvalue(1), 1);
  // Dividing by a standard deviation of 1 changes nothing, so both scales give the same
  // coefficient.
  EXPECT_DOUBLE_EQ(m.FBetas.Getvalue(1), m.FBeta.Getvalue(1));
}

TEST_F(Regresion, SingularDesign) {
  // The second regressor is twice the first, so X'X has no inverse.
  prueba::Llenar(m, {ref::X1, [] {
                       std::vector<double> doble;
                       for (double x : ref::X1) doble.push_back(2 * x);
                       return doble;
                     }()},
                 ref::Y, true);
  EXPECT_FALSE(m.EstimarMC());
  EXPECT_FALSE(EsValido(m.GetEEBetas(2)));
  EXPECT_FALSE(EsValido(m.GetCovar(2, 2)));
  EXPECT_FALSE(EsValido(m.GetVIF(2)));
  // Unlike the getters above, Cp answers 0 here and not a missing value.
  EXPECT_EQ(m.GetCpMallows(2), 0);
  TStatMatrix H;
  H.dim(1, 3);
  H.SetToZero();
  H.Setvalue(1, 2, 1);
  double sc = 0;
  // Starts at 7 so that the final 0 can only have been written by Hipotesis.
  int gl = 7;
  m.Hipotesis(H, nullptr, m.FBeta, m.FInvXprimaX, sc, gl);
  EXPECT_FALSE(EsValido(sc));
  EXPECT_EQ(gl, 0);
}

}  // namespace linear_model_regression_test
}  // namespace corvana

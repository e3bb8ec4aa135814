// The case statistics of a fitted regression against R's hatvalues, rstandard, rstudent,
// cooks.distance and predict, on an ordinary fit with a row left out for its missing
// response and on a weighted fit; and the cases where a statistic does not exist.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/student_t_distribution.h"
#include "stats/models/linear_model.h"
#include "tests/stats/models/linear_model_test_support.h"
#include "tests/stats/models/regression_diagnostics_reference.h"

namespace corvana {
namespace regression_diagnostics_test {

namespace ref = prueba::referencia_diagnosticos;

void Cerca(double x, double r, const char* que, int i) {
  EXPECT_NEAR(x, r, 1e-10 * std::max(1.0, std::fabs(r))) << que << " case " << i;
}

// The reference values of one fit, as the R script writes them.
struct Referencia {
  const std::vector<double>& predicho;
  const std::vector<double>& residuo;
  const std::vector<double>& leverage;
  const std::vector<double>& rs;
  const std::vector<double>& rexs;
  const std::vector<double>& cook;
  double ecmp;
  const std::vector<double>& icInferior;
  const std::vector<double>& icSuperior;
  const std::vector<double>& ipInferior;
  const std::vector<double>& ipSuperior;
};

// Every statistic of every case of positive weight; the limits within 1e-6 of their
// half-width, the precision of the t quantile.
void CompararConR(TLinearRegressionModel& m, const Referencia& r) {
  const double q = InverseTStudentDFunction(0.975, m.GetGLSCE());
  for (int i = 1; i <= static_cast<int>(r.predicho.size()); ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    Cerca(m.GetYPredicho(i) + m.Ycentro, r.predicho[k], "predicted", i);
    Cerca(m.GetResidual(i), r.residuo[k], "residual", i);
    Cerca(m.GetLeverage(i), r.leverage[k], "leverage", i);
    Cerca(m.Getrs(i), r.rs[k], "rstandard", i);
    Cerca(m.Getrexs(i), r.rexs[k], "rstudent", i);
    Cerca(m.GetCook(i), r.cook[k], "cooks.distance", i);
    const double ic = (r.icSuperior[k] - r.icInferior[k]) / 2;
    const double ip = (r.ipSuperior[k] - r.ipInferior[k]) / 2;
    EXPECT_NEAR(m.GetICDown(i, q) + m.Ycentro, r.icInferior[k], 1e-6 * ic) << i;
    EXPECT_NEAR(m.GetICUp(i, q) + m.Ycentro, r.icSuperior[k], 1e-6 * ic) << i;
    EXPECT_NEAR(m.GetIPDown(i, q) + m.Ycentro, r.ipInferior[k], 1e-6 * ip) << i;
    EXPECT_NEAR(m.GetIPUp(i, q) + m.Ycentro, r.ipSuperior[k], 1e-6 * ip) << i;
  }
  Cerca(m.JackknifeCME(), r.ecmp, "deleted-residual mean square", 0);
}

class Diagnosticos : public ::testing::Test {
 protected:
  TOperGen op;
  TLinearRegressionModel m{&op};
};

// A 21st row without response stays in the model with weight 0: it gets its predicted
// value and leverage (x0'(X'X)⁻¹x0), and no residual statistic.
TEST_F(Diagnosticos, OrdinaryFitAgainstR) {
  std::vector<double> y = ref::Y;
  y.push_back(MissingValue);
  std::vector<double> w(ref::Y.size(), 1.0);
  w.push_back(0);
  prueba::Llenar(m, {ref::X1, ref::X2}, y, true, w);
  ASSERT_TRUE(m.EstimarMC());
  CompararConR(m, {ref::Predicho, ref::Residuo, ref::Leverage, ref::RS, ref::REXS, ref::Cook,
                   ref::ECMP, ref::ICInferior, ref::ICSuperior, ref::IPInferior, ref::IPSuperior});
  Cerca(m.GetYPredicho(21) + m.Ycentro, ref::PredichoExcluido, "predicted", 21);
  Cerca(m.GetLeverage(21), ref::LeverageExcluido, "leverage", 21);
  const double q = InverseTStudentDFunction(0.975, m.GetGLSCE());
  EXPECT_NEAR(m.GetICUp(21, q) + m.Ycentro, ref::ICSuperiorExcluido, 1e-5);
  for (double v :
       {m.GetResidual(21), m.Getrs(21), m.Getrexs(21), m.GetCook(21), m.GetRParcial(21, 2)})
    EXPECT_FALSE(EsValido(v));
}

// The weighted leverage includes the case weight, as hatvalues does: rstandard at x = 7 is
// 1.849 and the upper confidence limit 7.510 (without the weight they would be 1.354 and
// 7.324).
TEST_F(Diagnosticos, WeightedFitAgainstR) {
  prueba::Llenar(m, {ref::XPonderado}, ref::YPonderado, true, ref::Pesos);
  m.FMinimosCuadradosPonderados = true;
  ASSERT_TRUE(m.EstimarMC());
  CompararConR(
      m, {ref::PonderadoPredicho, ref::PonderadoResiduo, ref::PonderadoLeverage, ref::PonderadoRS,
          ref::PonderadoREXS, ref::PonderadoCook, ref::PonderadoECMP, ref::PonderadoICInferior,
          ref::PonderadoICSuperior, ref::PonderadoIPInferior, ref::PonderadoIPSuperior});
  const double q = InverseTStudentDFunction(0.975, m.GetGLSCE());
  EXPECT_NEAR(m.Getrs(7), 1.849, 5e-4);
  EXPECT_NEAR(m.GetICUp(7, q) + m.Ycentro, 7.510, 5e-4);
}

// Leverages come from R⁻¹ of the solve and are never negative, also on a design whose
// normal equations would lose most digits (x and x² far from the origin).
TEST_F(Diagnosticos, LeveragesSumToTheParameters) {
  std::vector<double> x, x2, y;
  for (int i = 0; i < 30; ++i) {
    x.push_back(1e4 + i);
    x2.push_back((1e4 + i) * (1e4 + i));
    y.push_back(std::sin(i) + 0.01 * i);
  }
  prueba::Llenar(m, {x, x2}, y, true);
  ASSERT_TRUE(m.EstimarMC());
  double suma = 0;
  for (int i = 1; i <= 30; ++i) {
    EXPECT_GE(m.GetLeverage(i), 0);
    suma += m.GetLeverage(i);
  }
  EXPECT_NEAR(suma, 3, 1e-9);
}

// Case 5 alone decides the indicator d: leverage 1, and no studentized residual or Cook's
// distance; case 3 lies on the fitted line: 0 for both; the partial residual is xβ + e.
TEST_F(Diagnosticos, LeverageOneAndPerfectlyFittedCases) {
  prueba::Llenar(m, {{1, 2, 3, 4, 5}, {0, 0, 0, 0, 1}}, {1.1, 2.3, 2.9, 4.2, 7}, true);
  ASSERT_TRUE(m.EstimarMC());
  EXPECT_NEAR(m.GetLeverage(5), 1, 1e-12);
  EXPECT_FALSE(EsValido(m.Getrs(5)));
  EXPECT_FALSE(EsValido(m.Getrexs(5)));
  EXPECT_FALSE(EsValido(m.GetCook(5)));
  EXPECT_TRUE(EsValido(m.Getrs(4)));

  prueba::Llenar(m, {{1, 2, 3, 4, 5}}, {1, 3, 3, 3, 5}, true);
  ASSERT_TRUE(m.EstimarMC());
  EXPECT_EQ(m.Getrs(3), 0);
  EXPECT_EQ(m.Getrexs(3), 0);
  EXPECT_EQ(m.GetCook(3), 0);
  EXPECT_NE(m.Getrs(1), 0);
  EXPECT_DOUBLE_EQ(m.GetRParcial(2, 2),
                   m.FX.Getvalue(2, 2) * m.FBeta.Getvalue(2) + m.GetResidual(2));
  EXPECT_FALSE(EsValido(m.GetRParcial(2, 3)));
}

// Without error degrees of freedom there is no error variance: every residual counts as 0
// and nothing is divided by it; the deleted-residual mean square does not exist.
TEST_F(Diagnosticos, NoErrorDegreesOfFreedom) {
  prueba::Llenar(m, {{1, 2, 4}, {3, 1, 2}}, {5, 7, 2}, true);
  ASSERT_TRUE(m.EstimarMC());
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(EsValido(m.Getrs(i)));  // every case has leverage 1
    EXPECT_FALSE(EsValido(m.GetCook(i)));
  }
  EXPECT_FALSE(EsValido(m.JackknifeCME()));

  // One error degree of freedom: studentized residuals exist, the external ones do not.
  prueba::Llenar(m, {{1, 2, 4}}, {5, 7, 2}, true);
  ASSERT_TRUE(m.EstimarMC());
  EXPECT_TRUE(EsValido(m.Getrs(1)));
  EXPECT_FALSE(EsValido(m.Getrexs(1)));
}

TEST_F(Diagnosticos, NothingBeforeEstimation) {
  prueba::Llenar(m, {{1, 2, 3}}, {1, 2, 4}, true);
  EXPECT_FALSE(EsValido(m.GetLeverage(1)));
  EXPECT_FALSE(EsValido(m.GetYPredicho(1)));
  EXPECT_FALSE(EsValido(m.GetCook(1)));
  EXPECT_FALSE(EsValido(m.JackknifeCME()));
}

}  // namespace regression_diagnostics_test
}  // namespace corvana

// The fixed results that the continuous distributions give at their guards: bad
// parameters, probabilities at or outside [0, 1], values outside the support.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/continuous_distributions.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace distribution_guards_test {

using prueba::UiDePrueba;

// One row of the table: a call held back in a callable, and the value it has to give. The rows are
// built as aggregates, so the order label, lambda, result is part of the contract with the table
// below.
struct Guarda {
  // Text of the call, shown in the trace of a failing row. A std::function cannot be printed, so
  // this label is what identifies the row, and it has to be kept in step with the lambda by hand.
  // It may carry a remark, as in the rows that end in "no bracket".
  const char* llamada;
  // Run in the loop and not while the table is built, so that the row's trace is already in place
  // when the call happens. The lambdas capture nothing: their arguments are literals or M, a
  // namespace constant that needs no capture.
  std::function<double()> f;
  double esperado;  // compared exactly
};

// The result for a parameter out of range, such as a standard deviation of 0, and also an argument
// in the rows marked Missing. The rows are compared with ==, which a NaN never satisfies, so they
// rely on MissingValue being an ordinary number.
constexpr double M = MissingValue;
// A large finite number, not the IEEE infinity, that several quantiles give for the probability 1.
// A quantile that returned a real infinity would fail its row.
constexpr double Inf = 1e30;

// The guards do not follow one rule across the families, and the rows pin the differences down.
// For the probability 1.5 the exponential quantile gives Inf, the gamma quantile M and the F
// quantile 0. For the probability 0 the normal quantile gives M, the gamma quantile 0 and the
// Pareto quantile 2, its lower end. Code that moves these checks into a shared helper has to keep
// each family's own answer.
TEST(GuardasDeLasDistribuciones, DanSusResultadosFijosSinMensajes) {
  // Has to exist before the calls start, as it collects the messages that the last check looks at.
  UiDePrueba ui;
  // Some rows fix the order or the reach of a check. BetaDensityFunction(1, -1, 2) is 0 but (0.5,
  // -1, 2) is M, so the ends of the support win over a bad parameter. GammaDFunction(1e-13, 1, 2)
  // is exactly 0, though rate 1 and shape 2 would give about 5e-27, so a tiny positive value
  // counts as the edge. In the "no bracket" rows no F reaches 1.5, so F(y) - 1.5 has no sign
  // change to search for.
  const std::vector<Guarda> casos{
      {"UniformDFunction(3, 2, 2)", [] { return UniformDFunction(3, 2, 2); }, M},
      {"InverseUniformDFunction(1.2, 0, 1)", [] { return InverseUniformDFunction(1.2, 0, 1); }, M},
      {"InverseUniformDFunction(-0.1, 0, 1)", [] { return InverseUniformDFunction(-0.1, 0, 1); },
       M},
      {"NormalDFunction(0, 0, 1)", [] { return NormalDFunction(0, 0, 1); }, 0.5},
      {"NormalDFunction(3, 3, 7)", [] { return NormalDFunction(3, 3, 7); }, 0.5},
      {"NormalDFunction(Missing, 0, 1)", [] { return NormalDFunction(M, 0, 1); }, M},
      {"NormalDFunction(1, 0, 0)", [] { return NormalDFunction(1, 0, 0); }, M},
      {"NormalDensityFunction(1, 0, -1)", [] { return NormalDensityFunction(1, 0, -1); }, M},
      {"InverseNormalDFunction(0, 0, 1)", [] { return InverseNormalDFunction(0, 0, 1); }, M},
      {"InverseNormalDFunction(1, 0, 1)", [] { return InverseNormalDFunction(1, 0, 1); }, M},
      {"InverseNormalDFunction(0.5, 0, 0)", [] { return InverseNormalDFunction(0.5, 0, 0); }, M},
      {"ChiSquareDFunction(3, 0, 0)", [] { return ChiSquareDFunction(3, 0, 0); }, M},
      {"ChiSquareDFunction(3, 3, -1)", [] { return ChiSquareDFunction(3, 3, -1); }, M},
      {"ChiSquareDFunction(0, 3, 0)", [] { return ChiSquareDFunction(0, 3, 0); }, 0},
      {"ChiSquareDFunction(-2, 3, 1.5)", [] { return ChiSquareDFunction(-2, 3, 1.5); }, 0},
      {"ChiSquareDFunction(401, 4, 0)", [] { return ChiSquareDFunction(401, 4, 0); }, 1},
      {"ChiSquareDensityFunction(0, 3, 2)", [] { return ChiSquareDensityFunction(0, 3, 2); }, 0},
      {"InverseChiSquareDFunction(0.5, 0, 0)", [] { return InverseChiSquareDFunction(0.5, 0, 0); },
       M},
      {"InverseChiSquareDFunction(1.5, 3, 0): no bracket",
       [] { return InverseChiSquareDFunction(1.5, 3, 0); }, M},
      {"tStudentDFunction(0, 1)", [] { return tStudentDFunction(0, 1); }, 0.5},
      {"tStudentDFunction(0, 7)", [] { return tStudentDFunction(0, 7); }, 0.5},
      {"tStudentDFunction(0, 200)", [] { return tStudentDFunction(0, 200); }, 0.5},
      {"InverseTStudentDFunction(0.5, 0)", [] { return InverseTStudentDFunction(0.5, 0); }, M},
      {"InverseTStudentDFunction(1.5, 5): no bracket",
       [] { return InverseTStudentDFunction(1.5, 5); }, M},
      {"FSnedecorDFunction(0, 3, 10, 0)", [] { return FSnedecorDFunction(0, 3, 10, 0); }, 0},
      {"FSnedecorDensityFunction(-1, 3, 10, 2)",
       [] { return FSnedecorDensityFunction(-1, 3, 10, 2); }, 0},
      {"InverseFSnedecorDFunction(1.5, 3, 10, 0): no bracket",
       [] { return InverseFSnedecorDFunction(1.5, 3, 10, 0); }, 0},
      {"ExponentialDFunction(0, 2)", [] { return ExponentialDFunction(0, 2); }, 0},
      {"ExponentialDensityFunction(-1, 2)", [] { return ExponentialDensityFunction(-1, 2); }, 0},
      {"InverseExponentialDFunction(0, 2)", [] { return InverseExponentialDFunction(0, 2); }, 0},
      {"InverseExponentialDFunction(-0.5, 2)", [] { return InverseExponentialDFunction(-0.5, 2); },
       0},
      {"InverseExponentialDFunction(1, 2)", [] { return InverseExponentialDFunction(1, 2); }, Inf},
      {"InverseExponentialDFunction(1.5, 2)", [] { return InverseExponentialDFunction(1.5, 2); },
       Inf},
      // No bracketing from the empty interval [0, 0], so no message from it either.
      {"InverseExponentialDFunction(0.5, 0)", [] { return InverseExponentialDFunction(0.5, 0); },
       M},
      {"InverseExponentialDFunction(0.5, -1)", [] { return InverseExponentialDFunction(0.5, -1); },
       M},
      {"GammaDFunction(1e-13, 1, 2)", [] { return GammaDFunction(1e-13, 1, 2); }, 0},
      {"GammaDFunction(1, 0, 2)", [] { return GammaDFunction(1, 0, 2); }, M},
      {"GammaDFunction(1, 1, -1)", [] { return GammaDFunction(1, 1, -1); }, M},
      {"GammaDensityFunction(0, 1, 2)", [] { return GammaDensityFunction(0, 1, 2); }, 0},
      {"GammaDensityFunction(1, -1, 2)", [] { return GammaDensityFunction(1, -1, 2); }, M},
      {"InverseGammaDFunction(0, 2, 3)", [] { return InverseGammaDFunction(0, 2, 3); }, 0},
      {"InverseGammaDFunction(1, 2, 3)", [] { return InverseGammaDFunction(1, 2, 3); }, Inf},
      {"InverseGammaDFunction(1.5, 2, 3)", [] { return InverseGammaDFunction(1.5, 2, 3); }, M},
      {"InverseGammaDFunction(-0.1, 2, 3)", [] { return InverseGammaDFunction(-0.1, 2, 3); }, M},
      {"InverseGammaDFunction(0.5, 2, 0)", [] { return InverseGammaDFunction(0.5, 2, 0); }, M},
      {"BetaDensityFunction(0, 2, 3)", [] { return BetaDensityFunction(0, 2, 3); }, 0},
      {"BetaDensityFunction(1, 2, 3)", [] { return BetaDensityFunction(1, 2, 3); }, 0},
      {"BetaDensityFunction(0, 0.5, 0.5)", [] { return BetaDensityFunction(0, 0.5, 0.5); }, 0},
      {"BetaDensityFunction(1, 0.5, 0.5)", [] { return BetaDensityFunction(1, 0.5, 0.5); }, 0},
      {"BetaDensityFunction(1, -1, 2)", [] { return BetaDensityFunction(1, -1, 2); }, 0},
      {"BetaDensityFunction(0.5, -1, 2)", [] { return BetaDensityFunction(0.5, -1, 2); }, M},
      {"BetaDFunction(0, 2, 3)", [] { return BetaDFunction(0, 2, 3); }, 0},
      {"BetaDFunction(1, 2, 3)", [] { return BetaDFunction(1, 2, 3); }, 1},
      {"BetaDFunction(0.5, 0, 3)", [] { return BetaDFunction(0.5, 0, 3); }, M},
      {"InverseBetaDFunction(0, 2, 3)", [] { return InverseBetaDFunction(0, 2, 3); }, 0},
      {"InverseBetaDFunction(1, 2, 3)", [] { return InverseBetaDFunction(1, 2, 3); }, Inf},
      {"InverseBetaDFunction(1.1, 2, 3)", [] { return InverseBetaDFunction(1.1, 2, 3); }, M},
      {"InverseBetaDFunction(0.5, -1, 3)", [] { return InverseBetaDFunction(0.5, -1, 3); }, M},
      {"LogisticDFunction(1, 0, 0)", [] { return LogisticDFunction(1, 0, 0); }, M},
      {"LogisticDensityFunction(1, 0, -2)", [] { return LogisticDensityFunction(1, 0, -2); }, M},
      {"InverseLogisticDFunction(0, 3, 1)", [] { return InverseLogisticDFunction(0, 3, 1); }, 0},
      {"InverseLogisticDFunction(1, 3, 1)", [] { return InverseLogisticDFunction(1, 3, 1); }, Inf},
      {"InverseLogisticDFunction(-0.1, 3, 1)", [] { return InverseLogisticDFunction(-0.1, 3, 1); },
       M},
      {"InverseLogisticDFunction(0.5, 3, 0)", [] { return InverseLogisticDFunction(0.5, 3, 0); },
       M},
      {"GumbelDFunction(1, 0, 0)", [] { return GumbelDFunction(1, 0, 0); }, M},
      {"GumbelDensityFunction(1, 0, -1)", [] { return GumbelDensityFunction(1, 0, -1); }, M},
      {"InverseGumbelDFunction(0, 1, 2)", [] { return InverseGumbelDFunction(0, 1, 2); }, 0},
      {"InverseGumbelDFunction(1, 1, 2)", [] { return InverseGumbelDFunction(1, 1, 2); }, Inf},
      {"InverseGumbelDFunction(2, 1, 2)", [] { return InverseGumbelDFunction(2, 1, 2); }, M},
      {"WeibullDFunction(1e-13, 2, 1)", [] { return WeibullDFunction(1e-13, 2, 1); }, 0},
      {"WeibullDFunction(1, -1, 2)", [] { return WeibullDFunction(1, -1, 2); }, M},
      {"WeibullDensityFunction(0, 2, 1)", [] { return WeibullDensityFunction(0, 2, 1); }, 0},
      {"WeibullDensityFunction(1, 2, 0)", [] { return WeibullDensityFunction(1, 2, 0); }, M},
      {"InverseWeibullDFunction(-0.2, 2, 1)", [] { return InverseWeibullDFunction(-0.2, 2, 1); },
       0},
      {"InverseWeibullDFunction(1e-13, 2, 1)", [] { return InverseWeibullDFunction(1e-13, 2, 1); },
       0},
      {"InverseWeibullDFunction(1, 2, 1)", [] { return InverseWeibullDFunction(1, 2, 1); }, Inf},
      {"InverseWeibullDFunction(1.7, 2, 1)", [] { return InverseWeibullDFunction(1.7, 2, 1); },
       Inf},
      {"InverseWeibullDFunction(Missing, 2, 1)", [] { return InverseWeibullDFunction(M, 2, 1); },
       Inf},
      {"InverseWeibullDFunction(0.5, 0, 1)", [] { return InverseWeibullDFunction(0.5, 0, 1); }, M},
      {"ParetoDFunction(1.5, 2, 3)", [] { return ParetoDFunction(1.5, 2, 3); }, 0},
      {"ParetoDFunction(3, -1, 2)", [] { return ParetoDFunction(3, -1, 2); }, M},
      {"ParetoDensityFunction(2, 2, 3)", [] { return ParetoDensityFunction(2, 2, 3); }, 0},
      {"ParetoDensityFunction(3, 2, 0)", [] { return ParetoDensityFunction(3, 2, 0); }, M},
      {"InverseParetoDFunction(0, 2, 3)", [] { return InverseParetoDFunction(0, 2, 3); }, 2},
      {"InverseParetoDFunction(-0.5, 2, 3)", [] { return InverseParetoDFunction(-0.5, 2, 3); }, 2},
      {"InverseParetoDFunction(1, 2, 3)", [] { return InverseParetoDFunction(1, 2, 3); }, Inf},
      {"InverseParetoDFunction(Missing, 2, 3)", [] { return InverseParetoDFunction(M, 2, 3); },
       Inf},
      {"InverseParetoDFunction(0.5, 2, -3)", [] { return InverseParetoDFunction(0.5, 2, -3); }, M},
  };
  // A failed EXPECT does not end the test, so one run reports each row that differs.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.llamada);
    // No tolerance: even the 0.5 at the mean of the normal, or at 0 for Student's t, has to come
    // out free of rounding error. The comparison does take -0 for 0.
    EXPECT_EQ(c.f(), c.esperado);
  }
  // Checked once after the whole table, so a message fails the test without telling which row it
  // came from. The rows without a bracket have to answer through their result alone.
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

}  // namespace distribution_guards_test
}  // namespace corvana

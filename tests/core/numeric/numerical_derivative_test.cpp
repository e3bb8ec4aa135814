#include "core/numeric/numerical_derivative.h"

#include <gtest/gtest.h>

#include "tests/core/numeric/funciones_de_prueba.h"

namespace corvana {
namespace numerical_derivative_test {

using prueba::FuncionDePrueba;

// A derivative wrapped as a function, so that it can be differentiated again.
class Derivada final : public TFunction {
 public:
  explicit Derivada(TFunction& f) : f_(f) {}
  double Evaluar(double x) override {
    double s = 0;
    TDerivada().evaluate(f_, x, s);
    return s;
  }

 private:
  TFunction& f_;
};

TEST(TDerivada, DiferenciaCentralConPasoFijo) {
  FuncionDePrueba cubo([](double x) { return x * x * x; });
  double s = 0;
  TDerivada().evaluate(cubo, 1, s);
  EXPECT_NEAR(s, 3.01, 1e-12);  // (1.1^3 - 0.9^3) / 0.2: the step is not refined
  EXPECT_EQ(cubo.evaluaciones, 2);

  // The first difference is 3x^2 + 0.01, whose central difference at 1 is 6.
  Derivada primera(cubo);
  TDerivada().evaluate(primera, 1, s);
  EXPECT_NEAR(s, 6, 1e-12);
  EXPECT_EQ(cubo.evaluaciones, 2 + 4);
}

}  // namespace numerical_derivative_test
}  // namespace corvana

// Local weighted regression against its rule written in R (nearest b of the 2b + 1
// candidates, tricube weights, R's weighted least squares), X crowded into a millionth, the
// clamping of the span, and equal X.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "charts/local_regression_smoother.h"
#include "tests/charts/smoother_fixture.h"
#include "tests/charts/smoothers_reference.h"

namespace corvana {
namespace local_regression_smoother_test {

namespace ref = prueba::referencia_suavizadores;
using prueba::Columna;
using prueba::MatrizSuavizador;

std::vector<double> Suavizar(double& f, std::span<const double> x, std::span<const double> y) {
  TStatMatrix m = MatrizSuavizador(x, y);
  TLocalWeightedRegressionSmooth s;
  s.f = f;
  s.Data = &m;
  s.execute();
  f = s.f;
  return Columna(m, 3);
}

TEST(RegresionLocal, ComoLaReglaEnR) {
  struct Caso {
    double f;
    std::span<const double> esperado;
  };
  const Caso casos[] = {
      {0.1, ref::LowessSpan01}, {0.3, ref::LowessSpan03}, {0.75, ref::LowessSpan075},
      {1, ref::LowessSpan1},    {1.7, ref::LowessSpan1},
  };
  for (const Caso& c : casos) {
    double f = c.f;
    EXPECT_TRUE(
        prueba::IgualAReferencia(Suavizar(f, ref::LowessX, ref::LowessY), c.esperado, 1e-10))
        << "f = " << c.f;
    EXPECT_EQ(f, std::min(c.f, 1.0));
  }
}

TEST(RegresionLocal, VecinosEnUnaMillonesimaSiguenSiendoUnaRecta) {
  // 51 neighbours over about 1e-6 in X: fitted on X itself, the small singular value of the
  // normal equations falls under the generalised inverse's zero and the line becomes a mean.
  double f = 0.25;
  EXPECT_TRUE(prueba::IgualAReferencia(Suavizar(f, ref::EstrechoX, ref::LowessY),
                                       ref::EstrechoSpan025, 1e-10));
}

TEST(RegresionLocal, SpanCeroONegativoDevuelveY) {
  // The sorted Y.
  const double x[] = {3, 1, 2, 5, 4};
  const double y[] = {30, 10, 20, 50, 45};
  for (double f0 : {0.0, -0.3}) {
    double f = f0;
    EXPECT_EQ(Suavizar(f, x, y), (std::vector<double>{10, 20, 30, 45, 50})) << f0;
    EXPECT_EQ(f, 0);
  }
  double f = 0.6;
  EXPECT_EQ(Suavizar(f, std::span(x, 1), std::span(y, 1)), (std::vector<double>{30}));
}

TEST(RegresionLocal, XIgualesPesanTodosUno) {
  // f = 0.5 on 5 rows: 3 neighbours, all at distance 0, so the mean of their Y. Of equally
  // distant rows the left one enters first.
  const double x[] = {2, 2, 2, 2, 2};
  const double y[] = {1, 2, 3, 4, 10};
  double f = 0.5;
  const std::vector<double> r = Suavizar(f, x, y);
  const double esperado[] = {2, 2, 2, 3, 17.0 / 3};
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(r[i], esperado[i]) << i + 1;
}

}  // namespace local_regression_smoother_test
}  // namespace corvana

// The straight-line fit of the starting values, against R's lm (nonlinear_regression_reference.R).
#include <gtest/gtest.h>

#include <vector>

#include "core/missing_value.h"
#include "stats/models/straight_line_fit.h"
#include "tests/stats/models/nonlinear_regression_reference.h"

namespace corvana {
namespace straight_line_fit_test {

// Copies each vector into a Trecta whose x and y count from 1, so element i goes to position i +
// 1. Each array is sized before it is filled.
Trecta Recta(const std::vector<double>& x, const std::vector<double>& y) {
  Trecta r;
  r.x.dim(static_cast<int>(x.size()));
  r.y.dim(static_cast<int>(y.size()));
  for (std::size_t i = 0; i < x.size(); ++i) r.x.Setvalue(static_cast<int>(i) + 1, x[i]);
  for (std::size_t i = 0; i < y.size(); ++i) r.y.Setvalue(static_cast<int>(i) + 1, y[i]);
  return r;
}

TEST(Recta, ComoLmConParesFaltantesYSinDispersion) {
  const double F = MissingValue;
  // The third pair lacks x and the fourth lacks y; dropping both whole leaves five pairs for the
  // fit.
  Trecta r = Recta({1, 2, F, 4, 5, 6, 7}, {2.1, 3.9, 6.2, F, 9.8, 12.2, 13.8});
  r.estimar();
  EXPECT_NEAR(r.alfa, prueba::referencia_no_lineal::RectaAlfa, 1e-12);
  EXPECT_NEAR(r.beta, prueba::referencia_no_lineal::RectaBeta, 1e-12);

  // With every x equal to 3 there is no spread to divide by, so both coefficients become missing.
  Trecta igual = Recta({3, 3, 3}, {1, 2, 4});
  igual.estimar();
  EXPECT_EQ(igual.alfa, MissingValue);
  EXPECT_EQ(igual.beta, MissingValue);

  // The 7 and 8 are markers that any write would replace.
  Trecta vacia = Recta({1, 2}, {F, F});
  vacia.alfa = 7;
  vacia.beta = 8;
  vacia.estimar();
  EXPECT_EQ(vacia.alfa, 7);  // no valid pair: the previous values stay
  EXPECT_EQ(vacia.beta, 8);
}

}  // namespace straight_line_fit_test
}  // namespace corvana

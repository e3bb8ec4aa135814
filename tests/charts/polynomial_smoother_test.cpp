// The polynomial smoother against R's lm on raw powers for degrees 0 to 5, a degree above the
// number of distinct X, the certified Wampler1 and Wampler2 polynomials, and one row.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "charts/polynomial_smoother.h"
#include "tests/charts/smoother_fixture.h"
#include "tests/charts/smoothers_reference.h"

namespace corvana {
namespace polynomial_smoother_test {

namespace ref = prueba::referencia_suavizadores;
using prueba::Columna;
using prueba::MatrizSuavizador;

std::vector<double> Ajustar(int grado, std::span<const double> x, std::span<const double> y) {
  TStatMatrix m = MatrizSuavizador(x, y);
  TpolinomialSmooth s;
  s.grado = grado;
  s.Data = &m;
  s.execute();
  return Columna(m, 3);
}

TEST(SuavizadoPolinomial, ComoLmEnR) {
  for (int g = 0; g <= 5; ++g) {
    EXPECT_TRUE(
        prueba::IgualAReferencia(Ajustar(g, ref::PolX, ref::PolY), ref::PolAjustado[g], 1e-9))
        << "grado " << g;
  }
  // Three distinct X and degree 4: the generalised inverse still gives the least-squares fit.
  EXPECT_TRUE(
      prueba::IgualAReferencia(Ajustar(4, ref::PocosX, ref::PocosY), ref::PocosGrado4, 1e-9));
}

TEST(SuavizadoPolinomial, WamplerCertificados) {
  std::vector<double> x;
  for (int i = 0; i <= 20; ++i) x.push_back(i);
  for (std::span<const double> y :
       {std::span<const double>(ref::Wampler1), std::span<const double>(ref::Wampler2)}) {
    EXPECT_TRUE(prueba::IgualAReferencia(Ajustar(5, x, y), y, 1e-8)) << y.back();
  }
}

TEST(SuavizadoPolinomial, CasosCortos) {
  const double uno[] = {4};
  EXPECT_EQ(Ajustar(1, uno, uno), (std::vector<double>{4}));
  // A constant X: every degree fits the mean.
  const double x[] = {3, 3, 3};
  const double y[] = {1, 2, 6};
  const std::vector<double> r = Ajustar(2, x, y);
  for (double v : r) EXPECT_DOUBLE_EQ(v, 3);
}

}  // namespace polynomial_smoother_test
}  // namespace corvana

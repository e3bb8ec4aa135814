// The test for two proportions against R: the exact two-sided p with both mirror images of
// the observed table, the |p1 - p2| ordering of unequal samples, the choice of road and the
// 0/1 vector test with its failures.
#include "stats/inference/two_proportions.h"

#include <gtest/gtest.h>

#include <string>

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "tests/stats/inference/two_proportions_reference.h"

namespace corvana {
namespace two_proportions_test {

namespace ref = prueba::referencia_proporciones;

TEST(ProbExacDifProp, AgreesWithR) {
  struct Caso {
    int n1, x1, n2, x2;
    double p;
  };
  const Caso casos[] = {
      {4, 0, 4, 4, ref::Fisher0de4y4de4},
      {10, 3, 10, 8, ref::Fisher3de10y8de10},
      {3, 0, 3, 3, ref::Fisher0de3y3de3},
      // Unequal sizes: every table at least as far apart as the observed one (R's
      // fisher.test gives 1 here, ordering tables by their probability).
      {3, 0, 7, 2, ref::Diferencia0de3y2de7},
      {3, 0, 6, 3, ref::Diferencia0de3y3de6},
      {10000, 5000, 20000, 10150, ref::Diferencia5000de10000y10150de20000},
      // No successes at all, or only successes: one table.
      {5, 0, 8, 0, 1},
      {5, 5, 8, 8, 1},
  };
  EXPECT_NE(ref::Fisher0de3y2de7, ref::Diferencia0de3y2de7);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.x1) + "/" + std::to_string(c.n1) + " " + std::to_string(c.x2) +
                 "/" + std::to_string(c.n2));
    double p1 = c.x1, p2 = c.x2, delta = 0, p = 0;
    ProbExacDifProp(c.n1, c.n2, p1, p2, delta, p);
    EXPECT_NEAR(p, c.p, 1e-9);
    EXPECT_DOUBLE_EQ(p1, static_cast<double>(c.x1) / c.n1);
    EXPECT_DOUBLE_EQ(p2, static_cast<double>(c.x2) / c.n2);
    EXPECT_DOUBLE_EQ(delta, p1 - p2);
    // The larger sample first: the same p, and the caller's own proportions.
    double q1 = c.x2, q2 = c.x1, d = 0, q = 0;
    ProbExacDifProp(c.n2, c.n1, q1, q2, d, q);
    EXPECT_NEAR(q, p, 1e-12);
    EXPECT_DOUBLE_EQ(d, -delta);
  }
}

TEST(ProbDifProp, ChoosesTheRoad) {
  double p1 = 5001, p2 = 5200, delta = 0, p = 0, izq = -7, der = -7;
  ProbDifProp(10001, 10001, p1, p2, delta, p, izq, der);
  // The normal distribution function carries about 7 significant digits.
  EXPECT_NEAR(p, ref::Normal5001y5200de10001, 1e-4 * ref::Normal5001y5200de10001);
  EXPECT_NEAR(izq + der, 1, 1e-12);

  // 10000 cases in one sample: the exact road, which leaves the one-sided values alone.
  p1 = 5000, p2 = 10150, izq = der = -7;
  ProbDifProp(10000, 20000, p1, p2, delta, p, izq, der);
  EXPECT_NEAR(p, ref::Diferencia5000de10000y10150de20000, 1e-9);
  EXPECT_EQ(izq, -7);

  p1 = 3, p2 = 2;
  ProbDifProp(0, 5, p1, p2, delta, p, izq, der);
  EXPECT_EQ(p1, 0);
  EXPECT_DOUBLE_EQ(p2, 0.4);
  for (double x : {delta, p, izq, der}) EXPECT_EQ(x, MissingValue);
}

TvectorReal Vector(const std::vector<std::pair<int, int>>& valorYGrupo) {
  TvectorReal v;
  for (const auto& [valor, grupo] : valorYGrupo) {
    v.Setvalue(v.Count() + 1, valor);
    v.SetCaso(v.Count(), grupo);
  }
  return v;
}

TEST(IrwinFisher, CountsByGroupAndFails) {
  int nn1 = 0, nn2 = 0;
  double p1, p2, delta, p;
  bool error = true;
  std::string mensaje;
  // Group 1: 0 of 4; group 2: 4 of 4, one case weighing 2; a case of neither group.
  TvectorReal v = Vector({{0, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 0}, {1, -1}});
  v.SetFreq(6, 2);
  IrwinFisher(v, nn1, nn2, p1, p2, delta, p, error, mensaje);
  EXPECT_FALSE(error);
  EXPECT_EQ(nn1, 4);
  EXPECT_EQ(nn2, 4);
  EXPECT_DOUBLE_EQ(delta, -1);
  EXPECT_NEAR(p, ref::Fisher0de4y4de4, 1e-12);

  IrwinFisher(Vector({{0, 0}, {1, 1}, {0, 1}}), nn1, nn2, p1, p2, delta, p, error, mensaje);
  EXPECT_TRUE(error);
  EXPECT_EQ(mensaje, "No hay suficientes observaciones en alguna muestra (n(i)<2)");
  EXPECT_EQ(nn1, 1);
  for (double x : {p1, p2, delta, p}) EXPECT_EQ(x, MissingValue);

  IrwinFisher(Vector({{1, 0}, {1, 1}, {1, 0}, {1, 1}}), nn1, nn2, p1, p2, delta, p, error, mensaje);
  EXPECT_TRUE(error);
  EXPECT_EQ(mensaje, "La variable se comporta como una constante");
  EXPECT_EQ(nn2, 2);
}

}  // namespace two_proportions_test
}  // namespace corvana

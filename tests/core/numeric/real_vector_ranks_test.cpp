/*
 * Checks the rank transformations: mid-ranks with tie sizes, percentile ranks, normal scores and
 * normal percentile ranks. Each call writes its result into a target vector, with a result
 * standing at the position of the element it belongs to, so the source order is kept. In the
 * percentile and mid-rank tests missing elements stay missing, whereas normal scores give them a
 * score as the lowest values. Valores and Enteros turn the results into standard vectors for
 * comparison.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"
#include "tests/core/numeric/real_vector_test_support.h"

namespace corvana {
namespace real_vector_ranks_test {

using prueba::NA;
using prueba::Vector;

std::vector<double> Valores(const TvectorReal& v) {
  std::vector<double> x;
  for (int i = 1; i <= v.Count(); ++i) x.push_back(v.Getvalue(i));
  return x;
}

std::vector<int> Enteros(const TVectorEntero& v) {
  std::vector<int> x;
  for (int i = 1; i <= v.Count(); ++i) x.push_back(v.Getvalue(i));
  return x;
}

TEST(TvectorRealRangos, MidRanksAndTieSizes) {
  struct Caso {
    TvectorReal x;
    std::vector<double> rangos;
    // Holds the sizes of the tied groups from the lowest value to the highest; values that occur
    // once are not listed.
    std::vector<int> empates;
  };
  const std::vector<Caso> casos = {
      {Vector({3, 1, 2}), {3, 1, 2}, {}},
      {Vector({5, 5, 5}), {2, 2, 2}, {3}},
      {Vector({10, 20, 20, 30}), {1, 2.5, 2.5, 4}, {2}},
      // R: rank(c(4, 1, 4, NA, 2, 4, 1), na.last = "keep")
      {Vector({4, 1, 4, NA, 2, 4, 1}), {5, 1.5, 5, NA, 3, 5, 1.5}, {2, 3}},
      {Vector({NA, NA}), {NA, NA}, {}},
      {Vector({}), {}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::PrintToString(Valores(c.x)));
    TvectorReal r;
    TVectorEntero ties;
    // Old content in both targets must disappear, even when the result is empty.
    ties.Setvalue(1, 99);
    r.Setvalue(1, 99);
    // In 10, 20, 20, 30 the two 20s occupy ranks 2 and 3, so each gets 2.5 and the tie list holds
    // one 2.
    c.x.rank(r, ties);
    EXPECT_EQ(Valores(r), c.rangos);
    EXPECT_EQ(Enteros(ties), c.empates);
  }
}

// Frequencies count as that many observations: the ranks are those of the expanded data.
TEST(TvectorRealRangos, FrequenciesGiveTheRanksOfTheExpandedData) {
  // Expanded: 1, 1, 1, 2, 3, 3 -> ranks 2, 2, 2, 4, 5.5, 5.5 (R: rank(c(1,1,1,2,3,3))).
  const TvectorReal x = Vector({3, 1, 2, 3, 1}, {1, 2, 1, 1, 1});
  TvectorReal r;
  TVectorEntero ties;
  x.rank(r, ties);
  EXPECT_EQ(Valores(r), (std::vector<double>{5.5, 2, 4, 5.5, 2}));
  EXPECT_EQ(Enteros(ties), (std::vector<int>{3, 2}));
  EXPECT_EQ(r.GetFreq(2), 2) << "frequencies stay with their elements";

  // One element standing for three tied observations is a tie of three.
  TvectorReal solo = Vector({7, 9}, {3, 1});
  // The three observations of 7 occupy ranks 1 to 3 and share rank 2. The 9 follows at rank 4 and
  // is not a tie.
  solo.rank(r, ties);
  EXPECT_EQ(Valores(r), (std::vector<double>{2, 4}));
  EXPECT_EQ(Enteros(ties), (std::vector<int>{3}));
}

TEST(TvectorRealRangos, RankIntoItself) {
  TvectorReal v = Vector({30, 10, 20});
  TVectorEntero ties;
  // The source is also the target, so writing ranks must not disturb values that are still to be
  // ranked.
  v.rank(v, ties);
  EXPECT_EQ(Valores(v), (std::vector<double>{3, 1, 2}));
}

TEST(TvectorRealRangos, PercentileRanks) {
  TvectorReal y;
  Vector({40, 10, 30, 20}).RangoPercentil(y);
  EXPECT_EQ(Valores(y), (std::vector<double>{1, 0.25, 0.75, 0.5}));
  // Tied values take the share of valid observations at or below them, here 2 / 2 = 1. The
  // mid-rank would have given 1.5 / 2 = 0.75.
  Vector({NA, 5, 5}).RangoPercentil(y);
  EXPECT_EQ(Valores(y), (std::vector<double>{NA, 1, 1}));
}

TEST(TvectorRealRangos, NormalScoresFollowTheSortedPositions) {
  // R: qnorm(c(.125, .375, .625, .875)); the program's quantile is that of AS 111,
  // within 3e-7 of R's here.
  const double z[] = {-1.15034938037600787, -0.31863936396437514, 0.31863936396437514,
                      1.15034938037600787};
  TvectorReal s;
  Vector({9, -2, 4, 7}).NormalScore(s);
  // The probabilities are (i - 0.5) / 4. The 9 is fourth in order and takes z[3], while -2 is
  // first and takes z[0].
  const double esperado[] = {z[3], z[0], z[1], z[2]};
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(s.Getvalue(i), esperado[i - 1], 1e-6) << i;

  // Tied values take different scores; a missing element sorts first and takes the lowest.
  Vector({5, NA, 5, 1}).NormalScore(s);
  EXPECT_NEAR(s.Getvalue(2), z[0], 1e-6);
  EXPECT_NEAR(s.Getvalue(4), z[1], 1e-6);
  EXPECT_NE(s.Getvalue(1), s.Getvalue(3));
  // Which of the two fives comes first is left open, so only the sum of their scores is compared.
  EXPECT_NEAR(s.Getvalue(1) + s.Getvalue(3), z[2] + z[3], 1e-6);
}

TEST(TvectorRealRangos, NormalPercentileRanksUseTheMeanAndVariance) {
  // R: x <- c(3.2, -1.5, 7.7, 0.4, 5.9, 2.6); pnorm(x, mean(x), sd(x))
  const double r[] = {0.517610679665546747, 0.090211707608291822, 0.914483324313109969,
                      0.217659924314914294, 0.799264701525192689, 0.447304961501878595};
  TvectorReal p;
  Vector({3.2, -1.5, 7.7, NA, 0.4, 5.9, 2.6}).RangoPercentilNormal(p);
  ASSERT_EQ(p.Count(), 7);
  EXPECT_EQ(p.Getvalue(4), NA);
  // Position 4 is the missing element, so the six reference values belong to the other positions.
  const int posicion[] = {1, 2, 3, 5, 6, 7};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(p.Getvalue(posicion[k]), r[k], 1e-7) << k;

  p.Setvalue(1, 0.5);
  Vector({NA, NA}).RangoPercentilNormal(p);
  EXPECT_EQ(Valores(p), (std::vector<double>{NA, NA})) << "no standard deviation";
}

}  // namespace real_vector_ranks_test
}  // namespace corvana

// The subtractive generator Ran3 against an independent computation in R, and how the
// seeds of TRandGen restart or continue it.
#include "core/numeric/random_generator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "core/platform/platform_random.h"

namespace corvana {
namespace random_generator_test {

std::vector<double> Sorteos(TRandGen& g, int cuantos) {
  std::vector<double> u;
  for (int i = 0; i < cuantos; ++i) u.push_back(g.Ran3());
  return u;
}

// Draws of an independent implementation in R, with R's own modular arithmetic:
//   ran3 <- function(idum, n) {
//     M <- 4e6; ma <- numeric(55); mj <- (1618033 + idum) %% M; ma[55] <- mj; mk <- 1
//     for (i in 1:54) { ii <- (21 * i) %% 55; ma[ii] <- mk; mk <- (mj - mk) %% M; mj <- ma[ii] }
//     for (k in 1:4) for (i in 1:55) ma[i] <- (ma[i] - ma[1 + (i + 30) %% 55]) %% M
//     a <- 0; b <- 31; out <- numeric(n)
//     for (j in 1:n) { a <- a %% 55 + 1; b <- b %% 55 + 1
//       mj <- (ma[a] - ma[b]) %% M; ma[a] <- mj; out[j] <- mj * 2.5e-7 }
//     out }
TEST(TRandGen, Ran3MatchesAnIndependentComputation) {
  struct Caso {
    std::int32_t semilla;
    std::vector<double> deR;  // sprintf("%.17g", ran3(-semilla, n))
  };
  const std::vector<Caso> casos = {
      {5,
       {0.33702749999999998, 0.34221324999999997, 0.826677, 0.51972925000000003,
        0.81630449999999999}},
      // 1618033 + Idummy is 0 here, and -4000000 for 5618033: both reduce to 0.
      {1618033, {0.40251349999999997, 0.75726824999999998, 0.9270799999999999}},
      {5618033, {0.40251349999999997, 0.75726824999999998, 0.9270799999999999}},
      {2000000000, {0.95765499999999992, 0.20425699999999999, 0.93026575}},
      // The two table entries are equal at the first draw.
      {832810, {0, 0.47316949999999997, 0.98088824999999991}},
  };
  for (const Caso& c : casos) {
    TRandGen g;
    g.SetRandSeed(c.semilla);
    EXPECT_EQ(Sorteos(g, static_cast<int>(c.deR.size())), c.deR) << c.semilla;
  }
  // Past the first turn of the table: ran3(-5, 1000)[c(56, 57, 1000)].
  TRandGen g;
  g.SetRandSeed(5);
  const std::vector<double> u = Sorteos(g, 1000);
  EXPECT_EQ(u[55], 0.52629700000000001);
  EXPECT_EQ(u[56], 0.35514449999999997);
  EXPECT_EQ(u[999], 0.66797675000000001);
}

TEST(TRandGen, APositiveSeedRestartsTheSequenceAndZeroContinuesIt) {
  TRandGen a, b;
  a.SetRandSeed(5);
  b.SetRandSeed(-5);
  const std::vector<double> primeros = Sorteos(a, 20);
  EXPECT_EQ(Sorteos(b, 20), primeros) << "5 and -5 give the same sequence";

  a.SetRandSeed(5);
  EXPECT_EQ(Sorteos(a, 3), std::vector<double>(primeros.begin(), primeros.begin() + 3));
  a.SetRandSeed(0);
  EXPECT_EQ(a.Ran3(), primeros[3]) << "0 does not restart";
  a.SetRandSeed(-5);
  EXPECT_EQ(a.Ran3(), primeros[0]) << "a negative seed restarts as well";
}

TEST(TRandGen, AClockSeedAlwaysBuildsTheTable) {
  // -trunc(t * 2147483647), and -1 when that is 0 (the first 40 microseconds of a day).
  EXPECT_EQ(TRandGen::SemillaInicial(0), -1);
  EXPECT_EQ(TRandGen::SemillaInicial(4e-10), -1);
  EXPECT_EQ(TRandGen::SemillaInicial(0.5), -1073741823);
  EXPECT_EQ(TRandGen::SemillaInicial(0.999999999), -2147483644);

  // A zero seed before the first draw has no table to continue: the clock seed stands.
  TRandGen g;
  g.SetRandSeed(0);
  const std::vector<double> u = Sorteos(g, 100);
  EXPECT_GT(std::set<double>(u.begin(), u.end()).size(), 90u);
}

TEST(TRandGen, Ran3StaysBelowOne) {
  for (const std::int32_t semilla : {1, 5, 1618033, 5618033, 2147483647}) {
    TRandGen g;
    g.SetRandSeed(semilla);
    double mayor = 0;
    int ceros = 0;
    for (int i = 0; i < 200000; ++i) {
      const double u = g.Ran3();
      ASSERT_GE(u, 0);
      if (u > mayor) mayor = u;
      if (u == 0) ++ceros;
    }
    EXPECT_LT(mayor, 1) << semilla;
    EXPECT_GT(mayor, 0.9999) << semilla;
    EXPECT_LE(ceros, 3) << "0 is one value in 4000000";
  }
}

TEST(TRandGen, OnlySetSeedAtRandomTouchesThePlatformGenerator) {
  PlatformRandom::FijarSemilla(12345);
  TRandGen g;
  g.SetRandSeed(5);
  g.Ran3();
  g.GetChiRandNum(3, 0);
  EXPECT_EQ(PlatformRandom::Semilla(), 12345u) << "creation and Ran3 leave it alone";

  const double siguiente = TRandGen(g).Ran3();
  g.SetSeedAtRandom();
  EXPECT_NE(PlatformRandom::Semilla(), 12345u);
  EXPECT_NE(g.Ran3(), siguiente) << "the table is rebuilt from the clock";
}

}  // namespace random_generator_test
}  // namespace corvana

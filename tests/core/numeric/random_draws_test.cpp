// The draws of TRandGen from the common laws. Their uniforms come from the platform
// generator, which R reproduces exactly:
//   lcg <- function(seed, n) { s <- seed; out <- numeric(n)
//     for (j in 1:n) { hi <- (s * 2056) %% 65536   # 134775813 = 2056 * 2^16 + 33797
//       s <- (hi * 65536 + s * 33797 + 1) %% 2^32; out[j] <- s / 2^32 }
//     out }
// so a sample drawn here is the same sample in R, and R's statistics of it are exact.
#include "core/numeric/random_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <vector>

#include "core/missing_value.h"
#include "core/platform/platform_random.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace random_draws_test {

using prueba::UiDePrueba;

std::vector<double> Muestra(std::uint32_t semilla, int n, const std::function<double()>& sorteo) {
  PlatformRandom::FijarSemilla(semilla);
  std::vector<double> x(static_cast<std::size_t>(n));
  for (double& xi : x) xi = sorteo();
  return x;
}

double Media(const std::vector<double>& x) {
  return std::accumulate(x.begin(), x.end(), 0.0) / static_cast<double>(x.size());
}

double Varianza(const std::vector<double>& x) {
  const double m = Media(x);
  double s = 0;
  for (const double xi : x) s += (xi - m) * (xi - m);
  return s / static_cast<double>(x.size() - 1);
}

// The Kolmogorov-Smirnov statistic of a sample against a continuous distribution function,
// as ks.test computes it.
double EstadisticoKS(std::vector<double> x, const std::function<double(double)>& F) {
  std::sort(x.begin(), x.end());
  const double n = static_cast<double>(x.size());
  double d = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double f = F(x[i]);
    d = std::max({d, (static_cast<double>(i) + 1) / n - f, f - static_cast<double>(i) / n});
  }
  return d;
}

TEST(TRandGen, ContinuousDrawsFollowTheirLaws) {
  UiDePrueba ui;
  TRandGen g;
  // x <- 1 + 2 * ifelse(u > 0.5, -log(2 * (1 - u)), log(2 * u)) with u <- lcg(123, 2000);
  // ks.test(x, plap) with plap the Laplace(1, 2) distribution function: D, p = 0.732.
  const std::vector<double> laplace = Muestra(123, 2000, [&] { return g.GetDExpRandNum(1, 2); });
  EXPECT_NEAR(EstadisticoKS(laplace,
                            [](double q) {
                              return q < 1 ? 0.5 * std::exp((q - 1) / 2)
                                           : 1 - 0.5 * std::exp(-(q - 1) / 2);
                            }),
              0.015371680578216917, 1e-12);
  EXPECT_NEAR(Media(laplace), 1.0472213620433202, 1e-12);

  // x <- qexp(lcg(456, 2000), 0.5); ks.test(x, "pexp", 0.5): D, p = 0.0759. The quantile is
  // searched to 1e-6 here, hence the looser tolerance.
  const std::vector<double> exponencial =
      Muestra(456, 2000, [&] { return g.GetExponentialRandNum(0.5); });
  EXPECT_NEAR(EstadisticoKS(exponencial, [](double q) { return 1 - std::exp(-0.5 * q); }),
              0.028597853109240512, 1e-5);
  EXPECT_NEAR(Media(exponencial), 1.89184168482162, 1e-5);

  // The polar method: a fresh pair per call, v2 kept, on lcg(2024, ...):
  // 3 + 2 * v2 * sqrt(-2 * log(r) / r): mean 2.98666, sd 1.98678 (ks.test p = 0.478).
  const std::vector<double> normal = Muestra(2024, 20000, [&] { return g.GetZRandNum(3, 4); });
  EXPECT_NEAR(Media(normal), 2.9866570225301494, 1e-10);
  EXPECT_NEAR(std::sqrt(Varianza(normal)), 1.9867798561580408, 1e-10);
  EXPECT_NEAR(std::sqrt(Varianza(normal)), 2, 0.03) << "the variance is the second parameter";
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST(TRandGen, NegativeBinomialDrawsAreItsQuantiles) {
  UiDePrueba ui;
  TRandGen g;
  // x <- qnbinom(lcg(789, 2000), size = 2, mu = 4): mean(x), var(x); the chi-square test of
  // its frequencies 0..11 and 12+ against dnbinom gives p = 0.875.
  const std::vector<double> x =
      Muestra(789, 2000, [&] { return g.GetNegativeBinomialRandNum(4, 2); });
  EXPECT_NEAR(Media(x), 4.0780000000000003, 1e-12);
  EXPECT_NEAR(Varianza(x), 13.027429714857428, 1e-10);
  EXPECT_EQ(g.GetNegativeBinomialRandNum(4, 0), MissingValue);
  EXPECT_EQ(g.GetNegativeBinomialRandNum(-1, 2), MissingValue);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST(TRandGen, PoissonRecomputesItsCacheWhenTheMeanChanges) {
  TRandGen g;
  EXPECT_EQ(g.CacheDePoisson().gloldm, -1);
  PlatformRandom::FijarSemilla(31);
  // The product method below 12, reproduced in R on lcg(31, ...): mean 3.027, var 3.01527.
  std::vector<double> x;
  for (int i = 0; i < 5000; ++i) x.push_back(static_cast<double>(g.GetPoissonRandNum(3)));
  EXPECT_EQ(g.CacheDePoisson().gloldm, 3);
  EXPECT_DOUBLE_EQ(g.CacheDePoisson().glg, std::exp(-3.0));
  EXPECT_NEAR(Media(x), 3.0270000000000001, 1e-12);
  EXPECT_NEAR(Varianza(x), 3.0152740548109622, 1e-12);

  // From 12 on, the rejection method, reproduced in R with lgamma on lcg(47, ...):
  // mean 20.0748, var 19.2887.
  PlatformRandom::FijarSemilla(47);
  x.clear();
  for (int i = 0; i < 5000; ++i) x.push_back(static_cast<double>(g.GetPoissonRandNum(20)));
  const TRandGen::CachePoisson c = g.CacheDePoisson();
  EXPECT_EQ(c.gloldm, 20);
  EXPECT_DOUBLE_EQ(c.glsq, std::sqrt(40.0));
  EXPECT_DOUBLE_EQ(c.glalxm, std::log(20.0));
  EXPECT_NEAR(c.glg, 20 * std::log(20.0) - std::lgamma(21.0), 1e-9);
  EXPECT_NEAR(Media(x), 20.0748, 1e-12);
  EXPECT_NEAR(Varianza(x), 19.288662692538509, 1e-10);

  g.GetPoissonRandNum(3);
  EXPECT_EQ(g.CacheDePoisson().gloldm, 3);
  EXPECT_DOUBLE_EQ(g.CacheDePoisson().glg, std::exp(-3.0)) << "back to the small mean";
  EXPECT_DOUBLE_EQ(g.CacheDePoisson().glsq, std::sqrt(40.0)) << "left from the large mean";
}

TEST(TRandGen, BinomialCountsUniformsAtOrBelowP) {
  TRandGen g;
  PlatformRandom::FijarSemilla(99);
  EXPECT_EQ(g.GetBinomialRandNum(50, 1), 50);
  EXPECT_EQ(g.GetBinomialRandNum(50, 0), 0);
  EXPECT_EQ(g.GetBinomialRandNum(0, 0.5), 0);
  EXPECT_EQ(g.GetBinomialRandNum(-3, 0.5), 0);
  // 649090867 * 134775813 + 1 is 0 modulo 2^32: the next uniform is exactly 0.
  PlatformRandom::FijarSemilla(649090867);
  EXPECT_EQ(g.GetBinomialRandNum(3, 0), 1);

  const std::vector<double> x =
      Muestra(5, 4000, [&] { return static_cast<double>(g.GetBinomialRandNum(10, 0.3)); });
  EXPECT_NEAR(Media(x), 3, 0.05);  // 4 standard errors of sqrt(2.1 / 4000)
  EXPECT_NEAR(Varianza(x), 2.1, 0.2);
}

TEST(TRandGen, DrawsOutsideTheirLawsHaveFixedResults) {
  TRandGen g;
  g.SetRandSeed(7);
  EXPECT_EQ(g.GetTRandNum(0), 0);
  EXPECT_EQ(g.GetTRandNum(-4), 0);
  EXPECT_EQ(g.GetChiRandNum(0, 0), MissingValue);
  EXPECT_EQ(g.GetChiRandNum(-2, 0), MissingValue);
  // Ran3 gives 0 at the first draw after this seed: no positive chi-square value to divide
  // by, where sqrt(c / v) would be 0 or the root of a negative number.
  g.SetRandSeed(832810);
  EXPECT_EQ(g.GetTRandNum(5), MissingValue);
  EXPECT_TRUE(std::isfinite(g.GetTRandNum(5)));
  PlatformRandom::FijarSemilla(3);
  const double u = g.GetURandNum(2, 5);
  PlatformRandom::FijarSemilla(3);
  EXPECT_DOUBLE_EQ(u, 2 + 3 * PlatformRandom::Uniforme());
}

}  // namespace random_draws_test
}  // namespace corvana

#include "core/numeric/sampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/numeric/empirical_distribution.h"
#include "core/platform/platform_random.h"
#include "tests/core/numeric/real_vector_test_support.h"

namespace corvana {
namespace sampler_test {

using prueba::NA;
using prueba::Vector;

TEST(TEstimatorDFunction, ActivateExtendsTheSortedSample) {
  TEstimatorDFunction e;
  Vector({4, NA, 1, 2}).CopiarEn(e);
  e.Activate();
  const std::vector<double> extendida = {0, 1, 2, 4, 6};
  ASSERT_EQ(e.Count(), 5) << "the missing value is dropped";
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(e.Getvalue(i), extendida[i - 1]) << i;
  EXPECT_EQ(e.Cumulative(1), 0);
  EXPECT_EQ(e.Cumulative(3), 0.5);
  EXPECT_EQ(e.Cumulative(5), 1);

  struct Caso {
    double u, x;
  };
  for (const Caso c : {Caso{0, 0}, Caso{0.125, 0.5}, Caso{0.25, 1}, Caso{0.375, 1.5}, Caso{0.5, 2},
                       Caso{0.625, 3}, Caso{0.9375, 5.5}, Caso{1, 6}, Caso{-0.5, 0}, Caso{2, 6}}) {
    EXPECT_DOUBLE_EQ(e.GetCuantil(c.u), c.x) << c.u;
  }

  TEstimatorDFunction uno;
  Vector({3}).CopiarEn(uno);
  uno.Activate();
  EXPECT_EQ(uno.Count(), 3);
  EXPECT_EQ(uno.GetCuantil(0.7), 3) << "one value is its own neighbour";
  TEstimatorDFunction vacio;
  vacio.Activate();
  EXPECT_EQ(vacio.GetCuantil(0.5), NA);
}

TEST(TSampler, ResamplingDrawsOnlyFromTheSource) {
  const TvectorReal y = Vector({1.5, 2.5, 3.5, 4.5, 5.5});
  TSampler s;
  EXPECT_FALSE(s.MuestrearDesdeFDE);
  s.Y = &y;
  s.tamanomuestral = 5;
  PlatformRandom::FijarSemilla(2024);
  std::set<double> vistos;
  for (int vez = 0; vez < 200; ++vez) {
    s.execute();
    ASSERT_EQ(s.Count(), 5);
    for (int i = 1; i <= 5; ++i) vistos.insert(s.Getvalue(i));
  }
  EXPECT_EQ(vistos, (std::set<double>{1.5, 2.5, 3.5, 4.5, 5.5})) << "every element, no other";

  // The same seed gives the same sample; positions are trunc(u * 5) + 1.
  PlatformRandom::FijarSemilla(77);
  s.execute();
  PlatformRandom::FijarSemilla(77);
  for (int i = 1; i <= 5; ++i) {
    const int posicion = static_cast<int>(PlatformRandom::Uniforme() * 5) + 1;
    EXPECT_EQ(s.Getvalue(i), y.Getvalue(posicion)) << i;
  }

  // A shorter draw leaves nothing of a longer one behind, and a smaller size than the
  // source still reaches every element.
  s.tamanomuestral = 2;
  vistos.clear();
  for (int vez = 0; vez < 200; ++vez) {
    s.execute();
    ASSERT_EQ(s.Count(), 2);
    for (int i = 1; i <= 2; ++i) vistos.insert(s.Getvalue(i));
  }
  EXPECT_EQ(vistos.size(), 5u);
}

TEST(TSampler, SmoothedBootstrapInterpolatesTheExtendedSample) {
  const TvectorReal y = Vector({4, 1, 2, NA});
  TSampler s;
  s.Y = &y;
  s.tamanomuestral = 300;
  s.MuestrearDesdeFDE = true;
  PlatformRandom::FijarSemilla(9);
  s.execute();
  ASSERT_EQ(s.Count(), 300);
  EXPECT_EQ(s.Nmis(), 0);
  EXPECT_GE(s.minimo(), 0);
  EXPECT_LE(s.maximo(), 6);
  EXPECT_LT(s.minimo(), 1) << "beyond the observed range";

  // Each draw is GetCuantil of the next uniform.
  TEstimatorDFunction e;
  y.CopiarEn(e);
  e.Activate();
  PlatformRandom::FijarSemilla(9);
  for (int i = 1; i <= 300; ++i) {
    ASSERT_EQ(s.Getvalue(i), e.GetCuantil(PlatformRandom::Uniforme())) << i;
  }
}

}  // namespace sampler_test
}  // namespace corvana

#include "core/platform/platform_random.h"

#include <gtest/gtest.h>

namespace corvana {
namespace platform_random_test {

TEST(PlatformRandom, FollowsTheLinearCongruence) {
  PlatformRandom::FijarSemilla(0);
  EXPECT_DOUBLE_EQ(PlatformRandom::Uniforme(), 1.0 / 4294967296.0);  // seed 1
  EXPECT_EQ(PlatformRandom::Semilla(), 1u);
  PlatformRandom::Uniforme();
  EXPECT_EQ(PlatformRandom::Semilla(), 134775814u);  // 1 * 134775813 + 1
  PlatformRandom::FijarSemilla(0xFFFFFFFFu);
  // (2^32 - 1) * 134775813 + 1 wraps to 2^32 - 134775812.
  EXPECT_EQ(PlatformRandom::Entero(10), static_cast<int>((4160191484ull * 10) >> 32));
  EXPECT_EQ(PlatformRandom::Semilla(), 4160191484u);
  EXPECT_EQ(PlatformRandom::Entero(0), 0);
}

}  // namespace platform_random_test
}  // namespace corvana

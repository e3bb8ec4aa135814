// The decimals that tell an axis's labels apart: the ends must differ, and so must every
// two neighbouring ticks, which the ends alone miss when they straddle a rounding boundary.
#include "charts/axis_decimals.h"

#include <gtest/gtest.h>

namespace corvana {
namespace axis_decimals_test {

TEST(DecimalesDelEje, Casos) {
  struct Caso {
    double minimo, maximo;
    int antes, despues;
  };
  const Caso casos[] = {
      {0.001, 0.004, 0, 4},
      {5, 5, 2, 9},
      {-0.05, 1.05, 2, 2},
      {0.000985, 0.001315, 2, 5},
      // The ends read 0.00 and 0.01 with two decimals, but all five ticks read 0.005 with 3.
      {0.004956, 0.005044, 2, 5},
      // Decimals beyond the limit stay as they are.
      {0, 1, 12, 12},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(DecimalesDelEje(c.minimo, c.maximo, c.antes, 5), c.despues)
        << c.minimo << " - " << c.maximo;
}

}  // namespace axis_decimals_test
}  // namespace corvana

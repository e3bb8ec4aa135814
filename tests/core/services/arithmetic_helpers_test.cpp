/*
 * Checks maxima and minima that pass over missing values, and powers and logarithms of
 * combinations, some of them against R.
 */
#include "core/services/arithmetic_helpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/missing_value.h"

namespace corvana {
namespace arithmetic_helpers_test {

TEST(MaxMin, RespectTheMissingValueCode) {
  // A missing value gives way to a valid one, so missing and 3 give 3 for both results. A number
  // below the code spoils the pair instead: -2e30 and 3 give missing.
  const struct {
    double a, b, max, min;
  } casos[] = {
      {MissingValue, 3, 3, 3},
      {3, MissingValue, 3, 3},
      {-2e30, 3, MissingValue, MissingValue},  // below the code: neither missing nor valid
      {MissingValue, MissingValue, MissingValue, MissingValue},
      {2, 5, 5, 2},
      {-1, -7, -1, -7},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Max(c.a, c.b), c.max) << c.a << " " << c.b;
    EXPECT_EQ(Min(c.a, c.b), c.min) << c.a << " " << c.b;
  }
  EXPECT_EQ(iMax(2.7, -1), 2);
  // The fraction is cut towards zero; rounding down would give -3.
  EXPECT_EQ(iMin(-2.7, 1), -2);
  EXPECT_EQ(iMax(MissingValue, 4.9), 4);
  EXPECT_THROW(iMax(MissingValue, MissingValue), std::range_error);
}

TEST(Arithmetic, PowersAndCombinations) {
  EXPECT_EQ(iPotencia(2, 100), 0x1p100L);
  EXPECT_EQ(iPotencia(3, 0), 1);
  // A negative exponent gives 1 as zero does, not 1/9.
  EXPECT_EQ(iPotencia(3, -2), 1);
  EXPECT_EQ(iPotencia(-2, 3), -8);
  EXPECT_EQ(LogNdeK(3, 5), 0);
  // This is the logarithm of the product from k+1 to n: ln(4·5·6·7) = ln 840. When k is above n,
  // as in the line before, the product is empty and the result 0.
  EXPECT_DOUBLE_EQ(LogNdeK(7, 3), 6.7334018918373602);  // R: lfactorial(7) - lfactorial(3)
  // Choosing 7 out of 5 has no logarithm, so it is missing here, while Combinatoria gives 0.
  EXPECT_EQ(lnCombinatoria(5, 7), MissingValue);
  EXPECT_EQ(lnCombinatoria(5, 5), 0);
  EXPECT_EQ(lnCombinatoria(5, 0), 0);
  EXPECT_DOUBLE_EQ(lnCombinatoria(10, 3), 4.7874917427820458);  // R: lchoose(10, 3)
  EXPECT_EQ(Combinatoria(5, 7), 0);
  EXPECT_NEAR(Combinatoria(5, 2), 10, 1e-12);  // R: choose(5, 2)
  EXPECT_NEAR(Combinatoria(5, 3), 10, 1e-12);
  EXPECT_EQ(sign(-0.5), -1);
  EXPECT_EQ(sign(0.0), 0);
  EXPECT_EQ(sign(1e-300), 1);
}

}  // namespace arithmetic_helpers_test
}  // namespace corvana

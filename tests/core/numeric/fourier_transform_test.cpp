// The transform of any length against the direct sums, for powers of two (radix 2) and
// other lengths (Bluestein's chirp), the half-length road of real sequences, and the lengths
// with nothing to transform.
#include "core/numeric/fourier_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace corvana::fourier_transform_test {

using Complejo = std::complex<double>;

std::vector<Complejo> Directa(const std::vector<Complejo>& x) {
  const std::size_t n = x.size();
  std::vector<Complejo> X(n);
  for (std::size_t k = 0; k < n; ++k)
    for (std::size_t t = 0; t < n; ++t) {
      // k t modulo n keeps the angle small, so that the oracle is exact to rounding.
      const double angulo =
          -2 * std::numbers::pi * static_cast<double>((k * t) % n) / static_cast<double>(n);
      X[k] += x[t] * Complejo(std::cos(angulo), std::sin(angulo));
    }
  return X;
}

TEST(FourierTransform, AnyLengthMatchesTheDirectSums) {
  for (std::size_t n : {2u, 3u, 8u, 12u, 48u, 49u, 64u, 97u, 300u}) {
    std::vector<Complejo> x(n);
    for (std::size_t t = 0; t < n; ++t)
      x[t] = Complejo(std::sin(0.7 * t) + 0.01 * t, std::cos(1.3 * t * t));
    const std::vector<Complejo> esperado = Directa(x);
    TransformadaDeFourier(x);
    double mayor = 0;
    for (const Complejo& v : esperado) mayor = std::max(mayor, std::abs(v));
    for (std::size_t k = 0; k < n; ++k)
      EXPECT_LT(std::abs(x[k] - esperado[k]), 1e-13 * mayor) << "n " << n << " k " << k;
  }
}

TEST(FourierTransform, RealSequencesOfEvenLengthGiveTheFirstHalfOfTheTransform) {
  for (std::size_t n : {2u, 4u, 10u, 48u, 98u, 256u}) {
    std::vector<double> x(n);
    std::vector<Complejo> complejo(n);
    for (std::size_t t = 0; t < n; ++t) complejo[t] = x[t] = std::sin(0.7 * t) + 0.01 * t;
    const std::vector<Complejo> esperado = Directa(complejo);
    const std::vector<Complejo> X = TransformadaDeFourierReal(x);
    ASSERT_EQ(X.size(), n / 2 + 1);
    double mayor = 0;
    for (const Complejo& v : esperado) mayor = std::max(mayor, std::abs(v));
    for (std::size_t k = 0; k <= n / 2; ++k)
      EXPECT_LT(std::abs(X[k] - esperado[k % n]), 1e-13 * mayor) << "n " << n << " k " << k;
  }
}

TEST(FourierTransform, EmptyAndSingleValuesStayAsTheyAre) {
  std::vector<Complejo> vacio;
  TransformadaDeFourier(vacio);
  EXPECT_TRUE(vacio.empty());
  std::vector<Complejo> uno{Complejo(2.5, -1)};
  TransformadaDeFourier(uno);
  EXPECT_EQ(uno[0], Complejo(2.5, -1));
}

}  // namespace corvana::fourier_transform_test
